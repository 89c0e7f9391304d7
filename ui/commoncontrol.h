#pragma once
// The form and grid helpers every form of the system shares: reading and
// writing grid cells, Delete on a grid, enabling controls and grids with
// their colours, the common look of the grids, the drop-down height of a
// combo box and the headers of the two beam directions.

#include "platform/grid/sheetmodel.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class QComboBox;
class QWidget;

namespace ui {

class NumberBox;
class SheetView;

namespace CommonControl {

// The text of the cell.
QString GetSpreadText(const grid::SheetModel& sheet, int32_t col, int32_t row);
// Writes the value into the cell as its text (a number as VB prints it, an
// empty or null value as an empty text).
void SetSpreadText(grid::SheetModel& sheet, const QVariant& value, int32_t col, int32_t row);

// The grid's key-down helper: false for any key but Delete (46), which
// clears the active cell (unless it is locked, static text, or text is
// selected in its editor), or every cell of a selected block that is neither
// locked nor static text, and gives true.
bool SpreadDeleteKey(SheetView& grid, int16_t keyCode);

// Enables (flag -1) or disables the control; enabled it is white, otherwise
// in the button face colour (also for flag values other than -1).
void EnableControl(int16_t flag, QWidget& control);
// The read-only companion of EnableControl: enables or disables the control,
// makes it read-only (when it has a ReadOnly property) and gives it the light
// yellow &HC0FFFF when enabled, otherwise the button face.
void EnableReadOnlyControl(bool flag, QWidget& control);
// Enables or disables the grid with the colours of either state: enabled
// cells white on black text, the header RGB(224, 254, 247) and locked cells
// RGB(255, 255, 221); disabled all in the button face with shadow-coloured
// text. The header text takes the grid's text colour.
void EnableSpread(bool flag, SheetView& grid);
// Lets the combo box's drop-down list show items entries (-1: all of them,
// and items is set to that count).
void SetComboDropHeight(QComboBox& combo, int32_t& items);
// Only single cells may be selected from now on.
void DisableSpreadBlockSelect(SheetView& grid);
// The common look of every grid: black header text on RGB(224, 254, 247)
// with RGB(128, 128, 128) lines, the selection RGB(49, 106, 197) with white
// text, the font "ＭＳ ゴシック", a flat frame, clipboard keys on.
void SetSpreadStyle(SheetView& grid);
// SetSpreadStyle for every grid on the form.
void SetFormSpreadStyles(QWidget& form);
// Headers of columns 1 and 2: "1：縦梁" and "2：横梁" with flag other than 0,
// "縦・横梁" over both with flag 0.
void SetBeamDirectionHeaders(int16_t flag, grid::SheetModel& sheet);

} // namespace CommonControl

namespace CommonEvent {

// Lets waiting window events run, then makes the cell active.
void SetSpreadActiveCell(SheetView& grid, int32_t col, int32_t row);
// With key code 46 (Delete) empties the number box.
void ClearNumberOnDelete(NumberBox& box, int16_t keyCode);
// Empties the active cell unless it is locked.
void ClearActiveSpreadCell(grid::SheetModel& sheet);
// Empties the texts of the block (button captions stay).
void ClearSpreadBlock(grid::SheetModel& sheet, int32_t col, int32_t row, int32_t col2, int32_t row2);

} // namespace CommonEvent

} // namespace ui
