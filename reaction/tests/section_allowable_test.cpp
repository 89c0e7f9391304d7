// Section-design inputs, the bar arrangement check and the allowable-stress
// design: single bars with and without stirrups, the first passing choice,
// double bars, count limits, and one design in both unit systems.

#include <gtest/gtest.h>

#include <functional>

#include "common/vb/vberror.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/chaninf.h"
#include "reaction/section/danmeninput.h"
#include "section_fixture.h"
#include "testsupport/vberrorof.h"

namespace kovo {

using namespace sectiontest;
using section::typTekkinKouho;

using testsupport::errorOf;

namespace {

// A cast-in-place frame designed by allowable stresses: b 300, h 300,
// d 230 mm, bars placed over 200 mm beside a 60 mm box-out, D10 to D16.
// SI allowable stresses sigma_ca 6, tau_ca 0.39, tau_oa 1.2, sigma_sa 180.
void frameSI(DesignBench& t, float M, float S)
{
    typHanInf& r = t.rec;
    r.Type_Han = 0;
    r.WakuCalcType = 1;
    r.Type_Danmen = 0;
    r.Buntan = 0;
    r.Type_Haikin = 0;
    r.Type_SendanOuryoku = 0;
    r.Type_Sendan = 0;
    r.Type_CalcHaitiLen = 0;
    r.DanmenKeijou(1, 1) = 300;
    r.DanmenKeijou(1, 2) = 300;
    r.DanmenKeijou(1, 3) = 230;
    r.DanmenKeijou(1, 4) = 50;
    r.HaitiLenKeijyou(1, 1) = 200;
    r.Kyoyou[1] = 18;
    r.Kyoyou[2] = 6;
    r.Kyoyou[3] = 0.39f;
    r.Kyoyou[4] = 0.9f;
    r.Kyoyou[5] = 1.2f;
    r.Kyoyou[6] = 180;
    r.Mmax[1] = M;
    r.Mmax[2] = M * 0.8f;
    r.Smax[1] = S;
    r.Smax[2] = S * 0.75f;
    t.ancNukikei = 60;
    t.common->SuiheiAki = 25;
    t.common->MinKaburi = 40;
    t.common->StirrupMarume = 25;
    t.range->IndexMin = 1;
    t.range->IndexMax = 3;
    t.stirrup->IsSelect = true;
    t.stirrup->IndexTekkin = 1;
    t.stirrup->num = 2;
    t.stirrup->MinLen = 100;
    t.stirrup->MaxLen = 300;
}

// The same frame in gravitational units (tf, tf.m, kgf/cm2).
void frameGravitational(DesignBench& t, float M, float S)
{
    frameSI(t, M, S);
    t.unitFlag = 0;
    t.rec.Kyoyou[2] = 60;
    t.rec.Kyoyou[3] = 3.9f;
    t.rec.Kyoyou[5] = 12;
    t.rec.Kyoyou[6] = 1800;
}

TEST(SectionAllowable, PrepareConvertsSizesSharesOneSectionAndTakesAllowables)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 20);
    t.rec.Mmax[2] = 10; // a tie gives the horizontal beam's value
    t.rec.DanmenKeijou(2, 1) = 999;
    t.rec.DanmenKeijou(1, 4) = vb::UnsetSingle;
    auto env = t.env();
    mSubHanryoku::PrepareDanmenInput(env);
    const auto& in = t.vars.inputs;
    EXPECT_EQ(in.Design_b[0], 300.0f);
    EXPECT_EQ(in.Design_b[1], 300.0f); // one section: vertical copied over horizontal
    EXPECT_EQ(in.Design_d2[0], 0.0f);  // unset gives 0
    EXPECT_EQ(in.DesignMmax, 10.0f);
    EXPECT_EQ(in.Sigmaca, 6.0f);
    EXPECT_EQ(in.Tauoa, 1.2f);
    EXPECT_EQ(in.Sigmasa, 180.0f);

    t.rec.Buntan = 2;
    t.unitFlag = 0;
    auto env2 = t.env();
    mSubHanryoku::PrepareDanmenInput(env2);
    EXPECT_EQ(t.vars.inputs.Design_b[0], 99.9f); // horizontal copied over vertical, in cm
    EXPECT_EQ(t.vars.inputs.Design_h[1], 0.0f);
}

TEST(SectionAllowable, CheckHaitiByKind)
{
    struct Case { int16_t kind; float W, b; int16_t n; bool fits; };
    const Case cases[] = {
        {0, 200, 280, 4, true},   // 2 x 40 + 200 = 280 <= 280
        {0, 200.5f, 280, 4, false},
        {2, 0, 300, 4, true},     // 300 - ((25 + 12.7) x 2 + 25.4 + 60) = 139.2
        {2, 0, 160, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(basCalc::CheckHaiti(40, 0, 230, 12.7f, 300, c.b, c.W, c.kind, c.n, 25, 60), c.fits)
            << c.kind << " " << c.b;
    EXPECT_TRUE(basCalc::CheckHaiti(40, 0, 253.65f, 12.7f, 300, 300, 0, 0, 2, 25, 0));
    EXPECT_FALSE(basCalc::CheckHaiti(40, 0, 253.66f, 12.7f, 300, 300, 0, 0, 2, 25, 0));
}

TEST(SectionAllowable, SingleBarsWithoutStirrups)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 20);
    auto env = t.env();
    basCalc::DesignDanmen(env);

    const typTekkinKouho& d13 = t.vars.TekkinKouho.at(0, 2);
    EXPECT_EQ(d13.nMax, 5);
    EXPECT_EQ(d13.n, 4); // 2 bars overstress the steel (189.4 > 180)
    EXPECT_FLOAT_EQ(d13.TekkinAs, 506.8f);
    EXPECT_FLOAT_EQ(d13.p2, 0.0073f);
    EXPECT_FLOAT_EQ(d13.k, 0.371f);
    EXPECT_FLOAT_EQ(d13.j, 0.876f);
    EXPECT_FLOAT_EQ(d13.Sigmas, 98.0f);
    EXPECT_FLOAT_EQ(d13.Sigmac, 3.86f);
    EXPECT_FLOAT_EQ(d13.Tauc, 0.29f);
    EXPECT_FLOAT_EQ(d13.Tau0, 0.621f);
    EXPECT_FALSE(d13.NeedStirrup);
    EXPECT_EQ(d13.StirrupIndex, 0);
    EXPECT_TRUE(d13.IsHaiti);
    EXPECT_FLOAT_EQ(d13.la, 477.0f); // 180 x 12.7 / (4 x 1.2) = 476.25 -> up

    // The horizontal beam shares the one section: not designed again.
    EXPECT_EQ(t.vars.TekkinKouho.at(1, 2).TekkinIndex, 0);

    const auto& a = t.vars.autoResult;
    EXPECT_TRUE(a.AutoHanOK);
    EXPECT_EQ(a.AutoBars, QStringLiteral("D10"));
    EXPECT_EQ(a.AutoBarCnt, 4);
    EXPECT_TRUE(a.AutoStirrup.isEmpty());
    EXPECT_EQ(a.AutoStirrupSpc, 0);
}

TEST(SectionAllowable, SingleBarsWithStirrups)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 40);
    auto env = t.env();
    basCalc::DesignDanmen(env);

    const typTekkinKouho& d13 = t.vars.TekkinKouho.at(0, 2);
    EXPECT_EQ(d13.n, 4);
    EXPECT_TRUE(d13.NeedStirrup);
    EXPECT_FALSE(d13.OutStirrup);
    EXPECT_FLOAT_EQ(d13.Tau0, 0.621f); // halved when stirrups are needed
    EXPECT_FLOAT_EQ(d13.Sc, 11787.0f);
    EXPECT_FLOAT_EQ(d13.Ss, 28213.0f);
    EXPECT_EQ(d13.StirrupIndex, 1);
    EXPECT_FLOAT_EQ(d13.sCalc, 183.0f);
    EXPECT_FLOAT_EQ(d13.s, 175.0f); // down to a multiple of 25
    EXPECT_FLOAT_EQ(d13.StirrupAsReq, 136.14f);
    EXPECT_EQ(d13.nw, 2);
    EXPECT_FLOAT_EQ(d13.StirrupAs, 142.66f);

    const auto& a = t.vars.autoResult;
    EXPECT_TRUE(a.AutoHanOK);
    EXPECT_EQ(a.AutoBars, QStringLiteral("D10"));
    EXPECT_EQ(a.AutoBarCnt, 4);
    EXPECT_EQ(a.AutoStirrup, QStringLiteral("D10"));
    EXPECT_EQ(a.AutoStirrupSpc, 175);

    // Spacing capped at MaxLen before the rounding: 183 -> 150 -> 150.
    DesignBench capped;
    frameSI(capped, 10, 40);
    capped.stirrup->MaxLen = 160;
    auto env2 = capped.env();
    basCalc::DesignDanmen(env2);
    EXPECT_FLOAT_EQ(capped.vars.TekkinKouho.at(0, 2).s, 150.0f);
    // Stirrups needed but not allowed: every count fails, the row keeps the last.
    DesignBench none;
    frameSI(none, 10, 40);
    none.stirrup->IsSelect = false;
    auto env3 = none.env();
    basCalc::DesignDanmen(env3);
    const typTekkinKouho& r = none.vars.TekkinKouho.at(0, 2);
    EXPECT_TRUE(r.OutStirrup && r.NeedStirrup);
    EXPECT_EQ(r.n, 4);
    EXPECT_FALSE(none.vars.autoResult.AutoHanOK);
}

TEST(SectionAllowable, CountLimitsAndTheEmptyCountSearch)
{
    BarTableScope bars;
    {
        DesignBench t;
        frameSI(t, 10, 20);
        t.range->MaxNum = 2;
        auto env = t.env();
        basCalc::DesignDanmen(env);
        const typTekkinKouho& d13 = t.vars.TekkinKouho.at(0, 2);
        EXPECT_EQ(d13.nMax, 5); // still the number that fits
        EXPECT_EQ(d13.n, 2);
        EXPECT_TRUE(d13.OutSigmas);
    }
    {
        // A limit below the count step leaves no count to try: the rows fail
        // and nothing is handed on as a design.
        DesignBench t;
        frameSI(t, 10, 20);
        t.range->MaxNum = 1;
        auto env = t.env();
        basCalc::DesignDanmen(env);
        for (int16_t i = 1; i <= 3; ++i) {
            const typTekkinKouho& r = t.vars.TekkinKouho.at(0, i);
            EXPECT_EQ(r.n, 0);
            EXPECT_TRUE(r.OutSigmas && r.OutSigmac && r.OutTau0 && r.NeedStirrup && r.OutStirrup);
            auto env2 = t.env();
            EXPECT_FALSE(basCalc::CalcTanTekkin(env2, 0, i, 0, 300, 230, 300));
        }
        EXPECT_FALSE(t.vars.autoResult.AutoHanOK);
        EXPECT_EQ(t.vars.autoResult.AutoBarCnt, 0);
        EXPECT_TRUE(t.vars.autoResult.AutoBars.isEmpty());
    }
    {
        // Too narrow for two bars: nMax below 2.
        DesignBench t;
        frameSI(t, 10, 20);
        t.rec.HaitiLenKeijyou(1, 1) = 90;
        auto env = t.env();
        basCalc::DesignDanmen(env);
        const typTekkinKouho& r = t.vars.TekkinKouho.at(0, 3);
        EXPECT_EQ(r.nMax, 1);
        EXPECT_EQ(r.n, 0);
        EXPECT_TRUE(r.OutSigmas);
    }
}

TEST(SectionAllowable, SizesTriedByRangeUseFlagAndWidth)
{
    BarTableScope bars;
    bars.table.row(2).IsUse = false;
    DesignBench t;
    frameSI(t, 10, 20);
    t.range->IndexMin = vb::UnsetInteger; // every size up to IndexMax
    auto env = t.env();
    basCalc::DesignDanmen(env);
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 1).TekkinIndex, 1);
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 2).TekkinIndex, 0); // unusable size skipped
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 3).TekkinIndex, 3);
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 4).TekkinIndex, 0);

    DesignBench noMax;
    frameSI(noMax, 10, 20);
    noMax.range->IndexMax = vb::UnsetInteger;
    auto env2 = noMax.env();
    basCalc::DesignDanmen(env2);
    EXPECT_EQ(noMax.vars.TekkinKouho.at(0, 1).TekkinIndex, 0);

    // Two sections, horizontal beam only, its width 0: nothing designed.
    DesignBench zero;
    frameSI(zero, 10, 20);
    zero.rec.Type_Danmen = 1;
    zero.rec.Buntan = 2;
    auto env3 = zero.env();
    basCalc::DesignDanmen(env3);
    EXPECT_EQ(zero.vars.TekkinKouho.at(1, 1).TekkinIndex, 1);
    EXPECT_EQ(zero.vars.TekkinKouho.at(1, 1).n, 0);
    EXPECT_EQ(zero.vars.TekkinKouho.at(1, 1).nMax, 0);
    EXPECT_EQ(zero.vars.TekkinKouho.at(0, 1).TekkinIndex, 0);
}

TEST(SectionAllowable, CountChosenOnTheResultFormIsCheckedAlone)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 20);
    auto env = t.env();
    mSubHanryoku::PrepareDanmenInput(env);
    typTekkinKouho& r = t.vars.TekkinKouho.at(0, 2);
    r.TekkinIndex = 2;
    r.n = 2;
    EXPECT_FALSE(basCalc::CalcTanTekkin(env, 0, 2, 0, 300, 230, 300));
    EXPECT_EQ(r.n, 2);
    EXPECT_FALSE(r.IsHaiti); // the negated result of the whole check
    r.n = 6; // above nMax: checked all the same (a frame's width test ignores the count)
    EXPECT_TRUE(basCalc::CalcTanTekkin(env, 0, 2, 0, 300, 230, 300));
    EXPECT_EQ(r.nMax, 5);

    t.rec.Type_Han = 2; // a flat block places the count across b: 8 bars do not fit
    r.n = 8;
    EXPECT_FALSE(basCalc::CalcTanTekkin(env, 0, 2, 0, 300, 230, 300));
    EXPECT_EQ(r.n, 8); // step 0: the count stays
    EXPECT_FALSE(r.IsHaiti);
}

TEST(SectionAllowable, FlatBlockPlacesTwoGroupsAcrossTheBeamWidth)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 20);
    t.rec.Type_Han = 2;
    auto env = t.env();
    basCalc::DesignDanmen(env);
    // W = b = 300: Int(2 x ((120 - 12.7) / 37.7 + 1)) = 7; counts 2, 4, 6.
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 2).nMax, 7);
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 2).n, 4);
    EXPECT_TRUE(t.vars.autoResult.AutoHanOK);
}

TEST(SectionAllowable, DoubleBars)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 20);
    t.rec.Type_Haikin = 1;
    t.rec.TekkinHi = 1.0f;
    auto env = t.env();
    basCalc::DesignDanmen(env);
    const typTekkinKouho& d13 = t.vars.TekkinKouho.at(0, 2);
    EXPECT_EQ(d13.n, 4);
    EXPECT_EQ(d13.nComp, 4);
    EXPECT_FLOAT_EQ(d13.TekkinAs2, 506.8f);
    EXPECT_FLOAT_EQ(d13.k, 0.342f);
    EXPECT_FLOAT_EQ(d13.x, 78.7f);
    EXPECT_FLOAT_EQ(d13.Sigmac, 3.45f);
    EXPECT_FLOAT_EQ(d13.Sigmas, 99.6f);
    EXPECT_FLOAT_EQ(d13.Sigmas2, 18.86f);
    EXPECT_FALSE(t.vars.autoResult.AutoHanOK); // double bars write no first passing choice

    auto env2 = t.env();
    EXPECT_TRUE(basCalc::CalcFukuTekkin(env2, 0, 2, 0, 300, 230, 50, 300));

    DesignBench narrow; // no tension count can be placed: no design
    frameSI(narrow, 10, 20);
    narrow.rec.Type_Haikin = 1;
    narrow.rec.TekkinHi = 1.0f;
    narrow.common->MinKaburi = 60; // 2 x 60 + 200 > 300
    auto env3 = narrow.env();
    mSubHanryoku::PrepareDanmenInput(env3);
    narrow.vars.TekkinKouho.at(0, 2).TekkinIndex = 2;
    narrow.vars.TekkinKouho.at(0, 2).TekkinIndex2 = 2;
    EXPECT_FALSE(basCalc::CalcFukuTekkin(env3, 0, 2, 0, 300, 230, 50, 300));
    EXPECT_EQ(narrow.vars.TekkinKouho.at(0, 2).n, 2); // last count tried less the step

    DesignBench capped; // the limit applies before the test of nMax
    frameSI(capped, 10, 20);
    capped.rec.Type_Haikin = 1;
    capped.rec.TekkinHi = 1.0f;
    capped.range->MaxNum = 1;
    auto env4 = capped.env();
    basCalc::DesignDanmen(env4);
    EXPECT_TRUE(capped.vars.TekkinKouho.at(0, 2).OutSigmas);
}

TEST(SectionAllowable, BothUnitSystemsChooseTheSameBars)
{
    BarTableScope bars;
    DesignBench si;
    frameSI(si, 10, 40);
    auto e1 = si.env();
    basCalc::DesignDanmen(e1);

    DesignBench grav; // 10 kN.m = 1.02 tf.m, 40 kN = 4.08 tf
    frameGravitational(grav, 1.02f, 4.08f);
    auto e2 = grav.env();
    basCalc::DesignDanmen(e2);

    const auto& a = si.vars.autoResult;
    const auto& b = grav.vars.autoResult;
    EXPECT_TRUE(b.AutoHanOK);
    EXPECT_EQ(a.AutoBars, b.AutoBars);
    EXPECT_EQ(a.AutoBarCnt, b.AutoBarCnt);
    EXPECT_EQ(a.AutoStirrup, b.AutoStirrup);
    EXPECT_EQ(a.AutoStirrupSpc, b.AutoStirrupSpc);
    const typTekkinKouho& g = grav.vars.TekkinKouho.at(0, 1);
    EXPECT_FLOAT_EQ(g.TekkinAs, 2.853f); // cm2
    EXPECT_FLOAT_EQ(g.Sigmas, 1723.4f);  // kgf/cm2
    EXPECT_FLOAT_EQ(g.s, 175.0f);        // mm, as in SI
}

TEST(SectionAllowable, ZeroDivisorsRaiseTheTypedError)
{
    BarTableScope bars;
    DesignBench t;
    frameSI(t, 10, 40);
    t.common->StirrupMarume = 0;
    auto env = t.env();
    EXPECT_EQ(errorOf([&] { basCalc::DesignDanmen(env); }), 11);

    DesignBench bond;
    frameSI(bond, 10, 20);
    bond.rec.Kyoyou[5] = 0; // tau_oa 0: the anchorage length divides by it
    auto env2 = bond.env();
    EXPECT_EQ(errorOf([&] { basCalc::DesignDanmen(env2); }), 11);
}

TEST(SectionAllowable, HanInfWrapperCopiesTheRecord)
{
    typHanInf rec;
    rec.Chikumei = QStringLiteral("A地区");
    auto inf = basCalc::NewHanInf(rec);
    rec.Chikumei = QStringLiteral("B地区");
    EXPECT_EQ(inf->TypeValue().Chikumei, QStringLiteral("A地区"));
    EXPECT_EQ(CHanInf{}.TypeValue().Type_Han, 0);
}
} // namespace

} // namespace kovo
