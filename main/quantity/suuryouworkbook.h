#pragma once
// The quantity tables as spreadsheet workbooks, laid out page by page for
// printing from the spreadsheet program.
//
// The sheet workbook has the sheets "総括表" (the summary, 31 lines a page),
// "計算書" (the calculation sheet of every type, each type from a new page,
// 29 lines a page) and "集計表(参考)" (the tally, 29 lines a page). A page is
// a title row, a header row and its line places, all framed even where the
// last page has fewer lines, and a page break above it. A sheet is visible
// when its table is marked for output (the calculation sheets by type 1);
// the first visible sheet is the one that opens.
//
// The list workbook has one sheet "一覧表", landscape on A3: the types side
// by side in blocks of 14 columns, the last block with the total; each block
// in pages of 30 lines.
//
// Quantity texts that are numbers become number cells with as many decimals
// as the text has; any other text ("－") stays centred text.

#include "main/quantity/suuryoudocs.h"

#include "platform/xlsx/workbook.h"

#include <QString>

namespace tervan::quantity {

inline const QString WorkbookFilter = QStringLiteral("Excelファイル (*.xlsx)|*.xlsx|");
inline const QString SheetBookName = QStringLiteral("数量計算書");
inline const QString ListBookName = QStringLiteral("数量計算一覧表");

inline constexpr int SoukatuLinesPerPage = 31;
inline constexpr int SheetLinesPerPage = 29;
inline constexpr int ListLinesPerPage = 30;
inline constexpr int ListTypesPerBlock = 14;

// The base look of a quantity cell: edit text, vertically centred.
xlsx::CellFormat QuantityCellFormat();
// Writes the quantity text at (row, col) over the cell's format base: a
// number, right-aligned with the text's decimals, or centred text.
void SetCellData(xlsx::Worksheet& sheet, int row, int col, const QString& text, xlsx::CellFormat base);

// The sheet workbook of the documents as their output marks stand (the
// caller sets them with SetIsPrintOut first).
xlsx::Workbook MakeSprdBook(const SuuryouDocs& docs);
// The list workbook of the list by tendon length with the tally's totals and
// notes; headerType 0 heads the types with the anchor length, otherwise with
// the total length.
xlsx::Workbook MakeSprdIchiran(const clsSuuryouList& list, const clsSuuryouCollect* syuukei, int headerType);

} // namespace tervan::quantity
