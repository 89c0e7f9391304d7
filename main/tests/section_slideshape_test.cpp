/*
 * Checks how slip surface points with one shape code each become straight pieces and arcs, and how
 * that shape and the strata reach their outputs. GenerateSlideShape is tested alone first; the
 * later slip tests pass SectionLines to StblIn and compare its pen steps and its CAD entities. The
 * last test builds strata polygons from section lines, which must come first, since the lookups,
 * crossings and outline texts read what that call leaves in the object.
 */
#include "main/section/cadcollector.h"
#include "main/section/slideshape.h"
#include "main/section/stblin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tervan {

using namespace section;

namespace {

// Angles are radians, counter-clockwise from the positive X axis, with a full turn written as 0:
// an arc from Pi to 0 passes under its centre.
struct Expected {
    double x, y;
    bool arc;
    std::array<double, 5> a; // centre X, centre Y, radius, start, end (when arc)
};

void expectShape(const std::vector<SlidePoint>& got, const std::vector<Expected>& want, const char* what)
{
    // A failed ASSERT leaves only this helper, so the caller goes on with its next case; it also
    // keeps got[i] below in range.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].x, 1e-9) << what << " point " << i;
        EXPECT_NEAR(got[i].Y, want[i].y, 1e-9) << what << " point " << i;
        EXPECT_EQ(got[i].IsArc != 0, want[i].arc) << what << " point " << i;
        if (!want[i].arc)
            continue;
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(got[i].Arc[k], want[i].a[k], 1e-9) << what << " point " << i << " arc " << k;
    }
}

TEST(SlideShape, EachCodeGivesItsPiece)
{
    struct Case {
        const char* what;
        std::vector<typZAHYOU> pts;
        std::vector<int32_t> codes;
        std::vector<Expected> want;
    };
    // Start and end are in counter-clockwise order, whichever way the surface runs. For code 2 it
    // runs clockwise from (0,0), at Pi/2 about the centre (0,-5), to (5,-5) at 0, and is stored as
    // 0 to Pi/2. Code 4 takes its radius 5 from the distance to the middle point and adds (0,5),
    // where the arc ends. Code 5 uses the shorter length 4, so the arc starts at (10 - 4, 0).
    const Case cases[] = {
        {"straight", {{0, 0}, {5, -1}, {10, -3}}, {0, 0, 0}, {{0, 0, false, {}}, {5, -1, false, {}}, {10, -3, false, {}}}},
        {"1: through three points, counter-clockwise under the centre",
         {{-5, 0}, {0, -5}, {5, 0}}, {1, 1, 1},
         {{-5, 0, true, {0, 0, 5, Pi, 0}}, {5, 0, false, {}}}},
        {"1: three points in a line are straight",
         {{0, 0}, {1, 1}, {2, 2}}, {1, 1, 1}, {{0, 0, false, {}}, {1, 1, false, {}}, {2, 2, false, {}}}},
        {"1: too few points are straight", {{0, 0}, {1, 1}}, {1, 1}, {{0, 0, false, {}}, {1, 1, false, {}}}},
        {"2: tangent to the piece before, turning clockwise",
         {{-10, 0}, {0, 0}, {5, -5}}, {0, 2, 0},
         {{-10, 0, false, {}}, {0, 0, true, {0, -5, 5, 0, Pi / 2}}, {5, -5, false, {}}}},
        {"2: no piece before it", {{0, 0}, {5, -5}}, {2, 0}, {{0, 0, false, {}}, {5, -5, false, {}}}},
        {"3: tangent to the piece after",
         {{0, 0}, {5, 5}, {15, 5}}, {3, 0, 0},
         {{0, 0, true, {5, 0, 5, Pi / 2, Pi}}, {5, 5, false, {}}, {15, 5, false, {}}}},
        {"4: round the middle point, then straight on",
         {{5, 0}, {0, 0}, {0, 10}}, {4, 0, 0},
         {{5, 0, true, {0, 0, 5, 0, Pi / 2}}, {0, 5, false, {}}, {0, 10, false, {}}}},
        {"5: the corner rounded against the shorter piece",
         {{0, 0}, {10, 0}, {10, 4}}, {5, 0, 0},
         {{0, 0, false, {}}, {6, 0, true, {6, 4, 4, 3 * Pi / 2, 0}}, {10, 4, false, {}}}},
        {"unknown code", {{0, 0}, {1, 0}}, {9, 0}, {{0, 0, false, {}}, {1, 0, false, {}}}},
    };
    for (const Case& c : cases)
        expectShape(GenerateSlideShape(c.pts, c.codes), c.want, c.what);

    EXPECT_TRUE(GenerateSlideShape({}, {}).empty());
}

TEST(SlideShape, ArcsChainAndEndWhereTheNextPieceStarts)
{
    // Two arcs of code 1 in a row share their middle point; the straight
    // piece after them leaves from the last arc's end.
    const auto got = GenerateSlideShape({{-10, 0}, {-5, -5}, {0, 0}, {5, 5}, {10, 0}, {20, 0}}, {1, 1, 1, 1, 0, 0});
    // Six points give four: the middle points (-5,-5) and (5,5) only define their arcs and do not
    // come out themselves.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].IsArc);
    EXPECT_TRUE(got[1].IsArc);
    EXPECT_EQ(got[1].X, 0);
    EXPECT_FALSE(got[2].IsArc);
    EXPECT_EQ(got[3].X, 20);
    EXPECT_FALSE(got.back().IsArc);
}

SectionLines slipOf(const std::vector<typZAHYOU>& pts, const std::vector<int16_t>& codes)
{
    SectionLines lines;
    lines.ZahyouCount[KindSlip] = static_cast<int16_t>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        lines.Zahyou(static_cast<int>(i), KindSlip) = pts[i];
        lines.SuberimenKeijyou[i] = codes[i];
    }
    return lines;
}

TEST(StblInLines, StraightSlipSurfaceDrawsSolidAndExportsOnePolyline)
{
    StblIn s;
    s.SetSuberimen(slipOf({{0, 10}, {10, 5}, {20, 0}}, {0, 0, 0}));
    std::vector<SlideDrawStep> steps;
    // The return value counts shape points, not input points: the arc test below gets 4 from six.
    ASSERT_EQ(s.DrawSuberimen(steps), 3);
    EXPECT_EQ(s.SuberiSlidePoint.size(), 3u);
    // Three steps for two segments, because the first one has no length.
    ASSERT_EQ(steps.size(), 3u);
    for (const SlideDrawStep& st : steps) {
        EXPECT_EQ(st.kind, SlideDrawStep::Kind::Line);
        EXPECT_EQ(st.PenStyle, 0);
    }
    EXPECT_EQ(steps[0].from, steps[0].to); // places the pen

    CadCollector cad;
    cad.SetLayer("Suberimen");
    EXPECT_EQ(s.ExportSuberimen(cad), 3);
    ASSERT_EQ(cad.entities().size(), 1u);
    EXPECT_EQ(cad.entities()[0].kind, CadCollector::Kind::Polyline);
    EXPECT_EQ(cad.entities()[0].lineType, 3);
    EXPECT_EQ(cad.entities()[0].points.size(), 3u);
    EXPECT_EQ(cad.entities()[0].layer, "Suberimen");
}

TEST(StblInLines, ArcsDrawWithDottedRadiusLinesAndExportWithRadiusLines)
{
    // An arc at the start, a second arc straight after it, then a straight run.
    StblIn s;
    s.SetSuberimen(slipOf({{-10, 0}, {-5, -5}, {0, 0}, {5, 5}, {10, 0}, {20, 0}}, {1, 1, 1, 1, 0, 0}));
    std::vector<SlideDrawStep> steps;
    ASSERT_EQ(s.DrawSuberimen(steps), 4);
    using K = SlideDrawStep::Kind;
    struct Step {
        K kind;
        int16_t style;
    };
    // The centres are (-5,0) and (5,0). The pen goes through the centre before each arc, so an arc
    // takes two line steps and itself: 2 × 3 steps, one line from the last centre to the arc's end
    // and the straight run make 8.
    const Step want[] = {
        {K::Line, 2}, {K::Line, 2}, {K::Arc, 0},  // first arc: pen placed dotted, dotted to the centre
        {K::Line, 0}, {K::Line, 2}, {K::Arc, 0},  // second arc: solid from the centre to its start
        {K::Line, 2},                             // dotted from the centre to the straight run
        {K::Line, 0},
    };
    ASSERT_EQ(steps.size(), std::size(want));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, want[i].kind) << i;
        EXPECT_EQ(steps[i].PenStyle, want[i].style) << i;
    }
    EXPECT_EQ(steps[0].from, (typZAHYOU{-10, 0}));
    EXPECT_EQ(steps[0].to, (typZAHYOU{-10, 0}));

    CadCollector cad;
    s.ExportSuberimen(cad);
    // Per arc: the arc, the radius line to its start, the radius line to its
    // end; then the straight run from the last arc's end.
    using C = CadCollector::Kind;
    // Line type 3 is the surface and 4 its radius lines. Three entities for each of two arcs and
    // one for the run give 7, with the run at index 6.
    const std::pair<C, int16_t> kinds[] = {
        {C::Arc, 3}, {C::Polyline, 4}, {C::Polyline, 4},
        {C::Arc, 3}, {C::Polyline, 4}, {C::Polyline, 4},
        {C::Polyline, 3},
    };
    ASSERT_EQ(cad.entities().size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(cad.entities()[i].kind, kinds[i].first) << i;
        EXPECT_EQ(cad.entities()[i].lineType, kinds[i].second) << i;
    }
    EXPECT_EQ(cad.entities()[6].points.size(), 2u);
    EXPECT_EQ(cad.entities()[6].points[0], (std::array<double, 2>{10, 0}));
}

TEST(StblInPolygons, StrataLinesArePackedAndOutlinesWrittenInDrawingUnits)
{
    SectionLines lines;
    auto set = [&](int kind, std::vector<typZAHYOU> pts) {
        lines.ZahyouCount[kind] = static_cast<int16_t>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i)
            lines.Zahyou(static_cast<int>(i), kind) = pts[i];
    };
    set(KindGround, {{0, 10}, {10, 10}});
    StblIn s;
    const DrawUnits units{0.3, 0.5, 1};

    // One ground point: nothing built, results untouched.
    s.PolygonCnt = 7;
    lines.ZahyouCount[KindGround] = 1;
    EXPECT_EQ(s.MakeTisouPolygons(lines, 0, units), 0);
    EXPECT_EQ(s.PolygonCnt, 7);
    // Only the count was lowered, so the second ground point is still stored.
    lines.ZahyouCount[KindGround] = 2;

    set(3, {{0, 8}, {10, 8}});
    set(4, {{0, 7}});
    set(5, {{0, 6}, {10, 6}});
    set(7, {{0, 4}, {10, 4}});
    // Kind 4 has one point and kind 6 none, so neither is a line; 3, 5 and 7 move up to Tisou 0, 1
    // and 2. Three lines under the ground bound four strata, the last reaching down to Y 0.
    ASSERT_EQ(s.MakeTisouPolygons(lines, 0, units), 4);
    EXPECT_EQ(s.TisouLineCnt, 3);
    EXPECT_EQ(s.Tisou[0][0].Y, 8);
    EXPECT_EQ(s.Tisou[1][0].Y, 6);
    EXPECT_EQ(s.Tisou[2][0].Y, 4);
    EXPECT_EQ(s.FindPolygon(5, 9), 0);
    EXPECT_EQ(s.FindPolygon(5, 5), 2);
    // Consecutive points bound the segments in the strata: an end inside a
    // stratum goes in, an end outside or on an edge does not add a point.
    const auto ys = [&](double y1, double y2) {
        std::vector<double> out;
        for (const auto& p : s.GetCrossPointsByPolygon(5, y1, 5, y2))
            out.push_back(p.Y);
        return out;
    };
    // 11 and -1 lie outside the strata, so only edges come back. In the next call 10 is an edge
    // and appears once, while 5 is inside a stratum and is added. The last segment meets no edge
    // and returns its own ends.
    EXPECT_EQ(ys(11, -1), (std::vector<double>{10, 8, 6, 4, 0}));
    EXPECT_EQ(ys(10, 5), (std::vector<double>{10, 8, 6, 5}));
    EXPECT_EQ(ys(9, 8.5), (std::vector<double>{9, 8.5}));

    // Stratum 1 lies between 10 and 8: X -0.3 or 9.7, Y 9.5 or 7.5, rounded down.
    const QStringList parts = s.PolygonText[0].split(' ');
    // The text ends in a space, so split gives an empty last part: 5 points of 2 numbers plus 1
    // make 11. The loop condition stops short of that part.
    EXPECT_TRUE(s.PolygonText[0].endsWith(' '));
    EXPECT_EQ(parts.size(), 2 * 5 + 1); // a closed ring of four corners
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // -0.3 must give -1; cutting off the decimals would give 0.
        EXPECT_TRUE(parts[i] == "-1" || parts[i] == "9") << parts[i].toStdString();
        EXPECT_TRUE(parts[i + 1] == "9" || parts[i + 1] == "7") << parts[i + 1].toStdString();
    }
    // The inner point is in section coordinates, so its bounds are 8 and 10, not the shifted 7.5
    // and 9.5.
    EXPECT_GT(s.PolygonInnerY[0], 8);
    EXPECT_LT(s.PolygonInnerY[0], 10);
}

} // namespace

} // namespace tervan
