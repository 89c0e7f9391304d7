// The per-row arrays the cost glue reads, filled from the result store: free
// lengths, drilled lengths with the head offset as the thickness column, and
// one frame step per range in use, taken from that range's own record also
// when a range between is left out.

#include "main/autodesign/autoresultstore.h"
#include "main/autodesign/patterndata.h"

#include <gtest/gtest.h>

using namespace tervan::autodesign;

namespace {

// An installation-range record whose every member the frame step reads holds
// a value of its own, offset by base.
typSettiHanni rangeRecord(double base)
{
    typSettiHanni t;
    t.YokoSpan = int16_t(base + 1);
    t.HanLen1 = base + 0.1;
    t.HanLen2 = base + 0.2;
    t.HanB = float(base + 300);
    t.HanH = float(base + 250);
    t.BarCnt = int16_t(base + 6);
    t.HanKankaku = {0, base + 2.5, base + 2.0};
    t.RestLen = base + 12.5;
    t.YokoLen1 = base + 0.3;
    t.YokoLen2 = base + 0.4;
    t.NijiKekka.HanIndex = int16_t(base + 7);
    t.NijiKekka.HanSize = {0, float(base + 1.2), float(base + 1.4)};
    t.NijiKekka.HanTan = float(base + 0.15);
    t.NijiKekka.HanArea = float(base + 2.25);
    t.NijiKekka.FrameW = float(base + 0.5);
    t.NijiKekka.NijiType = 3;
    t.KoalaUnpanValue = float(base + 8);
    t.KoalaKoubaiValue = float(base + 9);
    t.KoalaDoshitu = int16_t(base + 2);
    t.KoalaLen = float(base + 46);
    return t;
}

} // namespace

TEST(PatternData, FrameStepsAreTheRangesInUseEachFromItsOwnRecord)
{
    AutoResultStore s;
    s.AutoKekkaNum = 2;
    s.AutoJiyuutyou.assign(3, {});
    s.AutoSakukou.assign(3, {});
    s.AutoHanniKekka.assign(3, {});
    // Row 0: ranges 0 and 2 received rows; range 1 (usable length 0) did not
    // and holds a stale record that must not be read.
    s.AutoHanniAncCount[0] = {3, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1};
    s.AutoHanniKekka[0][0] = rangeRecord(0);
    s.AutoHanniKekka[0][1] = rangeRecord(100);
    s.AutoHanniKekka[0][2] = rangeRecord(20);
    // Row 1: no range in use (an anchor error before the layout).
    s.AutoHanniAncCount[1].fill(-1);
    s.AutoJiyuutyou[0][0] = 7.5;
    s.AutoJiyuutyou[0][4] = 9.25;
    s.AutoSakukou[0].SakukouLen[1][1] = 1.234;
    s.AutoSakukou[0].SakukouLen[1][10] = 4.5;
    s.AutoSakukou[0].SakukouLen[1][0] = 99; // soil code 0 is not a class
    s.AutoSakukou[0].HeadHeight[1] = 0.35;

    PatternData d;
    d.resize(5);
    fillPatternData(s, d);

    ASSERT_EQ(d.gPatternFrameSteps.size(), 2u);
    EXPECT_TRUE(d.holds(2));
    EXPECT_FALSE(d.holds(3));
    EXPECT_EQ(d.gPatternFreeLen[0][0], 7.5);
    EXPECT_EQ(d.gPatternFreeLen[0][4], 9.25);
    EXPECT_EQ(d.gPatternDigTable[0][1][1], 1.234);
    EXPECT_EQ(d.gPatternDigTable[0][1][10], 4.5);
    EXPECT_EQ(d.gPatternDigTable[0][1][0], 0);
    EXPECT_EQ(d.gPatternDigTable[0][1][11], 0.35);

    EXPECT_EQ(d.gPatternFrameRows[0], (PatternFrameRows{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const PatternFrameSteps& steps = d.gPatternFrameSteps[0];
    EXPECT_EQ(steps[0].StepCount, 2);
    EXPECT_EQ(steps[2], PatternFrameStep{});

    // The correspondence, member by member, for both steps.
    struct Member {
        const char* name;
        double got0, got1, base;
    };
    const PatternFrameStep& a = steps[0];
    const PatternFrameStep& b = steps[1];
    const Member members[] = {
        {"ColSpanNum <- YokoSpan", double(a.ColSpanNum), double(b.ColSpanNum), 1},
        {"TopHari1 <- HanLen1", a.TopHari1, b.TopHari1, 0.1},
        {"BtmHari1 <- HanLen2", a.BtmHari1, b.BtmHari1, 0.2},
        {"Width <- HanB", a.Width, b.Width, 300},
        {"Height <- HanH", a.Height, b.Height, 250},
        {"GRASPTekkin <- BarCnt", double(a.GRASPTekkin), double(b.GRASPTekkin), 6},
        {"SpanL1 <- HanKankaku(1)", a.SpanL1, b.SpanL1, 2.5},
        {"SpanL2 <- HanKankaku(2)", a.SpanL2, b.SpanL2, 2.0},
        {"Area <- RestLen", a.Area, b.Area, 12.5},
        {"TopHari2 <- YokoLen1", a.TopHari2, b.TopHari2, 0.3},
        {"BtmHari2 <- YokoLen2", a.BtmHari2, b.BtmHari2, 0.4},
        {"ProductIndex <- HanIndex", double(a.ProductIndex), double(b.ProductIndex), 7},
        {"Vert <- HanSize(1)", a.Vert, b.Vert, 1.2},
        {"Horz <- HanSize(2)", a.Horz, b.Horz, 1.4},
        {"TanbuAtu <- HanTan", a.TanbuAtu, b.TanbuAtu, 0.15},
        {"SheetMenseki <- HanArea", a.SheetMenseki, b.SheetMenseki, 2.25},
        {"PlateW <- FrameW", a.PlateW, b.PlateW, 0.5},
        {"KoalaUnpan <- KoalaUnpanValue", a.KoalaUnpan, b.KoalaUnpan, 8},
        {"KoalaKoubai <- KoalaKoubaiValue", a.KoalaKoubai, b.KoalaKoubai, 9},
        {"KoalaDoshitu", double(a.KoalaDoshitu), double(b.KoalaDoshitu), 2},
        {"KoalaKimenMenseki <- KoalaLen", a.KoalaKimenMenseki, b.KoalaKimenMenseki, 46},
    };
    for (const Member& m : members) {
        EXPECT_NEAR(m.got0, m.base, 1e-5) << m.name << " (range 0)";
        EXPECT_NEAR(m.got1, m.base + 20, 1e-4) << m.name << " (range 2, the second step)";
    }
    for (const PatternFrameStep& step : {a, b}) {
        EXPECT_EQ(step.NoStandard, 0);
        EXPECT_EQ(step.JointDevo, 0) << "not the product's joint type";
    }

    EXPECT_EQ(d.gPatternFrameRows[1], PatternFrameRows{});
    EXPECT_EQ(d.gPatternFrameSteps[1][0].StepCount, 0);
}

TEST(PatternData, RangesInUseSkipRangesWithoutRows)
{
    EXPECT_EQ(rangesInUse({-1, 4, -1, -1, 0, 2, -1, -1, -1, -1, -1}), (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(rangesInUse({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}).empty());
}
