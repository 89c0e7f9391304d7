#pragma once
// Which rows and columns of a table sheet an editor shows: one block of rows
// (a product sub-type, a design standard), the rows after a given row, a row
// range, or one block of columns (a unit system). Rows and columns outside
// are hidden, not removed, so a save still writes the whole table. Each
// suspends the sheet's redraw while it works and makes row 1 the current row
// (the first shown column of row 1 for the column blocks).

#include "platform/grid/sheetmodel.h"

#include <cstdint>

namespace kovo {

namespace basKikaku {

// Shows rows block * rowsPerBlock + 1 .. (block + 1) * rowsPerBlock.
void ShowRowBlock(grid::SheetModel& sheet, int16_t rowsPerBlock, int16_t block);
// With after non-zero shows rows first + 1 .. first + count, otherwise rows
// 1 .. first.
void ShowRowsAfter(grid::SheetModel& sheet, int16_t first, int16_t count, int16_t after);
// Shows rows firstRow .. lastRow (none when firstRow > lastRow).
void ShowRowRange(grid::SheetModel& sheet, int16_t firstRow, int16_t lastRow);
// Shows columns block * columnsPerBlock + 1 .. (block + 1) * columnsPerBlock.
void ShowColumnBlock(grid::SheetModel& sheet, int16_t columnsPerBlock, int16_t block);

} // namespace basKikaku

} // namespace kovo
