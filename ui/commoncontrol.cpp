#include "ui/commoncontrol.h"

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include "common/vb/vbnum.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace ui {
namespace CommonControl {

QString GetSpreadText(const grid::SheetModel& sheet, int32_t col, int32_t row)
{
    return sheet.text(col, row);
}

void SetSpreadText(grid::SheetModel& sheet, const QVariant& value, int32_t col, int32_t row)
{
    QString text;
    switch (value.typeId()) {
    case QMetaType::Double: text = vb::CStr(value.toDouble()); break;
    case QMetaType::Float: text = vb::CStr(value.toFloat()); break;
    case QMetaType::Bool: text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False"); break;
    default: text = value.isNull() ? QString() : value.toString(); break;
    }
    sheet.setText(col, row, text);
}

bool SpreadDeleteKey(SheetView& grid, int16_t keyCode)
{
    if (keyCode != KeyDelete)
        return false;
    grid::SheetModel* sheet = grid.sheet();
    if (!sheet)
        return true;
    const grid::CellBlock block = sheet->selection().normalized();
    if (block.isSingleCell()) {
        const int col = sheet->activeColumn();
        const int row = sheet->activeRow();
        const grid::SheetCell& cell = sheet->cell(col, row);
        if (cell.locked || cell.type == grid::CellType::Static || !grid.editorSelectedText().isEmpty())
            return true;
        SetSpreadText(*sheet, QString(), col, row);
        return true;
    }
    const bool redraw = sheet->redraw();
    sheet->setRedraw(false);
    for (int row = block.row1; row <= block.row2; ++row)
        for (int col = block.col1; col <= block.col2; ++col) {
            const grid::SheetCell& cell = sheet->cell(col, row);
            if (!cell.locked && cell.type != grid::CellType::Static)
                sheet->setText(col, row, QString());
        }
    sheet->setRedraw(redraw);
    return true;
}

void EnableControl(int16_t flag, QWidget& control)
{
    control.setEnabled(flag != 0);
    setBackColor(control, flag == -1 ? rgb(255, 255, 255) : ButtonFace);
}

void EnableReadOnlyControl(bool flag, QWidget& control)
{
    control.setEnabled(flag);
    // Set by name, so any control with the property may be passed.
    control.setProperty("readOnly", true);
    setBackColor(control, flag ? 0xC0FFFFu : ButtonFace);
}

void EnableSpread(bool flag, SheetView& grid)
{
    grid.setEnabled(flag);
    grid::SheetModel* sheet = grid.sheet();
    const uint32_t back = flag ? rgb(255, 255, 255) : ButtonFace;
    const uint32_t fore = flag ? rgb(0, 0, 0) : ButtonShadow;
    if (sheet) {
        const bool redraw = sheet->redraw();
        sheet->setRedraw(false);
        sheet->setBackColor(grid::SheetModel::All, grid::SheetModel::All, back);
        sheet->setForeColor(grid::SheetModel::All, grid::SheetModel::All, fore);
        sheet->setRedraw(redraw);
    }
    grid.setHeaderBackColor(flag ? rgb(224, 254, 247) : ButtonFace);
    grid.setLockBackColor(flag ? rgb(255, 255, 221) : ButtonFace);
    grid.setHeaderForeColor(fore);
}

void SetComboDropHeight(QComboBox& combo, int32_t& items)
{
    if (items == -1)
        items = combo.count();
    combo.setMaxVisibleItems(std::max<int32_t>(items, 1));
}

void DisableSpreadBlockSelect(SheetView& grid)
{
    if (grid.sheet())
        grid.sheet()->setBlockSelectAllowed(false);
}

void SetSpreadStyle(SheetView& grid)
{
    grid.setFrameShape(QFrame::Box);
    grid.setHeaderForeColor(rgb(0, 0, 0));
    grid.setHeaderBackColor(rgb(224, 254, 247));
    grid.setHeaderLineColor(rgb(128, 128, 128));
    grid.setSelectionColors(rgb(49, 106, 197), rgb(255, 255, 255));
    grid.setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), grid.font().pointSizeF() > 0 ? grid.font().pointSizeF() : 9));
    grid.setAutoClipboard(true);
}

void SetFormSpreadStyles(QWidget& form)
{
    for (SheetView* grid : form.findChildren<SheetView*>())
        SetSpreadStyle(*grid);
}

void SetBeamDirectionHeaders(int16_t flag, grid::SheetModel& sheet)
{
    if (flag != 0) {
        SetSpreadText(sheet, QStringLiteral("1：縦梁"), 1, 0);
        SetSpreadText(sheet, QStringLiteral("2：横梁"), 2, 0);
    } else {
        SetSpreadText(sheet, QStringLiteral("縦・横梁"), 1, 0);
        SetSpreadText(sheet, QStringLiteral("縦・横梁"), 2, 0);
    }
}

} // namespace CommonControl

namespace CommonEvent {

void SetSpreadActiveCell(SheetView& grid, int32_t col, int32_t row)
{
    QApplication::processEvents();
    if (grid.sheet())
        grid.sheet()->setActiveCell(col, row);
}

void ClearNumberOnDelete(NumberBox& box, int16_t keyCode)
{
    if (keyCode == KeyDelete)
        box.clearValue();
}

void ClearActiveSpreadCell(grid::SheetModel& sheet)
{
    const int col = sheet.activeColumn();
    const int row = sheet.activeRow();
    if (!sheet.cell(col, row).locked)
        sheet.setText(col, row, QString());
}

void ClearSpreadBlock(grid::SheetModel& sheet, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    sheet.clearBlock({col, row, col2, row2});
}

} // namespace CommonEvent

} // namespace ui
