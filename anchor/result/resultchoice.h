#pragma once
// The decisions of the result form, without a window: which result the user
// marked in the result table (column 1), what the buttons may do with it, the
// free length typed into column 9, the quantity conditions of the marked
// result, the texts the form shows above the table and the choice of the sort
// order. The form calls these and shows what they leave in the table.

#include "anchor/entry/ancinf.h"
#include "anchor/entry/typanc.h"
#include "anchor/result/resulttable.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace lumo::basResultForm {

// Codes of the marked row besides a row number (1-based).
inline constexpr int16_t kNoneMarked = -1;       // no row is marked
inline constexpr int16_t kSeveralMarked = -2;    // more than one row is marked
inline constexpr int16_t kNoStandardMarked = -3; // the one marked row has no fitting standard

// Whether column 1 of the row holds the mark "1".
bool IsMarked(const ResultTable& table, int row);

// The marked row: kNoneMarked, kSeveralMarked, kNoStandardMarked, or the row.
int16_t GetMarkedRow(const ResultTable& table, int16_t sortMode);
// The first marked row, 0 when none.
int16_t GetMarkedRowQuick(const ResultTable& table);

// A click set the mark of row: the first other marked row loses its mark
// ("0"), so at most one row stays marked.
void MarkClicked(ResultTable& table, int row);

// Marks the row again (after a recalculation or a reopening): the row when it
// is one of the table's rows, else kNoneMarked and nothing is marked.
int16_t SetMarkedRow(ResultTable& table, int16_t row);

// Writes the mark of every table row into its calculation record, so that the
// marks follow their results through a rebuild of the table.
void SaveSelMarks(const ResultTable& table, int16_t sortMode);

// The paper output of the result list and of the calculation report is built
// (their word-processor outputs are not: the form keeps those buttons off).
inline constexpr bool kReportOutputReady = true;

// Which buttons the marked row allows.
struct ButtonStates {
    bool list = false;     // result list: preview, print, word output
    bool report = false;   // calculation report: preview, print, word output
    bool follow = false;   // cost summary, quantity calculation, hand-over
    bool ijikanri = false; // maintenance cost
};
ButtonStates ButtonsFor(int16_t markedRow, bool isIjikanri, bool reportOutputReady = kReportOutputReady);

// The check before a button uses the marked result. Shows the selection
// errors ("選択エラー") and, with question, asks whether a result without a
// standard is to be reported anyway. Returns the row (which becomes the
// current row PosCheckNo) or a negative code.
int16_t CheckSelection(const ResultTable& table, int16_t sortMode, bool withQuestion);

// The free length typed into column 9 of row. A value that is not 0 must lie
// within the free-length limits (its message is shown when it does not); a
// rejected value gives way to the record's stored free length. An accepted
// value becomes the record's free length, with column 10 = La + Lf, or both
// columns empty for 0. True when the value was accepted.
bool FreeLengthChanged(ResultTable& table, int row, int16_t sortMode, const QString& text);

// The quantity conditions of the anchor calculation ("数量計算（アンカー工）")
// from calculation record recordIndex: one stage, the tendon row's keys and
// lengths, Td (SI element), La, the drilling diameter and the plate of the
// standard. The other fields of q keep their values.
void FillQuantityConditions(int recordIndex, const typANCINF& anc, typ_Anc& q);

// Texts of the result form besides the table.
struct ResultFormTexts {
    QString caption;                       // window caption
    QString calCaption;                    // caption of the hand-over button
    int calWidthTwips = 1800;              // its width
    std::array<QString, ResultTable::kColumns> headers; // two lines joined by CR
    std::array<QString, 3> label3;         // Label3(0..2)
    std::array<QString, 3> lblValue;       // lblValue(0..2)
    std::array<bool, 3> rowVisible{true, true, true}; // Label3(i) with lblValue(i)
};
ResultFormTexts FormTexts(const typANCINF& anc, int16_t unit, bool dodomeSuihei, bool isIjikanri);

// "OK" of the sort dialog with option mode (0 calculation order, 1 anchor
// kind; anything else changes nothing): a mode other than the current one
// becomes the sort mode and rebuild runs; the changed-selection flag of the
// free-length keeper is cleared either way. True when the order changed.
bool ChooseSortMode(int16_t mode, const std::function<void()>& rebuild);

} // namespace lumo::basResultForm
