/*
 * Gives forms a few shared operations on a SheetView, carried out on the sheet model behind it. A
 * view without a sheet is tolerated throughout: reading gives an empty text, and changes are
 * skipped.
 */
#include "cost/forms/spreadoption.h"

#include "ui/sheetview.h"

#include "platform/grid/sheetmodel.h"

#include <QWidget>

namespace qost::basSpreadOption {

QString GetCellText(int32_t col, int32_t row, const ui::SheetView& grid)
{
    return grid.sheet() ? grid.sheet()->text(col, row) : QString();
}

void SpreadKeyDown(ui::SheetView& grid, int16_t keyCode)
{
    grid::SheetModel* sheet = grid.sheet();
    if (keyCode != 114 || !sheet)
        return;
    const int col = sheet->activeColumn();
    const int row = sheet->activeRow();
    if (sheet->cell(col, row).editable())
        sheet->setText(col, row, QString());
}

// The cell becomes active whatever the result. A number cell holding 12.5 gives true, one holding
// 0 or no number gives false, and other cell types give true.
bool SetEditModeCell(ui::SheetView& grid, int32_t col, int32_t row)
{
    grid::SheetModel* sheet = grid.sheet();
    if (!sheet)
        return false;
    sheet->setActiveCell(col, row);
    if (sheet->cell(col, row).type != grid::CellType::Number)
        return true;
    const std::optional<double> v = sheet->number(col, row);
    return v && *v != 0;
}

void InitSpreadOption(QWidget& form, uint8_t flag)
{
    // findChildren also reaches grids nested inside other widgets of the form. A flag other than 0
    // leaves their selection setting as it is.
    for (ui::SheetView* grid : form.findChildren<ui::SheetView*>()) {
        if (flag == 0 && grid->sheet())
            grid->sheet()->setBlockSelectAllowed(false);
    }
}

void EndEditMode(ui::SheetView& grid)
{
    if (grid.isEditing())
        grid.commitEdit();
}

} // namespace qost::basSpreadOption
