// Display range to drawing units: sorting the range, the scale, the
// coordinate system, and the primitives' conversions.

#include "main/section/drawtransform.h"

#include "platform/draw/recordingsurface.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace tervan::section;
namespace bda = tervan::section::basDrawAshiba;

// The arguments are the two X bounds, then the two Y bounds, each pair in either order; the other
// fields of the record keep their defaults.
typDRAWRANGE rangeOf(double x1, double x2, double y1, double y2)
{
    typDRAWRANGE r;
    r.XMin = x1;
    r.XMax = x2;
    r.YMin = y1;
    r.YMax = y2;
    return r;
}

TEST(SetDrawRange, SortsTheRangeAndSetsTheScale)
{
    // The scale is 5000 divided by the larger extent: an X extent of 0 with a Y extent of 250
    // gives 20, and two empty extents give the fixed 10 instead of a division by zero. In the
    // third row Y is sorted to -50..50, so the point (20, 0) lands at 20 * 50 = 1000 and (0 + 50)
    // * 50 = 2500.
    const struct {
        typDRAWRANGE in;
        DrawTransform want;
        double px, py, u, v; // a section point and where it is drawn
    } cases[] = {
        {rangeOf(100, 0, 0, 100), {0, 100, 0, 100, 50}, 100, 100, 5000, 5000},
        {rangeOf(0, 100, 0, 50), {0, 100, 0, 50, 50}, 100, 50, 5000, 2500},   // Y fills the lower half
        {rangeOf(0, 20, 50, -50), {0, 20, -50, 50, 50}, 20, 0, 1000, 2500},   // the larger extent is Y
        {rangeOf(10, 10, 5, 5), {10, 10, 5, 5, 10}, 10, 5, 0, 0},             // nothing to show: scale 10
        {rangeOf(10, 10, 0, 250), {10, 10, 0, 250, 20}, 10, 250, 0, 5000},    // empty in X only
    };
    for (const auto& c : cases) {
        typDRAWRANGE r = c.in;
        DrawTransform t;
        draw::RecordingSurface s;
        SetDrawRange(r, t, s);
        EXPECT_EQ(t, c.want);
        EXPECT_EQ(r.XMin, c.want.DrawXMin); // the record leaves sorted
        EXPECT_EQ(r.XMax, c.want.DrawXMax);
        EXPECT_EQ(r.YMin, c.want.DrawYMin);
        EXPECT_EQ(r.YMax, c.want.DrawYMax);
        EXPECT_DOUBLE_EQ(bda::ToDrawX(t, c.px), c.u);
        EXPECT_DOUBLE_EQ(bda::ToDrawY(t, c.py), c.v);
        // The coordinate system is the same for every range: the 5000-unit frame with a margin of
        // 250 on each side. The negative height makes Y grow upwards, from -250 at the bottom to
        // 5250 at the top.
        EXPECT_EQ(s.coordinates(), (draw::CoordinateSystem{-250, 5500, 5250, -5500}));
        EXPECT_FLOAT_EQ(s.text().Size, 5000.0f / 55);
    }
}

TEST(SetDrawRange, FromDrawUndoesToDraw)
{
    DrawTransform t;
    typDRAWRANGE r = rangeOf(-37.5, 812.25, 3.1, 99.9);
    draw::RecordingSurface s;
    SetDrawRange(r, t, s);
    // Values far outside the range must come back too, so the conversions may not clamp. The
    // tolerance grows with the value, 1e-3 at 1e6, and stays at 1e-9 below 1.
    for (double x : {-1000.0, -37.5, 0.0, 0.001, 123.456, 812.25, 1e6}) {
        EXPECT_NEAR(bda::FromDrawX(t, bda::ToDrawX(t, x)), x, 1e-9 * std::max(1.0, std::fabs(x)));
        EXPECT_NEAR(bda::FromDrawY(t, bda::ToDrawY(t, x)), x, 1e-9 * std::max(1.0, std::fabs(x)));
    }
}

TEST(DrawAshiba, PrimitivesConvertFromTheOriginWithTheScalePassed)
{
    // The origin is (10, 20). The scale is passed to each call separately, so the circle drawn
    // with 5 lands at (11 - 10) * 5 = 5 although the transform holds 50.
    const DrawTransform t{10, 110, 20, 70, 50};
    draw::RecordingSurface s;
    bda::DrawLine(s, t, 10, 20, 12, 21, 50);
    bda::DrawLineTo(s, t, 14, 20, 50);
    bda::DrawLine(s, t, 30, 30, 30, 30, 50); // only moves the current point
    bda::DrawCircle(s, t, 11, 21, 10, 50);   // radius stays 10 at any scale
    bda::DrawCircle(s, t, 11, 21, 10, 5);
    bda::DrawArc(s, t, 12, 22, 2, 0, std::numbers::pi, 50); // 2 m at scale 50: 100 units
    bda::DrawTextAt(s, t, 11, 21, QStringLiteral("3"), draw::AlignRightBottom, 50);
    // The offsets 30 and -20 are drawing units added after scaling: 50 + 30 = 80 and 50 - 20 = 30.
    bda::DrawTextOffset(s, t, 11, 21, 30, -20, QStringLiteral("12"), draw::AlignCentre, 50);

    const QStringList want = {
        QStringLiteral("coords left=0 width=1000 top=0 height=1000"),
        QStringLiteral("line 0 0 100 50 pen=0x00000000/0/0"),
        QStringLiteral("line 100 50 200 0 pen=0x00000000/0/0"),
        QStringLiteral("circle 50 50 r=10 pen=0x00000000/0/0 brush=0x00FFFFFF/0"),
        QStringLiteral("circle 5 5 r=10 pen=0x00000000/0/0 brush=0x00FFFFFF/0"),
        QStringLiteral("arc 100 100 r=100 a=0..3.1416 pen=0x00000000/0/0"),
        QStringLiteral("text 50 50 \"3\" color=0x00000000 align=1 size=10"),
        QStringLiteral("text 80 30 \"12\" color=0x00000000 align=2 size=10"),
    };
    EXPECT_EQ(s.dumpLines(), want);
    // The circles, the arc and the texts drawn after the zero-length line must leave the current
    // point alone.
    EXPECT_EQ(s.currentX(), 1000); // (30, 30) at scale 50
    EXPECT_EQ(s.currentY(), 500);
}

} // namespace
