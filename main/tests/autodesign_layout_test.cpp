#include "main/autodesign/anchorlayout.h"

#include "main/section/planegeometry.h"
#include "main/section/sectionmeasure.h"
#include "main/section/stblin.h"

#include "common/vb/vbdigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace tervan {

using namespace autodesign;
using section::typZAHYOU;

namespace {

constexpr double LayoutEps = 1e-9;

// A test-made section: the lines, the stored slope ranges and the generated
// slip surface and anchorage ground, with conditions that keep no room for
// the reaction structure and an insertion margin of 1.0 m along the axis.
struct Section {
    section::SectionLines lines;
    section::SlopeRanges ranges;
    section::StblIn shapes;
    AutoCalcConditions cond;
    int16_t hanType = 6;

    Section()
    {
        cond.AutoNiji.bolNoneHaichi = true;
        cond.AutoYotyouType = 1;
        cond.AutoYotyouDir = 1;
    }

    void setLine(int kind, std::initializer_list<typZAHYOU> pts, std::initializer_list<int16_t> codes = {})
    {
        int i = 0;
        for (const typZAHYOU& p : pts)
            lines.Zahyou(i++, kind) = p;
        lines.ZahyouCount[size_t(kind)] = int16_t(i);
        auto& shape = kind == section::KindSlip ? lines.SuberimenKeijyou : lines.TeityakuKeijyou;
        int j = 0;
        for (int16_t c : codes)
            shape[size_t(j++)] = c;
    }

    // Range n over ground points `lower` and `upper` (1-based), centred, no limit.
    void setRange(int n, int upper, int lower, int16_t lineType = 0)
    {
        ranges.NoriIdx(0, n) = int16_t(upper);
        ranges.NoriIdx(1, n) = int16_t(lower);
        ranges.NoriLineType[size_t(n)] = lineType;
        ranges.NoriHaitiType[size_t(n)] = section::SlopeRanges::MethodCentred;
    }

    // The generated lines, as the window leaves them after drawing.
    void generate()
    {
        std::vector<section::SlideDrawStep> steps;
        shapes.SetSuberimen(lines);
        shapes.DrawSuberimen(steps);
        shapes.SetTeityaku(lines);
        shapes.DrawTeityaku(steps);
    }

    // Every X mirrored, so the slope faces the other way.
    void mirror()
    {
        for (int k : {section::KindGround, section::KindSlip, section::KindAnchorage})
            for (int i = 0; i < lines.ZahyouCount[size_t(k)]; ++i)
                lines.Zahyou(i, k).X = -lines.Zahyou(i, k).X;
    }

    struct Run {
        LayoutState state;
        LayoutOutcome outcome;
        int16_t errNo = 0;
    };

    Run run(int16_t stages, double s, double alpha = 30)
    {
        generate();
        AnchorLayout layout(lines, ranges, shapes, section::IsRightDown(lines), cond, hanType);
        Run r;
        r.outcome = layout.SetAnchorHaichi({stages, 2.0, alpha, s}, r.state, r.errNo);
        return r;
    }
};

// A slope facing -X (the ground rises towards +X, the anchors run towards
// +X): flat ground, a 10 m face from (0, 0) to (6, 8), flat again; a slip
// surface rising 1 in 80 about 3 m down, the anchorage ground at y = -10.
Section straightSlope()
{
    Section s;
    s.setLine(section::KindGround, {{-10, 0}, {0, 0}, {6, 8}, {20, 8}});
    s.setLine(section::KindSlip, {{-20, -3.5}, {60, -2.5}});
    s.setLine(section::KindAnchorage, {{-20, -10}, {80, -10}});
    s.setRange(0, 3, 2);
    return s;
}

// The slip surface's inclination in degrees; the mirrored section reports
// it with the same sign.
const double SlipSlope = std::atan(1.0 / 80) * 180 / section::Pi;

TEST(AnchorLayout, TenMetreRangeTakesSixRowsAndRunsShortWithEight)
{
    for (const bool mirrored : {false, true}) {
        Section sec = straightSlope();
        if (mirrored)
            sec.mirror();
        const Section::Run six = sec.run(6, 2.0);
        ASSERT_EQ(six.state.HaichiCount, 6) << mirrored;
        EXPECT_EQ(six.errNo, 0);
        EXPECT_FALSE(six.outcome.stageCountShort);
        EXPECT_EQ(six.state.HanniAncCount[0], 6);
        EXPECT_EQ(six.state.HanniAncCount[1], -1);
        EXPECT_EQ(six.state.HanniHaichi[0], (typHanniHaichi{0, 0, 10}));
        EXPECT_DOUBLE_EQ(six.state.NoriAngle[0], 53.1);
        EXPECT_DOUBLE_EQ(six.state.ToritukeAngle[0], 90 - (30 + 53.1));
        const double sign = mirrored ? -1 : 1;
        for (int j = 0; j < 6; ++j) {
            // Rows from the lower end every 2 m along the face; the axis at
            // 30° below the horizontal reaches y = -10, then 1 m further.
            const typZAHYOU head = six.state.AncHead[size_t(j)];
            EXPECT_NEAR(head.X, sign * 1.2 * j, 1e-9) << j;
            EXPECT_NEAR(head.Y, 1.6 * j, 1e-9) << j;
            EXPECT_EQ(six.state.AncHeadDraw[size_t(j)], head);
            EXPECT_DOUBLE_EQ(six.state.AncJiyuutyou[size_t(j)], vb::RoundByDigits(2 * (head.Y + 10) + 1, 3)) << j;
            EXPECT_NEAR(six.state.SuberiAngle[size_t(j)], SlipSlope, 1e-12);
        }
        EXPECT_EQ(six.state.SuberiCount, 6);
        EXPECT_NEAR(six.state.SuberiAngleSum, 6 * SlipSlope, 1e-12);
        EXPECT_NEAR(six.state.AncDirection, (mirrored ? 360 - 150 : 330) * section::Pi / 180, LayoutEps);

        const Section::Run eight = sec.run(8, 2.0);
        EXPECT_EQ(eight.state.HaichiCount, 6);
        EXPECT_EQ(eight.errNo, 3);
        EXPECT_TRUE(eight.outcome.stageCountShort);
    }
}

TEST(AnchorLayout, HeadLabelsNumberTheHighestHeadFirst)
{
    Section sec = straightSlope();
    sec.setLine(section::KindGround, {{-10, 0}, {0, 0}, {6, 8}, {10, 8}, {16, 16}, {30, 16}});
    sec.setRange(0, 3, 2);
    sec.setRange(1, 5, 4);
    const Section::Run r = sec.run(4, 10.0);
    ASSERT_EQ(r.state.HaichiCount, 4);
    // Stored in layout order: range 0 from its lower end, then range 1.
    EXPECT_NEAR(r.state.AncHead[0].Y, 0, LayoutEps);
    EXPECT_NEAR(r.state.AncHead[1].Y, 8, LayoutEps);
    EXPECT_NEAR(r.state.AncHead[2].Y, 8, LayoutEps);
    EXPECT_NEAR(r.state.AncHead[3].Y, 16, LayoutEps);
    ASSERT_EQ(r.outcome.labels.size(), 4u);
    const char* texts[] = {" 1", " 2", " 3", " 4"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(r.outcome.labels[i].text, QLatin1String(texts[i]));
    EXPECT_EQ(r.outcome.labels[0].head, r.state.AncHead[3]);
    EXPECT_EQ(r.outcome.labels[3].head, r.state.AncHead[0]);
}

TEST(AnchorLayout, RowCountsPerRange)
{
    // The maximum of a range sends the rest on to the next range; a range
    // shorter than its offset still takes one row.
    Section sec = straightSlope();
    sec.setLine(section::KindGround, {{-10, 0}, {0, 0}, {6, 8}, {10, 8}, {16, 16}, {30, 16}});
    sec.setRange(0, 3, 2);
    sec.setRange(1, 5, 4);
    sec.ranges.NoriMaxAnc[0] = 2;
    Section::Run r = sec.run(3, 2.0);
    EXPECT_EQ(r.errNo, 0);
    EXPECT_EQ(r.state.HanniAncCount[0], 2);
    EXPECT_EQ(r.state.HanniAncCount[1], 1);
    EXPECT_EQ(r.state.HaichiCount, 3);
    EXPECT_DOUBLE_EQ(r.state.HanniHaichi[0].UetanLen, 4.0); // (10 - 2) / 2
    EXPECT_DOUBLE_EQ(r.state.HanniHaichi[1].UetanLen, 5.0);

    Section tiny = straightSlope();
    tiny.setLine(section::KindGround, {{-10, 0}, {0, 0}, {0.6, 0.8}, {20, 0.8}});
    tiny.ranges.NoriHaitiType[0] = section::SlopeRanges::MethodLowerMetres;
    tiny.ranges.NoriPich(0, 2) = 3.0;
    r = tiny.run(2, 2.0);
    EXPECT_EQ(r.state.HanniAncCount[0], 1);
    EXPECT_EQ(r.state.HaichiCount, 1);
    EXPECT_EQ(r.errNo, 3);
    EXPECT_EQ(r.state.HanniHaichi[0], (typHanniHaichi{-2, 3, 1}));

    // A straight range sets that row out beyond its end; along the ground
    // line the pieces run out first, so the row is missing and the stages
    // count as short.
    r = tiny.run(1, 2.0);
    EXPECT_EQ(r.state.HaichiCount, 1);
    EXPECT_EQ(r.errNo, 0);
    tiny.ranges.NoriLineType[0] = 1;
    r = tiny.run(1, 2.0);
    EXPECT_EQ(r.state.HanniAncCount[0], 1);
    EXPECT_EQ(r.state.HaichiCount, 0);
    EXPECT_EQ(r.errNo, 3);
    EXPECT_TRUE(r.outcome.stageCountShort);
}

TEST(AnchorLayout, FreeEndsByMethodAndRangeKind)
{
    // The 10 m face with 3 rows at 2 m leaves 6 m: the offset goes to the end
    // its method names, the rest to the other end. A straight range goes by
    // the heights of its end points, a ground-line range by its labels.
    struct Case {
        int16_t lineType;
        bool labelsSwapped;
        int16_t method;
        double value;
        double uetan, shitatan;
    };
    const Case cases[] = {
        {0, false, 0, 0, 3, 3},     {0, false, 1, 1.0, 1, 5}, {0, false, 2, 1.0, 5, 1},
        {0, false, 3, 0.5, 1, 5},   {0, false, 4, 0.5, 5, 1}, {0, true, 1, 1.0, 5, 1},
        {0, true, 4, 0.5, 1, 5},    {1, false, 1, 1.0, 1, 5}, {1, true, 1, 1.0, 1, 5},
        {1, true, 2, 1.0, 5, 1},
    };
    for (const Case& c : cases) {
        Section sec = straightSlope();
        sec.setRange(0, c.labelsSwapped ? 2 : 3, c.labelsSwapped ? 3 : 2, c.lineType);
        sec.ranges.NoriHaitiType[0] = c.method;
        sec.ranges.NoriPich(0, c.method) = c.value;
        const Section::Run r = sec.run(3, 2.0);
        const std::string what = std::to_string(c.lineType) + (c.labelsSwapped ? " swapped" : "") + " method "
                                 + std::to_string(c.method);
        EXPECT_EQ(r.state.HanniHaichi[0], (typHanniHaichi{c.uetan, c.shitatan, 10})) << what;
        ASSERT_EQ(r.state.HaichiCount, 3) << what;
        // The first row sits at the lower label's free end.
        const typZAHYOU lowerEnd = sec.lines.Zahyou(sec.ranges.NoriIdx(1, 0) - 1, 0);
        EXPECT_NEAR(section::GetDistance(r.state.AncHead[0], lowerEnd), c.shitatan, 1e-9) << what;
    }
}

TEST(AnchorLayout, ExclusionsAndCentredRounding)
{
    // 10 m less 3 m at the lower and 2 m at the upper end leaves 5 m; three
    // rows at 2 m leave 0.5 m at each end.
    Section sec = straightSlope();
    sec.ranges.NoriJyogaiFlg[0] = 1;
    sec.ranges.NoriJyogaiLen(0, 0) = 2;
    sec.ranges.NoriJyogaiLen(1, 0) = 3;
    Section::Run r = sec.run(3, 2.0);
    EXPECT_EQ(r.state.HanniHaichi[0], (typHanniHaichi{0.5, 0.5, 5}));
    ASSERT_EQ(r.state.HaichiCount, 3);
    EXPECT_NEAR(r.state.AncHead[0].X, 0.6 * 3.5, LayoutEps); // 3 m excluded + 0.5 m
    EXPECT_NEAR(r.state.AncHead[2].Y, 0.8 * 7.5, LayoutEps);

    // The lengths are ignored while the switch is off.
    sec.ranges.NoriJyogaiFlg[0] = 0;
    r = sec.run(3, 2.0);
    EXPECT_EQ(r.state.HanniHaichi[0], (typHanniHaichi{3, 3, 10}));
}

TEST(AnchorLayout, GroundLineRangeFollowsItsVertices)
{
    // Two 5 m pieces meeting at (3, 4): the row at 5 m stays on the first
    // piece's end, the next ones carry over onto the second piece.
    Section sec = straightSlope();
    sec.setLine(section::KindGround, {{-10, 0}, {0, 0}, {3, 4}, {7, 7}, {20, 7}});
    sec.setRange(0, 4, 2, 1);
    sec.ranges.NoriHaitiType[0] = section::SlopeRanges::MethodLowerMetres;
    sec.ranges.NoriPich(0, 2) = 1.0;
    const Section::Run r = sec.run(5, 2.0);
    EXPECT_EQ(r.errNo, 0);
    ASSERT_EQ(r.state.HaichiCount, 5);
    const typZAHYOU expected[] = {{0.6, 0.8}, {1.8, 2.4}, {3, 4}, {4.6, 5.2}, {6.2, 6.4}};
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(r.state.AncHead[size_t(j)].X, expected[j].X, 1e-9) << j;
        EXPECT_NEAR(r.state.AncHead[size_t(j)].Y, expected[j].Y, 1e-9) << j;
    }
    EXPECT_EQ(r.state.HanniHaichi[0], (typHanniHaichi{1, 1, 10}));
    EXPECT_DOUBLE_EQ(r.state.NoriAngle[0], 45.0);

    // The lower exclusion cuts into the first piece.
    Section cut = sec;
    cut.ranges.NoriJyogaiFlg[0] = 1;
    cut.ranges.NoriJyogaiLen(1, 0) = 1.5;
    cut.ranges.NoriPich(0, 2) = 0;
    const Section::Run c = cut.run(1, 2.0);
    ASSERT_EQ(c.state.HaichiCount, 1);
    EXPECT_NEAR(c.state.AncHead[0].X, 0.9, 1e-9);
    EXPECT_NEAR(c.state.AncHead[0].Y, 1.2, 1e-9);
}

TEST(AnchorLayout, NearestOfSeveralAnchorageCrossings)
{
    // The axis from (0, 0) at 30° meets this anchorage ground (entered right
    // to left) at x = 34.6, 20 and 13.9; the one nearest the head counts.
    Section sec = straightSlope();
    sec.setLine(section::KindAnchorage, {{60, -20}, {20, -20}, {20, -8}, {-20, -8}});
    sec.ranges.NoriHaitiType[0] = section::SlopeRanges::MethodLowerMetres; // the row on the lower end point
    const Section::Run along = sec.run(1, 2.0);
    ASSERT_EQ(along.state.HaichiCount, 1);
    EXPECT_DOUBLE_EQ(along.state.AncJiyuutyou[0], 17.0); // 8 / sin 30° + 1 m

    // Normal to the anchorage ground the margin goes below it whichever way
    // the line was entered.
    sec.cond.AutoYotyouDir = 0;
    for (const bool reversed : {true, false}) {
        if (!reversed)
            sec.setLine(section::KindAnchorage, {{-20, -8}, {20, -8}, {20, -20}, {60, -20}});
        const Section::Run normal = sec.run(1, 2.0);
        ASSERT_EQ(normal.state.HaichiCount, 1);
        EXPECT_DOUBLE_EQ(normal.state.AncJiyuutyou[0], 18.0) << reversed; // 9 / sin 30°
    }
}

TEST(AnchorLayout, ArcSlipSurfaceAndAnchorage)
{
    // Slip circle round (10, 20) with radius 25, anchorage circle radius 35,
    // each given as three points with the arc code; the margin normal to the
    // anchorage ground widens its radius by 1 m.
    Section sec;
    sec.cond = straightSlope().cond;
    sec.cond.AutoYotyouDir = 0;
    sec.setLine(section::KindGround, {{-20, 10}, {0, 10}, {5, 15}, {30, 15}});
    sec.setLine(section::KindSlip, {{-15, 20}, {10, -5}, {35, 20}}, {1, 0, 0});
    sec.setLine(section::KindAnchorage, {{-25, 20}, {10, -15}, {45, 20}}, {1, 0, 0});
    sec.setRange(0, 3, 2);
    sec.ranges.NoriHaitiType[0] = section::SlopeRanges::MethodLowerMetres; // the row on the lower end point
    const Section::Run r = sec.run(1, 2.0);
    ASSERT_EQ(r.errNo, 0);
    ASSERT_EQ(r.state.HaichiCount, 1);
    const typZAHYOU head = r.state.AncHead[0];
    ASSERT_EQ(head, (typZAHYOU{0, 10}));

    // Distance along the axis from the head to the circle of radius R.
    const double ux = std::cos(section::Pi / 6), uy = -std::sin(section::Pi / 6);
    auto reach = [&](double R) {
        const double px = head.X - 10, py = head.Y - 20;
        const double b = px * ux + py * uy;
        return -b + std::sqrt(b * b - (px * px + py * py - R * R));
    };
    const typZAHYOU slip = r.state.SuberiPoint[0];
    EXPECT_NEAR(slip.X, head.X + reach(25) * ux, 1e-9);
    EXPECT_NEAR(slip.Y, head.Y + reach(25) * uy, 1e-9);
    // The slip inclination is the tangent's at the crossing.
    EXPECT_NEAR(r.state.SuberiAngle[0], std::atan(-(slip.X - 10) / (slip.Y - 20)) * 180 / section::Pi, 1e-9);
    EXPECT_DOUBLE_EQ(r.state.AncJiyuutyou[0], vb::RoundByDigits(reach(36), 3));
}

TEST(AnchorLayout, AnchorsThatMissTheSectionAreLeftOut)
{
    // A slip surface that ends under the second row: that row is left out
    // with code 4. An anchorage ground that ends early: the slip crossing is
    // kept, the row is not.
    Section shortSlip = straightSlope();
    shortSlip.setLine(section::KindSlip, {{-20, -3}, {7, -3}});
    Section::Run r = shortSlip.run(2, 10.0);
    EXPECT_EQ(r.errNo, 4);
    EXPECT_EQ(r.state.HaichiCount, 1);
    EXPECT_EQ(r.state.SuberiCount, 1);
    EXPECT_TRUE(r.outcome.stageCountShort);

    Section shortAnchorage = straightSlope();
    shortAnchorage.setLine(section::KindAnchorage, {{-20, -10}, {18, -10}});
    r = shortAnchorage.run(2, 10.0);
    EXPECT_EQ(r.errNo, 4);
    EXPECT_EQ(r.state.HaichiCount, 1);
    EXPECT_EQ(r.state.SuberiCount, 2);

    Section noSlip = straightSlope();
    noSlip.setLine(section::KindSlip, {});
    r = noSlip.run(2, 10.0);
    EXPECT_EQ(r.errNo, 4);
    EXPECT_EQ(r.state.HaichiCount, 0);

    // A range whose end point is not on the ground line.
    Section offGround = straightSlope();
    offGround.setRange(0, 9, 2);
    r = offGround.run(2, 10.0);
    EXPECT_EQ(r.state.HaichiCount, 0);
    EXPECT_EQ(r.state.HanniAncCount[0], -1);
    EXPECT_EQ(r.errNo, 3); // the stages then find no room either
}

TEST(AnchorLayout, NeverMoreRowsThanTheStateHolds)
{
    Section sec = straightSlope();
    sec.setLine(section::KindGround, {{-10, 0}, {0, 0}, {60, 80}, {90, 80}});
    sec.setLine(section::KindSlip, {{-20, -3}, {300, -3}});
    sec.setLine(section::KindAnchorage, {{-20, -10}, {300, -10}});
    const Section::Run r = sec.run(120, 0.5);
    EXPECT_EQ(r.state.HaichiCount, kRowSlots);
    EXPECT_EQ(r.state.HanniAncCount[0], kRowSlots);
    EXPECT_EQ(r.errNo, 3);
    EXPECT_TRUE(r.outcome.stageCountShort);
}

TEST(AnchorLayout, AttachmentAngleLimit)
{
    // δ of the 53.1° face at 30° is 6.9°.
    struct Case {
        bool on;
        double limit;
        int16_t errNo;
    };
    const Case cases[] = {
        {true, 5, 7}, {true, 6.9, 0}, {true, 10, 0}, {false, 5, 0}, {true, vb::UnsetDouble, 0},
    };
    for (const Case& c : cases) {
        Section sec = straightSlope();
        sec.cond.AutoToritukeLimit = c.on;
        sec.cond.AutoToritukekaku = c.limit;
        const Section::Run r = sec.run(2, 2.0);
        EXPECT_EQ(r.errNo, c.errNo) << c.on << " " << c.limit;
        EXPECT_EQ(r.state.HaichiCount, 2) << "the range is laid out all the same";
    }

    // A range reached with no stages left is not checked.
    Section sec = straightSlope();
    sec.setLine(section::KindGround, {{-10, 0}, {0, 0}, {6, 8}, {10, 8}, {11, 16}, {30, 16}});
    sec.setRange(1, 5, 4);
    sec.cond.AutoToritukeLimit = true;
    sec.cond.AutoToritukekaku = 10;
    EXPECT_EQ(sec.run(2, 2.0).errNo, 0);
    EXPECT_EQ(sec.run(7, 2.0).errNo, 7);
}

TEST(AnchorLayout, MirroredInclinationRoundsHalvesToEven)
{
    EXPECT_EQ(MirrorAngle(22.5), 158);
    EXPECT_EQ(MirrorAngle(157.5), 22);
    EXPECT_EQ(MirrorAngle(30.4), 150);
    EXPECT_TRUE(IsOdd(3));
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_FALSE(IsOdd(0));

    Section sec = straightSlope();
    sec.mirror();
    const Section::Run r = sec.run(1, 2.0, 22.5);
    ASSERT_EQ(r.state.HaichiCount, 1);
    EXPECT_NEAR(r.state.AncDirection, (360 - 158) * section::Pi / 180, LayoutEps);
}

TEST(AnchorLayout, ReactionStructureMarginByKind)
{
    struct Case {
        int16_t hanType;
        void (*setup)(AutoCalcConditions&);
        int16_t method;
        double offset;
        double margin;
    };
    auto frames = [](AutoCalcConditions& c) {
        c.AutoNoriwaku.intUeType = 0;
        c.AutoNoriwaku.dblUeFix = 0.25;
        c.AutoNoriwaku.intSitaType = 0;
        c.AutoNoriwaku.dblSitaFix = 0.75;
    };
    auto framesCut = [](AutoCalcConditions& c) {
        c.AutoNoriwaku.intHaridashiCut = 1;
        c.AutoNoriwaku.dblMinHaridashi = 0.5;
    };
    auto slabLinked = [](AutoCalcConditions& c) {
        c.AutoRenzoku.dblUeRatio = 0.5;
        c.AutoRenzoku.dblSitaRatio = 0.25;
    };
    auto blockLengths = [](AutoCalcConditions& c) {
        c.AutoHeiban.intHaitiType = 0;
        c.AutoHeiban.intTateType = 0;
        c.AutoHeiban.dblTateFix = 1.2;
    };
    auto blockGaps = [](AutoCalcConditions& c) { c.AutoHeiban.dblTateAkiRatio = 0.5; };
    auto blockSmallest = [](AutoCalcConditions& c) { c.AutoJyuji.intHaitiType = 2; };
    auto crossGaps = [](AutoCalcConditions& c) {
        c.AutoJyuji.intTateAkiType = 0;
        c.AutoJyuji.dblTateAkiFix = 0.4;
    };
    auto none = [](AutoCalcConditions&) {};
    auto nijiGap = [](AutoCalcConditions& c) {
        c.AutoNiji.intHaitiType = 2;
        c.AutoNiji.intTateAkiType = 0;
        c.AutoNiji.dblTateAkiFix = 0.5;
    };
    auto ignore = [](AutoCalcConditions& c) { c.AutoNiji.bolNoneHaichi = true; };
    // s = 2 throughout.
    const Case cases[] = {
        {1, frames, 0, 0, 1.0},      {2, frames, 1, 1, 0.75},    {1, frames, 4, 1, 0.25},
        {1, framesCut, 0, 0, 0.5},   {5, slabLinked, 0, 0, 1.5}, {5, slabLinked, 3, 1, 0.5},
        {3, blockLengths, 0, 0, 1.2}, {3, blockLengths, 2, 1, 0.6}, {3, blockGaps, 0, 0, 1.0},
        {4, blockSmallest, 2, 0.4, 0.4}, {4, blockSmallest, 0, 0, 0}, {4, crossGaps, 1, 1, 0.8},
        {6, none, 0, 0, 2.0},        {7, none, 1, 3, 1.0},       {21, none, 2, 0.5, 0.5},
        {9, nijiGap, 0, 0, 1.5},     {9, nijiGap, 4, 1, 0.75},   {6, ignore, 0, 0, 0},
        {12, ignore, 1, 3, 0},
    };
    for (const Case& c : cases) {
        Section sec = straightSlope();
        sec.cond = AutoCalcConditions();
        c.setup(sec.cond);
        sec.hanType = c.hanType;
        sec.ranges.NoriHaitiType[0] = c.method;
        const AnchorLayout layout(sec.lines, sec.ranges, sec.shapes, false, sec.cond, sec.hanType);
        EXPECT_NEAR(layout.GetHanryokuMargin(0, c.offset, 2.0), c.margin, 1e-6)
            << "kind " << c.hanType << " method " << c.method;
    }

    // The margin comes off the usable length: 10 m less 1 m at both ends
    // holds five rows at 2 m.
    Section sec = straightSlope();
    sec.cond = AutoCalcConditions();
    frames(sec.cond);
    sec.hanType = 1;
    EXPECT_EQ(sec.run(6, 2.0).state.HanniAncCount[0], 5);
}

} // namespace

} // namespace tervan
