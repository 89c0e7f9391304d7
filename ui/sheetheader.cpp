#include "ui/sheetheader.h"

#include "ui/colors.h"
#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <optional>

namespace ui {
namespace {

// The sheet row of heading row h (0-based).
int headingSheetRow(int h)
{
    return h == 0 ? 0 : grid::SheetModel::HeadingRow + h;
}

} // namespace

SheetHeader::SheetHeader(Qt::Orientation orientation, SheetView* view)
    : QHeaderView(orientation, view), view_(view)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignCenter);
    if (orientation == Qt::Horizontal) {
        // A joined heading writes its text over the part of it in view, so a
        // scroll changes the whole strip: repaint it all rather than let the
        // old picture be shifted along with pieces of earlier texts.
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { viewport()->update(); });
    }
}

QList<int> SheetHeader::headingHeights() const
{
    QList<int> heights;
    const grid::SheetModel* sheet = view_->sheet();
    if (!sheet)
        return heights;
    const int lineHeight = fontMetrics().height() + 6;
    for (int h = 0; h < sheet->headingRowCount(); ++h) {
        const int row = headingSheetRow(h);
        if (sheet->isRowHidden(row)) {
            heights.append(0);
            continue;
        }
        const double points = sheet->rowHeight(row);
        int lines = 1;
        int linesHeight = 0;
        for (int c = 1; c <= sheet->columnCount(); ++c) {
            const QString text = SheetTableModel::shownText(sheet->cell(c, row));
            const int n = int(text.count(QLatin1Char('\n'))) + 1;
            lines = std::max(lines, n);
            if (n > 1)
                linesHeight = std::max(linesHeight, fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, text).height());
        }
        if (points > 0) {
            // A height given for texts of several lines that cannot hold
            // them in the view's font (their lines and the pixel the text
            // keeps from the top and the bottom) grows to what they need.
            heights.append(std::max(view_->heightToPixels(points), lines > 1 ? linesHeight + 2 : 0));
        } else {
            // Texts of several lines make the row as high as they need.
            heights.append(lineHeight + (lines - 1) * fontMetrics().lineSpacing());
        }
    }
    return heights;
}

int SheetHeader::headingRowAt(int y) const
{
    int top = 0;
    const QList<int> heights = headingHeights();
    for (int h = 0; h < heights.size(); ++h) {
        if (y >= top && y < top + heights[h])
            return headingSheetRow(h);
        top += heights[h];
    }
    return 1;
}

QSize SheetHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) {
        int total = 0;
        for (int h : headingHeights())
            total += h;
        s.setHeight(total);
    }
    return s;
}

QRect SheetHeader::columnsRect(int col1, int col2) const
{
    // A block scrolled partly out of view starts left of the viewport, at a
    // negative position: it is drawn all the same.
    std::optional<int> left;
    int right = 0;
    for (int c = col1; c <= col2; ++c) {
        const int logical = c - 1;
        if (logical < 0 || logical >= count() || isSectionHidden(logical))
            continue;
        const int x = sectionViewportPosition(logical);
        if (!left)
            left = x;
        right = x + sectionSize(logical);
    }
    return left ? QRect(*left, 0, right - *left, 0) : QRect();
}

void SheetHeader::paintCell(QPainter& painter, const QRect& rect, int col, int row, const QRect& textRect) const
{
    const grid::SheetModel* sheet = view_->sheet();
    const grid::SheetCell& cell = sheet->cell(col, row);
    const QPalette& pal = view_->palette();
    const uint32_t back = cell.backColor != grid::DefaultColor ? cell.backColor : view_->headerBackColor();
    const uint32_t fore = cell.foreColor != grid::DefaultColor ? cell.foreColor : view_->headerForeColor();
    painter.fillRect(rect, toQColor(back, pal));
    painter.setPen(toQColor(view_->headerLineColor(), pal));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    QString text = SheetTableModel::shownText(cell);
    if (orientation() == Qt::Vertical && text.isEmpty() && row > 0)
        text = QString::number(row);
    QFont f = font();
    f.setBold(cell.bold);
    painter.setFont(f);
    painter.setPen(toQColor(fore, pal));
    Qt::Alignment a = cell.alignment;
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= Qt::AlignHCenter;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    int flags = Qt::TextWordWrap;
    QRect room = textRect.isValid() ? textRect : rect;
    if (room != rect && QFontMetrics(f).horizontalAdvance(text) + 4 > room.width()) {
        // Too little of a joined heading is in view for its text: one line
        // from the shown side, elided where it runs out of view.
        flags = 0;
        const bool shownRight = room.left() > rect.left();
        text = partlyShownText(text, QFontMetrics(f), room.width() - 4, shownRight);
        a = (a & ~Qt::AlignHorizontal_Mask) | (shownRight ? Qt::AlignRight : Qt::AlignLeft);
    }
    painter.drawText(room.adjusted(2, 1, -2, -1), int(a) | flags, text);
}

QString SheetHeader::partlyShownText(const QString& text, const QFontMetrics& fm, int width, bool shownRight)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (fm.horizontalAdvance(line) <= width)
        return line;
    return fm.elidedText(line, shownRight ? Qt::ElideLeft : Qt::ElideRight, std::max(width, 0));
}

void SheetHeader::paintEvent(QPaintEvent* event)
{
    if (orientation() == Qt::Vertical) {
        QHeaderView::paintEvent(event);
        return;
    }
    const grid::SheetModel* sheet = view_->sheet();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), toQColor(view_->headerBackColor(), view_->palette()));
    if (!sheet)
        return;
    const QList<int> heights = headingHeights();
    QList<int> tops;
    int y = 0;
    for (int h : heights) {
        tops.append(y);
        y += h;
    }
    for (int h = 0; h < heights.size(); ++h) {
        if (heights[h] == 0)
            continue;
        const int row = headingSheetRow(h);
        for (int c = 1; c <= sheet->columnCount(); ++c) {
            const grid::CellBlock block = sheet->joinedBlock(c, row).normalized();
            const int h1 = h;
            int h2 = h;
            if (!block.isSingleCell()) {
                // Drawn once, from its top-left cell.
                if (block.col1 != c || block.row1 != grid::SheetModel::HeadingRow + h)
                    continue;
                h2 = block.row2 - grid::SheetModel::HeadingRow;
            }
            QRect r = columnsRect(block.col1, block.col2);
            if (r.isNull())
                continue;
            int bottom = tops[h1];
            for (int k = h1; k <= h2 && k < heights.size(); ++k)
                bottom = tops[k] + heights[k];
            r.setTop(tops[h1]);
            r.setBottom(bottom - 1);
            // A joined heading scrolled partly out of view writes its text
            // over the part that is shown.
            paintCell(painter, r, c, row, block.isSingleCell() ? r : r.intersected(viewport()->rect()));
        }
    }
}

void SheetHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!view_->sheet())
        return;
    paintCell(*painter, rect, 0, logicalIndex + 1);
}

void SheetHeader::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int logical = logicalIndexAt(orientation() == Qt::Horizontal ? pos.x() : pos.y());
    if (logical >= 0 && view_->sheet()) {
        if (orientation() == Qt::Horizontal)
            emit view_->clicked(logical + 1, headingRowAt(pos.y()));
        else
            emit view_->clicked(0, logical + 1);
    }
    QHeaderView::mousePressEvent(event);
}

} // namespace ui
