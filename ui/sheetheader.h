#pragma once
// The headers of a SheetView. Across the top: every heading row of the sheet,
// one above the other, heading cells joined in the sheet drawn as one cell.
// At the left: the sheet's header column. Both in the view's header colours;
// a click on a heading or header cell is told as the view's clicked().

#include <QHeaderView>

class QFontMetrics;

namespace ui {

class SheetView;

class SheetHeader : public QHeaderView {
    Q_OBJECT
public:
    SheetHeader(Qt::Orientation orientation, SheetView* view);

    // Heading rows: the height of each shown row in pixels (hidden rows 0).
    QList<int> headingHeights() const;
    // The sheet row of the heading row at y (0 for the first), or 1 when y is
    // below them all.
    int headingRowAt(int y) const;

    QSize sizeHint() const override;

    // The text written over a joined heading of which only width pixels are
    // in view (on the heading's right when shownRight): the text itself when
    // it fits; else one line of the characters nearest the shown side, with
    // "…" where it runs out of view, so no glyph stands cut at the edge.
    static QString partlyShownText(const QString& text, const QFontMetrics& fm, int width, bool shownRight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Fills rect and writes the cell's text in textRect (rect when none).
    void paintCell(QPainter& painter, const QRect& rect, int col, int row, const QRect& textRect = QRect()) const;
    // The horizontal extent of columns col1 .. col2 in the viewport.
    QRect columnsRect(int col1, int col2) const;

    SheetView* view_;
};

} // namespace ui
