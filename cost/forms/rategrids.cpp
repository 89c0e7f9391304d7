#include "cost/forms/rategrids.h"

#include "platform/grid/sheetmodel.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace qost::rategrids {

void numberCells(grid::SheetModel& sheet, int col1, int row1, int col2, int row2, int decimals, double minimum,
                 double maximum)
{
    for (int c = col1; c <= col2; ++c) {
        for (int r = row1; r <= row2; ++r) {
            sheet.setCellType(c, r, grid::CellType::Number);
            sheet.setDecimals(c, r, decimals);
            sheet.setNumberRange(c, r, minimum, maximum);
        }
    }
}

void fixedTextColumn(grid::SheetModel& sheet, int col, const QStringList& texts, bool coloured)
{
    for (int r = 1; r <= int(texts.size()); ++r) {
        sheet.setCellType(col, r, grid::CellType::Static);
        sheet.setLocked(col, r, true);
        sheet.setText(col, r, texts[r - 1]);
        if (coloured)
            sheet.setBackColor(col, r, FixedTextColor);
    }
}

void heading(grid::SheetModel& sheet, int col1, int row1, int col2, int row2, const QString& text)
{
    sheet.setText(col1, row1, text);
    if (col1 != col2 || row1 != row2)
        sheet.joinCells({col1, row1, col2, row2});
}

void place(QWidget& w, int left, int top, int width, int height)
{
    w.setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                  ui::twipsToPixels(height));
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    place(*l, left, top, width, height);
    return l;
}

void fitGrid(ui::SheetView& view, int maxWidth, int maxHeight)
{
    const int frame = 2 * view.frameWidth();
    const QHeaderView* top = view.horizontalHeader();
    const QHeaderView* left = view.verticalHeader();
    const int width = (left->isHidden() ? 0 : left->width()) + top->length() + frame;
    const int height = (top->isHidden() ? 0 : top->height()) + left->length() + frame;
    const int w = std::min(width, ui::twipsToPixels(maxWidth));
    int h = std::min(height, ui::twipsToPixels(maxHeight));
    // A view narrower than its columns needs room for the scroll bar.
    if (width > w && h == height)
        h = std::min(height + view.horizontalScrollBar()->sizeHint().height(), ui::twipsToPixels(maxHeight));
    view.resize(w, h);
}

} // namespace qost::rategrids
