/*
 * Prepares grids and captions for forms whose measures are given in twips. numberCells,
 * fixedTextColumn and heading write cell types, limits and texts into the sheet model, while place
 * and caption position plain widgets. fitGrid and cornerLabel work on the finished view and read
 * its fonts and header sizes, so they belong after the sheet has been filled.
 */
#include "cost/forms/rategrids.h"

#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace qost::rategrids {

// Both corners of the block are included, so passing the same column and row twice sets exactly
// one cell.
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

// Row 0 is left to the heading, so texts[0] lands in row 1. Rows beyond the list keep the type and
// lock they had.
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

// The label is a child of parent, which deletes it; the returned pointer is only for further
// settings.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    place(*l, left, top, width, height);
    return l;
}

void fitGrid(ui::SheetView& view, int maxWidth, int maxHeight)
{
    // Lays the sheet out again with the view's font as it is now shown.
    view.ensurePolished();
    if (grid::SheetModel* sheet = view.sheet())
        sheet->setColumnWidth(0, sheet->columnWidth(0));
    const int frame = 2 * view.frameWidth();
    const QHeaderView* top = view.horizontalHeader();
    const QHeaderView* left = view.verticalHeader();
    // The header column as wide as the sheet gives it (its size hint is not
    // known before the view is laid out).
    int leftWidth = left->width();
    if (view.sheet() && view.sheet()->columnWidth(0) > 0)
        leftWidth = view.widthToPixels(view.sheet()->columnWidth(0));
    // The view widens the header column where a row's name needs it.
    leftWidth = std::max(leftWidth, left->minimumWidth());
    // A hidden header counts as zero here, and so does a hidden sheet column 0. The frame is added
    // once, since it already holds both sides.
    const int width = (left->isHidden() || (view.sheet() && view.sheet()->isColumnHidden(0)) ? 0 : leftWidth)
                      + top->length() + frame;
    // The heading's height comes from its size hint, while the rows are summed by the vertical
    // header's length.
    const int height = (top->isHidden() ? 0 : top->sizeHint().height()) + left->length() + frame;
    const int maxW = ui::twipsToPixels(maxWidth);
    const int maxH = ui::twipsToPixels(maxHeight);
    // Rows beyond the room need the vertical scroll bar, columns beyond it the
    // horizontal one; each takes room from the other direction.
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    // Example with limits of 600 x 400 pixels and a bar of 17: a 500 x 900 grid needs the vertical
    // bar and becomes 517 x 400, while a 700 x 300 grid needs the horizontal one and becomes 600 x
    // 317.
    int w = std::min(width, maxW);
    int h = std::min(height, maxH);
    if (height > maxH)
        w = std::min(width + bar, maxW);
    if (width > w)
        h = std::min(height + bar, maxH);
    view.resize(w, h);
}

void cornerLabel(ui::SheetView& view)
{
    const grid::SheetModel* sheet = view.sheet();
    if (!sheet || sheet->text(0, 0).isEmpty() || sheet->isColumnHidden(0))
        return;
    // The object name is the key by which a later call finds its own label again, so repeated
    // calls do not stack labels. Only direct children are searched, which keeps labels deeper in
    // the view out of it.
    auto* label = view.findChild<QLabel*>(QStringLiteral("corner"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(&view);
        label->setObjectName(QStringLiteral("corner"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        // Colours and font are taken once, when the label is created; later calls refresh only its
        // text and place.
        QPalette p = label->palette();
        p.setColor(QPalette::Window, ui::toQColor(view.headerBackColor(), view.palette()));
        p.setColor(QPalette::WindowText, ui::toQColor(view.headerForeColor(), view.palette()));
        label->setPalette(p);
        label->setFont(view.font());
    }
    label->setText(sheet->text(0, 0));
    const int f = view.frameWidth();
    // Placed inside the frame from the headers' present sizes, so it has to be called again after
    // the headers or the view's frame change.
    label->setGeometry(f, f, view.verticalHeader()->width() - 1, view.horizontalHeader()->height() - 1);
    label->show();
}

} // namespace qost::rategrids
