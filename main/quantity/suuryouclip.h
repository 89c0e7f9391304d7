#pragma once
// The quantity tables as the result window shows them, and as text for the
// clipboard: one table per tab, cells separated by TAB, each line ended by CR
// alone (no LF).
//
// A sheet (summary, the calculation sheet of one type, tally) has five
// columns: kind of work, size or grade, unit, quantity text and note. The list has
// the three line columns, one column per anchor type, the total and the note;
// its rows are the lines of type 1, the total and note come from the line of
// the tally with the same number.

#include "main/quantity/suuryoudocs.h"

#include <QString>
#include <QStringList>

namespace tervan::quantity {

inline constexpr int SheetColumnCount = 5;

// The column headers of a sheet: "種別", "細別", "単位", "数量", "備考".
QStringList SheetHeaders();
// The text of column col (1..5) of line row (1..count).
QString SheetCellText(const clsSuuryouCollect& sheet, int col, int row);

// Header type 0 heads the type columns of the list with the anchor length,
// any other value with the total (tendon) length.
int ListColumnCount(const clsSuuryouList& list);
int ListRowCount(const clsSuuryouList& list);
// The header of column col: the line columns "種別", "細別", "単位", type i in
// column i + 3 as "No." + i, its length and its count on three lines joined
// by LF, then "合計" and "備考".
QString ListHeaderText(const clsSuuryouList& list, int col, int headerType);
// The text of cell (col, row) of the list; empty where a type or the tally
// has no such line. syuukei may be null.
QString ListCellText(const clsSuuryouList& list, const clsSuuryouCollect* syuukei, int col, int row);

// Clipboard text of a sheet tab: the header line (no TAB after the last
// header), then every line with a TAB after each cell.
QString SheetClipText(const clsSuuryouCollect& sheet);
// Clipboard text of the list tab: three header lines (numbers, lengths by the
// header type, counts), then every row with a TAB after each cell.
QString ListClipText(const clsSuuryouList& list, const clsSuuryouCollect* syuukei, int headerType);

// The message after a copy.
inline const QString CopiedMessage = QStringLiteral("クリップボードにコピーしました。");

} // namespace tervan::quantity
