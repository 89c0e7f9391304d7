#pragma once
// Hand-over of one reaction structure to the cost library: the cost
// conditions go into "~HanRes.tmp" in the program folder (the parent of the
// data folder), the cost library's output object reads it and shows its cost
// summary, and the file is deleted again. The back-fill unit prices and
// construction rates are shown by the cost library for an index, without a
// file.

#include "reaction/handover/gaisancond.h"
#include "reaction/record/haninf.h"
#include "reaction/section/datauragome.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kovo {

namespace mSubHanryoku {

// "~HanRes.tmp" beside the data folder: DataPath + "../~HanRes.tmp".
QString HanResFilePath();

// The file content: one value a line, CR LF, no strings; 28 lines of the cost
// conditions, the back-fill settings (switch, share, mortar thickness, then
// size, price and daily quantity of each class, price type, registered
// thickness index) and Grasp_c of the supplement. Reals as VB prints them
// (-1E+38 for an unset Single), Booleans as #TRUE# / #FALSE#. A back-fill list
// shorter than the size list raises "subscript out of range" (9).
QByteArray HanResFileText(const typGaisanCond& cond, const CDataUragome& uragome, const typHan2Inf& han2);

// Writes the file from state().GaisanCond, state().CurUragome and
// state().Han2Inf (atomically: a failed write leaves no partial file), asks the
// cost object to show its summary and deletes the file. Any failure (file not
// written, no cost object, a failure inside the cost library) is shown as
// "概算工事費設定ファイル書き込みエラー　エラー番号：" with the number and text of the
// failure; the user's windows stay open. True when the summary was shown.
bool ShowGaisanSoukatsu();

// The back-fill unit prices and construction rates of index (-1 when the
// kind has none), passed on unchanged. Without a cost object they raise
// VB's error 91; failures of the cost library reach the caller.
void ShowUragomeTanka(int16_t& index);
void ShowUragomeSekouryou(int16_t& index);

} // namespace mSubHanryoku

} // namespace kovo
