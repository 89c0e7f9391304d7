#pragma once
// Small helpers for laying out the grids and captions of the rate editors.

#include <QString>

#include <cstdint>

class QLabel;
class QWidget;

namespace grid {
class SheetModel;
}
namespace ui {
class SheetView;
}

namespace qost::rategrids {

// The light blue of fixed text cells, RGB(194, 227, 254), and the grey of
// cells that cannot be edited, RGB(228, 228, 228).
inline constexpr uint32_t FixedTextColor = 0xFEE3C2;
inline constexpr uint32_t GreyCellColor = 0xE4E4E4;

// Number cells with decimals and limits over the block of data cells.
void numberCells(grid::SheetModel& sheet, int col1, int row1, int col2, int row2, int decimals, double minimum,
                 double maximum);
// Fixed text over a block of data cells (locked static text, light blue).
void fixedTextColumn(grid::SheetModel& sheet, int col, const QStringList& texts, bool coloured = true);
// Sets a heading text and joins the block when it spans more than one cell.
void heading(grid::SheetModel& sheet, int col1, int row1, int col2, int row2, const QString& text);
// Places the widget at left, top, width, height in twips.
void place(QWidget& w, int left, int top, int width, int height);
// A caption label on parent at its place in twips.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width = 3000, int height = 255);
// Sizes the grid's view to show every row and column when that fits within
// maxWidth x maxHeight twips (the view scrolls beyond).
void fitGrid(ui::SheetView& view, int maxWidth, int maxHeight);

// Shows the text of the sheet's corner cell (0, 0) over the corner of the
// view, where the grid draws none; nothing when the corner text is empty.
void cornerLabel(ui::SheetView& view);

} // namespace qost::rategrids
