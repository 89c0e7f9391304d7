#pragma once
// Grid option helpers of the cost forms (basSpreadOption).

#include <QString>

#include <cstdint>

class QWidget;

namespace ui {
class SheetView;
}

namespace qost::basSpreadOption {

// The text of the cell.
QString GetCellText(int32_t col, int32_t row, const ui::SheetView& grid);
// F3 (key code 114) empties the active cell unless the user may not change
// it; other keys do nothing.
void SpreadKeyDown(ui::SheetView& grid, int16_t keyCode);
// Makes (col, row) the active cell; true when typing should replace its text
// (a number cell only when it holds a number other than 0).
bool SetEditModeCell(ui::SheetView& grid, int32_t col, int32_t row);
// Every grid of the form keeps its selection; with flag 0 only single cells
// may be selected.
void InitSpreadOption(QWidget& form, uint8_t flag);
// Ends the grid's open edit (accepting what was typed); nothing when none.
void EndEditMode(ui::SheetView& grid);

} // namespace qost::basSpreadOption
