// A picture of the section drawing as a person sees it, written into the
// folder that TV_SCREENSHOT_DIR names. Left: the input picture
// of a small section with the ground line being edited; right: its strata
// picture.

#include "main/section/sectiondrawing.h"

#include "platform/draw/painterreplay.h"
#include "platform/draw/recordingsurface.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace tervan::section;
namespace bda = tervan::section::basDrawAshiba;

// Stands in for the slide-shape generator: three points make one arc through
// all three (the demo slip surface), other lines run straight.
SlideDrawLine circleThrough(const std::vector<typZAHYOU>& p, const std::vector<int16_t>&)
{
    // Only a line of exactly three points becomes an arc; the shape codes in the second argument
    // are not looked at.
    if (p.size() != 3) {
        SlideDrawLine straight;
        for (const typZAHYOU& q : p)
            straight.push_back({q.X, q.Y});
        return straight;
    }
    const double ax = p[0].X, ay = p[0].Y, bx = p[1].X, by = p[1].Y, cx = p[2].X, cy = p[2].Y;
    // Centre of the circle through three points, which must not lie on one line, as d would then
    // be 0. For the slip line (10, 12), (30, 13), (46, 34) d is 808, the centre is about (18.7,
    // 38.2) and the radius about 27.6.
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    const double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d;
    const double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d;
    const auto angle = [&](double x, double y) {
        // atan2 gives angles from minus pi to pi; negative ones are moved up a full turn. The slip
        // line's start, about -108 degrees, becomes 252.
        const double a = std::atan2(y - uy, x - ux);
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    // The first point carries the centre, the radius and both angles, the second only the end. The
    // middle point is not passed on, since the arc runs through it anyway.
    SlideDrawPoint start{ax, ay, true, ux, uy, std::hypot(ax - ux, ay - uy), angle(ax, ay), angle(cx, cy)};
    return {start, {cx, cy}};
}

// Writes the corners as "x y x y " in drawing units, with fractions cut off by int(). The corners
// must follow each other around the outline.
QString outline(const DrawTransform& t, std::initializer_list<typZAHYOU> corners)
{
    QString s;
    for (const typZAHYOU& c : corners)
        s += QStringLiteral("%1 %2 ").arg(int(bda::ToDrawX(t, c.X))).arg(int(bda::ToDrawY(t, c.Y)));
    return s;
}

TEST(Screenshots, SectionDrawing)
{
    SectionData data;
    SlopeRangesWork wk;
    data.DrawRange.XMin = 0;
    data.DrawRange.XMax = 60;
    data.DrawRange.YMin = 0;
    data.DrawRange.YMax = 40;
    data.DrawRange.GridStepX = data.DrawRange.GridStepY = 5;
    data.DrawRange.LabelStepX = data.DrawRange.LabelStepY = 10;
    DrawTransform t;
    draw::RecordingSurface input;
    // This call comes before the drawings and outlines below, which all convert coordinates
    // through t.
    SetDrawRange(data.DrawRange, t, input);

    auto setLine = [&data](int16_t kind, std::initializer_list<typZAHYOU> points) {
        int i = 0;
        for (const typZAHYOU& p : points)
            data.Lines.Zahyou(i++, kind) = p;
        // i has counted the points written, so the stored count always matches the list.
        data.Lines.ZahyouCount[static_cast<size_t>(kind)] = static_cast<int16_t>(i);
    };
    setLine(KindGround, {{0, 12}, {12, 12}, {22, 20}, {34, 30}, {46, 34}, {60, 34}});
    setLine(KindFirstStratum, {{0, 6}, {20, 9}, {40, 20}, {60, 25}});
    setLine(KindSlip, {{10, 12}, {30, 13}, {46, 34}});
    data.Lines.SuberimenKeijyou[1] = 1;
    setLine(KindAnchorage, {{8, 8}, {30, 9}, {50, 30}, {56, 34}});
    data.Lines.TisouDoshitu[0] = 4;
    data.Lines.TisouDoshitu[1] = 8;
    wk.NoriIdxWk(0, 0) = 5;
    wk.NoriIdxWk(1, 0) = 2;
    wk.NoriLineTypeWk[0] = 1;

    SectionDrawing in(input, t, data.DrawRange, data.Lines, wk);
    // The generator is set before the redraw so that the slip line is already drawn as an arc.
    in.setSlideGenerator(circleThrough);
    in.setCurrentLineKind(KindGround);
    in.ALL_Redraw();

    draw::RecordingSurface strata;
    SetDrawRange(data.DrawRange, t, strata);
    SectionDrawing st(strata, t, data.DrawRange, data.Lines, wk);
    st.setSlideGenerator(circleThrough);
    // The first outline follows the ground to the right and comes back along the stratum line; the
    // second follows that line and closes along the bottom of the range. Both use the same corners
    // for the shared line, so they meet without a gap.
    st.setStrata({
        {outline(t, {{0, 12}, {12, 12}, {22, 20}, {34, 30}, {46, 34}, {60, 34}, {60, 25}, {40, 20}, {20, 9}, {0, 6}}), 6, 9},
        {outline(t, {{0, 6}, {20, 9}, {40, 20}, {60, 25}, {60, 0}, {0, 0}}), 32, 6},
    });
    st.Draw_TikeiPolygon();

    QImage image(2000, 1000, QImage::Format_ARGB32_Premultiplied);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image is saved. Each recording fills one 1000 by 1000 half.
        QPainter p(&image);
        draw::replay(input, p, QRectF(0, 0, 1000, 1000));
        draw::replay(strata, p, QRectF(1000, 0, 1000, 1000));
    }
    // Without the variable the picture goes to the current folder; the test is not skipped.
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR", QStringLiteral("."));
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QStringLiteral("/section-drawing.png")));
}

} // namespace
