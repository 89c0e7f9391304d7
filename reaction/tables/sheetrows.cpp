#include "reaction/tables/sheetrows.h"

namespace kovo {

namespace basKikaku {

namespace {

// Shows exactly the rows first .. last, drawing suspended meanwhile. Row 1
// becomes the current row, as the table editors have always done; the editor
// moves to its block's first row itself.
void showOnly(grid::SheetModel& sheet, int first, int last)
{
    const bool redraw = sheet.redraw();
    sheet.setRedraw(false);
    for (int r = 1; r <= sheet.rowCount(); ++r)
        sheet.setRowHidden(r, r < first || r > last);
    sheet.setActiveCell(sheet.activeColumn() >= 1 ? sheet.activeColumn() : 1, 1);
    sheet.setRedraw(redraw);
}

} // namespace

void ShowRowBlock(grid::SheetModel& sheet, int16_t rowsPerBlock, int16_t block)
{
    showOnly(sheet, block * rowsPerBlock + 1, (block + 1) * rowsPerBlock);
}

void ShowRowsAfter(grid::SheetModel& sheet, int16_t first, int16_t count, int16_t after)
{
    if (after != 0)
        showOnly(sheet, first + 1, first + count);
    else
        showOnly(sheet, 1, first);
}

void ShowRowRange(grid::SheetModel& sheet, int16_t firstRow, int16_t lastRow)
{
    showOnly(sheet, firstRow, lastRow);
}

void ShowColumnBlock(grid::SheetModel& sheet, int16_t columnsPerBlock, int16_t block)
{
    const int first = block * columnsPerBlock + 1;
    const int last = (block + 1) * columnsPerBlock;
    const bool redraw = sheet.redraw();
    sheet.setRedraw(false);
    for (int c = 1; c <= sheet.columnCount(); ++c)
        sheet.setColumnHidden(c, c < first || c > last);
    if (first <= sheet.columnCount())
        sheet.setActiveCell(first, 1);
    sheet.setRedraw(redraw);
}

} // namespace basKikaku

} // namespace kovo
