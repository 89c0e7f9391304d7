#include "main/section/scaffolding.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace tervan {

using namespace section;

namespace {

struct FixtureScaffolding {
    SectionLines lines;
    SlopeRanges ranges;
    CadCollector cad;
    AshibaContext ctx;

    FixtureScaffolding(std::vector<typZAHYOU> ground, bool slopeFlag, double w, double h)
    {
        lines.ZahyouCount[KindGround] = static_cast<int16_t>(ground.size());
        for (std::size_t i = 0; i < ground.size(); ++i)
            lines.Zahyou(static_cast<int>(i), KindGround) = ground[i];
        ctx.IsAshiba = true;
        ctx.AshibaHaba = w;
        ctx.AshibaHikou = h;
        ctx.SlopeFlag = slopeFlag;
        ctx.Lines = &lines;
        ctx.Ranges = &ranges;
    }
};

std::vector<typZAHYOU> points(const CDataAshibaItem& item)
{
    std::vector<typZAHYOU> out;
    const CDataPointList& l = *item.AshibaPoints();
    for (int16_t i = 1; i <= l.count(); ++i)
        out.push_back({l.item(i)->PtX, l.item(i)->PtY});
    return out;
}

TEST(Scaffolding, OneRowOnEitherSideOfTheSlopeGivesThePositiveArea)
{
    struct Case {
        const char* what;
        std::vector<typZAHYOU> ground;
        bool slopeFlag;
        typZAHYOU head;
        std::vector<typZAHYOU> outline;
    };
    const Case cases[] = {
        {"rising to the left, floors to the right", {{0, 20}, {20, 0}}, true, {10, 10}, {{12, 8}, {13, 8}, {13, 7}}},
        {"mirrored, floors to the left", {{0, 0}, {20, 20}}, false, {10, 10}, {{8, 8}, {7, 8}, {7, 7}}},
        {"entered the other way round", {{20, 0}, {0, 20}}, true, {10, 10}, {{12, 8}, {13, 8}, {13, 7}}},
        // The vertical lands exactly on a ground point: its area still counts.
        {"outline ending on a ground point", {{0, 20}, {13, 7}, {20, 0}}, true, {10, 10}, {{12, 8}, {13, 8}, {13, 7}}},
    };
    for (const Case& c : cases) {
        FixtureScaffolding f(c.ground, c.slopeFlag, 1, 2);
        AshibaDrawing drawing;
        CDataAshibaList list;
        EXPECT_DOUBLE_EQ(DrawAshibaArea({c.head}, 1, 2.5, true, f.ctx, &drawing, &list), 0.5) << c.what;
        ASSERT_EQ(list.count(), 1) << c.what;
        const auto got = points(*list.item(1));
        ASSERT_EQ(got.size(), c.outline.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].X, c.outline[i].X, 1e-9) << c.what << " " << i;
            EXPECT_NEAR(got[i].Y, c.outline[i].Y, 1e-9) << c.what << " " << i;
        }
        EXPECT_TRUE(drawing.PenSet);
        EXPECT_EQ(drawing.Scale, 2.5);
        EXPECT_EQ(drawing.Lines.size(), 2u) << c.what; // floor and vertical
    }
}

TEST(Scaffolding, UpperVerticalLandsOnTheFloorBelow)
{
    FixtureScaffolding f({{0, 20}, {20, 0}}, true, 6, 2);
    CDataAshibaList list;
    // Top row first, as the engine hands them over.
    EXPECT_DOUBLE_EQ(DrawAshibaArea({{5, 15}, {10, 10}}, 2, 1, true, f.ctx, nullptr, &list), 35.5);
    ASSERT_EQ(list.count(), 2);
    EXPECT_DOUBLE_EQ(list.item(1)->Area, 18); // bottom row: floor to the ground
    const auto top = points(*list.item(2));
    const std::vector<typZAHYOU> want{{7, 13}, {13, 13}, {13, 8}, {12, 8}};
    ASSERT_EQ(top.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(top[i].X, want[i].X, 1e-9);
        EXPECT_NEAR(top[i].Y, want[i].Y, 1e-9);
    }
    EXPECT_DOUBLE_EQ(list.item(2)->Area, 17.5);
}

TEST(Scaffolding, OutlineClosesAlongTheGroundPoints)
{
    // A kink in the ground between the vertical's foot and the floor.
    FixtureScaffolding f({{0, 20}, {12.5, 7.5}, {15, 7.5}, {25, 0}}, true, 4, 2);
    CDataAshibaList list;
    AshibaDrawing drawing;
    const double area = DrawAshibaArea({{10, 10}}, 1, 1, true, f.ctx, &drawing, &list);
    const auto got = points(*list.item(1));
    // P1 (12, 8), P2 (16, 8), C (16, 6.75), then back by (15, 7.5) and (12.5, 7.5).
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[3], (typZAHYOU{15, 7.5}));
    EXPECT_EQ(got[4], (typZAHYOU{12.5, 7.5}));
    EXPECT_DOUBLE_EQ(area, 2.25);
    EXPECT_EQ(drawing.Lines.size(), 4u);
}

TEST(Scaffolding, SingleLineRangesStraightenTheGround)
{
    // The ground bulges out at point 2; range 1..3 is drawn as one straight line.
    for (int16_t lineType : {0, 1}) {
        FixtureScaffolding f({{0, 20}, {10, 12}, {20, 0}}, true, 1, 2);
        f.ranges.NoriIdx(0, 0) = 1;
        f.ranges.NoriIdx(1, 0) = 3;
        f.ranges.NoriLineType[0] = lineType;
        CDataAshibaList list;
        DrawAshibaArea({{10, 12}}, 1, 1, false, f.ctx, nullptr, &list);
        const double x = points(*list.item(1)).front().X;
        if (lineType == 0)
            EXPECT_NEAR(x, 10, 1e-9); // on the chord
        else
            EXPECT_NEAR(x, 20 - 10.0 / 12 * 10, 1e-9); // on the ground piece (10, 12)-(20, 0)
    }
    // End points that are neighbours leave the ground as it is.
    FixtureScaffolding f({{0, 20}, {10, 12}, {20, 0}}, true, 1, 2);
    f.ranges.NoriIdx(0, 0) = 2;
    f.ranges.NoriIdx(1, 0) = 3;
    CDataAshibaList list;
    DrawAshibaArea({{10, 12}}, 1, 1, false, f.ctx, nullptr, &list);
    EXPECT_NEAR(points(*list.item(1)).front().X, 20 - 10.0 / 12 * 10, 1e-9);
}

TEST(Scaffolding, SwitchesAndFailures)
{
    FixtureScaffolding f({{0, 20}, {20, 0}}, true, 1, 2);
    AshibaDrawing drawing;

    // No scaffolding in the estimate: nothing at all, the pen untouched.
    f.ctx.IsAshiba = false;
    EXPECT_EQ(DrawAshibaArea({{10, 10}}, 1, 1, true, f.ctx, &drawing), 0);
    EXPECT_FALSE(drawing.PenSet);
    f.ctx.IsAshiba = true;

    // Not drawn: the same area, no line, no CAD entity, the pen still set.
    f.ctx.Cad = &f.cad;
    EXPECT_EQ(DrawAshibaArea({{10, 10}}, 1, 1, false, f.ctx, &drawing), 0.5);
    EXPECT_TRUE(drawing.PenSet);
    EXPECT_TRUE(drawing.Lines.empty());
    EXPECT_TRUE(f.cad.entities().empty());

    EXPECT_EQ(DrawAshibaArea({}, 0, 1, true, f.ctx), 0);

    // Fewer heads than rows.
    try {
        DrawAshibaArea({{10, 10}}, 2, 1, true, f.ctx);
        FAIL() << "no error raised";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }

    // A floor above the whole ground meets nothing: no outline, no area,
    // and no label for it in the export.
    CDataAshibaList list;
    f.cad.clear();
    EXPECT_EQ(DrawAshibaArea({{10, 100}, {10, 10}}, 2, 1, true, f.ctx, nullptr, &list), 0.5);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(2)->AshibaPoints()->count(), 0);
    ASSERT_EQ(f.cad.entities().size(), 1u);
    EXPECT_EQ(f.cad.entities()[0].kind, CadCollector::Kind::Polyline);
}

TEST(Scaffolding, ExportWritesOutlinesAreaLabelAndWidth)
{
    FixtureScaffolding f({{0, 20}, {20, 0}}, true, 1, 2);
    f.ctx.Cad = &f.cad;
    f.cad.SetLayer("Ashiba");
    ASSERT_EQ(DrawAshibaArea({{10, 10}}, 1, 1, true, f.ctx), 0.5);
    const auto& e = f.cad.entities();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, CadCollector::Kind::Polyline);
    ASSERT_EQ(e[0].points.size(), 4u); // closed
    EXPECT_EQ(e[0].points.front(), e[0].points.back());

    EXPECT_EQ(e[1].kind, CadCollector::Kind::LeaderText);
    EXPECT_EQ(e[1].text, QStringLiteral("足場面積  0.500 (m2)"));
    EXPECT_EQ(e[1].textArgs, (std::array<double, 3>{3, 3, 0}));
    // Floors to the right: the leader rises and runs on to the right.
    const std::vector<std::array<double, 2>> leader{{13, 8}, {14, 9}, {20, 9}};
    EXPECT_EQ(e[1].points, leader);

    EXPECT_EQ(e[2].kind, CadCollector::Kind::LinearDim);
    EXPECT_EQ(e[2].dimension, (std::array<double, 10>{13, 9, 12, 9, 13, 8, 12, 8, 0, 0}));
    EXPECT_EQ(e[2].layer, "Ashiba");
}

TEST(Scaffolding, PolygonAreaFollowsTheDirection)
{
    CDataPointList ccw;
    for (typZAHYOU p : {typZAHYOU{0, 0}, {2, 0}, {2, 1}, {0, 1}}) {
        auto pt = ccw.AddNew();
        pt->PtX = p.X;
        pt->PtY = p.Y;
    }
    EXPECT_DOUBLE_EQ(GetPolygonArea(ccw, true), 2);
    EXPECT_DOUBLE_EQ(GetPolygonArea(ccw, false), -2);
    EXPECT_EQ(ccw.count(), 4); // the ring is closed on a copy
}

} // namespace

} // namespace tervan
