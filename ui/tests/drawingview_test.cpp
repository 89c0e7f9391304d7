// The drawing view: the square page, mouse events in drawing units at every
// zoom and scroll, the mouse pointer, and the disabled view.

#include "ui/drawingview.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The section drawing's coordinate system: -250..5250 with Y up.
void sectionCoordinates(draw::RecordingSurface& s)
{
    s.setScaleWidth(5500);
    s.setScaleHeight(-5500);
    s.setScaleLeft(-250);
    s.setScaleTop(5250);
}

struct Mouse {
    int button;
    int shift;
    float x;
    float y;
};

Mouse last(const QSignalSpy& spy)
{
    const QList<QVariant> a = spy.last();
    return {a[0].toInt(), a[1].toInt(), a[2].toFloat(), a[3].toFloat()};
}

TEST(DrawingView, PageIsASquareOfTheSmallerSide)
{
    ui::DrawingView v;
    v.show();
    v.resize(500, 300);
    EXPECT_DOUBLE_EQ(v.pageSide(), 294);
    EXPECT_EQ(v.pageRect(), QRectF(103, 3, 294, 294));
    v.resize(200, 400);
    EXPECT_DOUBLE_EQ(v.pageSide(), 196);
}

TEST(DrawingView, MouseEventsArriveInDrawingUnits)
{
    ui::DrawingView v;
    v.show();
    v.resize(600, 550); // page 539 x 539 at (30.5, 5.5)
    sectionCoordinates(v.surface());
    QSignalSpy down(&v, &ui::DrawingView::mouseDown);
    QSignalSpy up(&v, &ui::DrawingView::mouseUp);
    QSignalSpy move(&v, &ui::DrawingView::mouseMove);

    const QPoint middle = v.fromDrawing(QPointF(2500, 2500)).toPoint();
    QTest::mousePress(&v, Qt::LeftButton, Qt::ShiftModifier, middle);
    ASSERT_EQ(down.size(), 1);
    Mouse m = last(down);
    EXPECT_EQ(m.button, 1);
    EXPECT_EQ(m.shift, 1);
    EXPECT_NEAR(m.x, 2500, 10); // within one pixel (10.2 units)
    EXPECT_NEAR(m.y, 2500, 10);
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(last(up).shift, 0);

    QTest::mouseClick(&v, Qt::RightButton, Qt::ControlModifier, v.fromDrawing(QPointF(0, 5000)).toPoint());
    m = last(up);
    EXPECT_EQ(m.button, 2);
    EXPECT_EQ(m.shift, 2);
    EXPECT_NEAR(m.x, 0, 10);
    EXPECT_NEAR(m.y, 5000, 10);

    QTest::mouseMove(&v, QPoint(31, 6));
    ASSERT_FALSE(move.isEmpty());
    m = last(move);
    EXPECT_NEAR(m.x, -250, 10); // the page's top-left corner
    EXPECT_NEAR(m.y, 5250, 10);

    // A disabled view reports nothing.
    v.setEnabled(false);
    const auto downs = down.size();
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(down.size(), downs);
}

TEST(DrawingView, ZoomAndScrollMoveThePage)
{
    ui::DrawingView v;
    v.show();
    v.resize(500, 500); // page 490
    sectionCoordinates(v.surface());
    v.setZoom(200);
    v.setScroll(245, 490);
    EXPECT_EQ(v.pageRect(), QRectF(-245, -490, 980, 980));
    // The view's top-left corner shows the place a quarter across and half down.
    const QPointF d = v.toDrawing(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(d.x(), -250 + 5500 * 0.25);
    EXPECT_DOUBLE_EQ(d.y(), 5250 - 5500 * 0.5);
    v.setZoom(100);
    EXPECT_EQ(v.pageRect(), QRectF(5, 5, 490, 490)); // the whole page again, centred
}

TEST(DrawingView, MousePointerIsTheArrowOrTheIcon)
{
    ui::DrawingView v;
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
    const QString cur = qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/ZudoviRude/Magnify.cur");
    ASSERT_TRUE(v.setMouseIcon(cur));
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor); // pointer 0 keeps the arrow
    v.setMousePointer(99);
    EXPECT_EQ(v.cursor().shape(), Qt::BitmapCursor);
    v.setMousePointer(0);
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);

    EXPECT_FALSE(v.setMouseIcon(QStringLiteral("/no/such/Magnify.cur")));
    v.setMousePointer(99);
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
