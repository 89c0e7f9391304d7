// Limit-state check of slope-frame beams: one candidate through every check,
// with and without stirrups; the candidate driver (sizes, counts, caps,
// automatic sizing, recalculation); the small helpers; typed errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "common/numeric/projectformat.h"
#include "common/vb/vbformat.h"

#include "common/vb/vberror.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/danmeninput.h"
#include "reaction/section/sectionmath.h"
#include "reaction/section/seinoucheck.h"
#include "section_fixture.h"
#include "testsupport/vberrorof.h"

namespace kovo {

using namespace sectiontest;

using testsupport::errorOf;

namespace {

// Bar table whose D13 has the nominal area 1.27 cm2 (four bars 508 mm2).
section::TekkinTable bars127()
{
    section::TekkinTable t = jisBars();
    t.row(2).Area = 1.27;
    return t;
}

// A sprayed slope frame b 500, h 500, d 420 mm, bars over 400 mm, D13 only
// (up to 4 bars); mortar 18, SD345, factors 1.0 but GammaC(1) 1.3 and the
// member factors 1.1, 1.3, 1.1, 1.3, 1.0; M 40 kN.m, S 50 kN.
void slopeFrameSeinou(DesignBench& t, float M = 40, float S = 50)
{
    typHanInf& r = t.rec;
    r.Type_Han = 1;
    r.WakuCalcType = 0;
    r.Type_Danmen = 0;
    r.Buntan = 1;
    r.Type_CalcHaitiLen = 0;
    r.DanmenKeijou(1, 1) = 500;
    r.DanmenKeijou(1, 2) = 500;
    r.DanmenKeijou(1, 3) = 420;
    r.HaitiLenKeijyou(1, 1) = 400;
    r.Mmax[1] = M;
    r.Smax[1] = S;
    t.common->SuiheiAki = 25;
    t.common->MinKaburi = 40;
    t.common->StirrupMarume = 25;
    // Equal limits leave one bar size and so one result item; tests that want several candidates
    // widen this range.
    t.range->IndexMin = 2;
    t.range->IndexMax = 2;
    t.range->MaxNum = 4;
    // The stirrup values below are filled in although stirrups are off, so a test only has to
    // switch IsSelect on.
    t.stirrup->IsSelect = false;
    t.stirrup->IndexTekkin = 1;
    t.stirrup->num = 2;
    t.stirrup->MinLen = 100;
    t.stirrup->MaxLen = 300;
    limitStateFactors(*t.seinou);
}

// Prepares the section input and then runs the check, in that order. R = 0 builds the candidate
// list; the nonzero values used here, 1 and -1, recalculate the items already in res and need them
// to exist.
void run(DesignBench& t, int16_t R = 0)
{
    auto env = t.env();
    mSubHanryoku::PrepareDanmenInput(env);
    basCalcSeinou::CalcSeinou(env, R);
}

TEST(SectionSeinou, OneCandidateWithoutStirrups)
{
    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t);
    run(t);
    ASSERT_EQ(t.res->ResSeinouList->Count(), 1);
    const CResSeinouItem& it = *t.res->ResSeinouList->item(1);
    const CResTekkinInf& tk = *it.ResTekkinInf;
    EXPECT_EQ(tk.YobikeiIndex, 2);
    EXPECT_EQ(tk.nMax, 4);
    EXPECT_EQ(tk.n, 4); // 2 bars fail in bending (40 / 32.88), 4 is the last tried
    EXPECT_FLOAT_EQ(tk.TekkinAs(), 508.0f);
    EXPECT_EQ(tk.Zaishitu, QStringLiteral("SD345"));
    EXPECT_FLOAT_EQ(tk.HaitiLen, 400.0f);
    // The bar centre lies 500 - 420 = 80 mm from the edge; less half of 12.7 that is 73.65, stored
    // as 74. This rounded cover enters the allowable crack width further down.
    EXPECT_FLOAT_EQ(tk.c, 74.0f);

    const CResMoment& m = *it.ResMoment;
    struct V { const char* name; float got, want; };
    // Later values build on stored, already rounded ones. Mud is 71.03 / 1.1 = 64.57 and
    // Syousa_Mud is 40 / 64.57 = 0.62. The Calc members keep the value before its limit: k1Calc
    // 0.946 is held to k1 0.85, EcuCalc 0.0046 to Ecu 0.0035.
    const V moment[] = {
        {"AlphaCalc", m.AlphaCalc, 0.81f}, {"Alpha", m.Alpha, 0.68f}, {"EcuCalc", m.EcuCalc, 0.0046f},
        {"Ecu", m.Ecu, 0.0035f}, {"fyd", m.fyd, 345}, {"fcd", m.fcd, 13.85f}, {"p", m.p, 0.00242f},
        {"pb", m.pb, 0.01829f}, {"pb75", m.pb75, 0.01372f}, {"beta", m.beta, 0.8f},
        {"k1Calc", m.k1Calc, 0.946f}, {"k1", m.k1, 0.85f}, {"k2", m.k2, 0.4f}, {"Mu", m.Mu, 71.03f},
        {"Mud", m.Mud, 64.57f}, {"Syousa_Mud", m.Syousa_Mud, 0.62f},
    };
    for (const V& v : moment)
        EXPECT_FLOAT_EQ(v.got, v.want) << v.name;
    EXPECT_EQ(m.Syousa_p_Fugou, QStringLiteral("≦"));
    EXPECT_EQ(m.Syousa_Mud_Hantei, 1);
    EXPECT_EQ(m.fydCalc, vb::UnsetSingle); // not written

    const CResSendan& s = *it.ResSendan;
    // Vcd shows the use of rounded factors: 1.24 x 0.62 x 0.48 x 500 x 420 / 1.3 gives 59.61 kN,
    // while unrounded factors would give about 60. Without stirrups Vsd is 0, so Vyd equals Vcd
    // and the ratio is 50 / 59.61 = 0.84.
    const V shear[] = {
        {"fvcd", s.fvcd, 0.48f}, {"BetadCalc", s.BetadCalc, 1.24f}, {"Betap", s.Betap, 0.62f},
        {"Vcd", s.Vcd, 59.61f}, {"fwyd", s.fwyd, 345}, {"Z", s.Z, 365.2f}, {"Vsd", s.Vsd, 0},
        {"Vyd", s.Vyd, 59.61f}, {"fwcd", s.fwcd, 4.65f}, {"Vwcd", s.Vwcd, 751.15f},
        {"SyousaVd", s.SyousaVd, 0.84f},
    };
    for (const V& v : shear)
        EXPECT_FLOAT_EQ(v.got, v.want) << v.name;
    EXPECT_EQ(s.SyousaVwcdHantei, 1); // no stirrups: holds, sign not written
    EXPECT_TRUE(s.SyousaVwcdFugou.isEmpty());

    const CResMageHibi& mh = *it.ResMageHibi;
    // Four bars leave three gaps: (400 - 12.7) / 3 = 129.1, stored as 129.
    EXPECT_FLOAT_EQ(tk.cs, 129.0f);
    EXPECT_FLOAT_EQ(mh.nDash, 9.09f);
    EXPECT_FLOAT_EQ(mh.K, 0.189f);
    EXPECT_FLOAT_EQ(mh.j, 0.937f);
    // 40 kN.m over 508 mm2 x 0.937 x 420 mm gives 200.08 N/mm2, again from the rounded j.
    EXPECT_FLOAT_EQ(mh.Sigmase, 200.08f);
    EXPECT_FLOAT_EQ(mh.w, 0.43f);
    EXPECT_FLOAT_EQ(mh.wa, 0.37f); // 74 x 0.005
    EXPECT_EQ(mh.waBikou, QStringLiteral("を用いて、「一般の環境」として求める。"));
    // 0.43 / 0.37 is 1.162, and the expected 1.17 is that ratio taken upward to two decimals, not
    // to the nearest.
    EXPECT_FLOAT_EQ(mh.Syousaw, 1.17f);
    EXPECT_EQ(mh.SyousaFugou, QStringLiteral("＞"));
    EXPECT_EQ(mh.SyousaHantei, 0);

    const CResSendanHibi& sh = *it.ResSendanHibi;
    // This check uses the second set of factors, where GammaC is 1.0, so fcd stays 18 instead of
    // the 13.85 above and Vcd rises to 83.95.
    EXPECT_FLOAT_EQ(sh.fcd, 18.0f);
    EXPECT_FLOAT_EQ(sh.fvcd, 0.52f);
    EXPECT_FLOAT_EQ(sh.Vcd, 83.95f);
    EXPECT_FLOAT_EQ(sh.Vcd7, 58.76f);
    // The shear of 50 kN stays below 58.76, 0.7 times Vcd. A 0 here does not fail the candidate:
    // the k4 bench below has the same shear and passes.
    EXPECT_EQ(sh.Vcd7Hantei, 0);
    EXPECT_EQ(sh.Vcd7Fugou, QStringLiteral("＜"));
    EXPECT_EQ(sh.Sigmawpd, vb::UnsetSingle); // no stirrups: not written

    const CResTugite& tg = *it.ResTugite;
    // The clear spacing comes from the rounded pitch: 129 - 12.7 = 116.3. Half of it, 58, is less
    // than the cover of 74 and becomes tg.c, and kc is then 58 / 12.7 = 4.567.
    EXPECT_FLOAT_EQ(tk.a, 116.3f);
    EXPECT_FLOAT_EQ(tg.fbod, 1.479f);
    EXPECT_FLOAT_EQ(tg.c, 58.0f); // half the clear spacing, below the cover
    EXPECT_FLOAT_EQ(tg.kc, 4.567f);
    EXPECT_FLOAT_EQ(tg.Alpha, 0.6f);
    EXPECT_FLOAT_EQ(tg.ld, 445.0f);

    EXPECT_FALSE(it.IsSougouHantei); // the crack width fails
    EXPECT_FALSE(t.vars.autoResult.AutoHanOK);

    // A user-given crack factor lets it pass: wa = 74 x 0.0065.
    DesignBench k4;
    slopeFrameSeinou(k4);
    k4.seinou->TypeWa = 3;
    k4.seinou->k4 = 0.0065f;
    run(k4);
    const CResSeinouItem& it2 = *k4.res->ResSeinouList->item(1);
    EXPECT_FLOAT_EQ(it2.ResMageHibi->wa, 0.481f);
    // Only the allowable width changes here: 0.43 / 0.481 = 0.894, taken upward to 0.90, which is
    // below 1 and turns the overall result around.
    EXPECT_FLOAT_EQ(it2.ResMageHibi->Syousaw, 0.9f);
    EXPECT_EQ(it2.ResMageHibi->waBikou, QStringLiteral("とする。"));
    EXPECT_TRUE(it2.IsSougouHantei);
    EXPECT_TRUE(k4.vars.autoResult.AutoHanOK);
}

TEST(SectionSeinou, OneCandidateWithStirrups)
{
    BarTableScope table(bars127());
    DesignBench t;
    // A shear of 70 kN exceeds the 59.61 kN of the section without stirrups, so the stirrups have
    // to carry 10.39 kN. That small remainder is why the first spacing s1 comes out as large as
    // 1573 mm.
    slopeFrameSeinou(t, 40, 70);
    t.stirrup->IsSelect = true;
    t.seinou->TypeWa = 3;
    t.seinou->k4 = 0.0065f;
    run(t);
    const CResSeinouItem& it = *t.res->ResSeinouList->item(1);
    const CResStirrupInf& si = *it.ResStirrupInf;
    EXPECT_EQ(si.Yobikei, QStringLiteral("D10"));
    EXPECT_FLOAT_EQ(si.Phaiw, 9.53f);
    EXPECT_EQ(si.nw, 2);
    // Two legs of D10 give 2 x 71.33 = 142.66 mm2, stored as 142.7.
    EXPECT_FLOAT_EQ(si.StirrupAs, 142.7f);
    // s1 = 1573 -> 1550 -> capped at 300; s2 negative (Vd below Vcd) -> 300.
    EXPECT_FLOAT_EQ(si.s, 300.0f);
    const CResSendan& s = *it.ResSendan;
    // 142.7 x 345 / 300 x 365.2 / 1.1 gives 54.48 kN; added to Vcd 59.61 it makes the Vyd of
    // 114.09.
    EXPECT_FLOAT_EQ(s.Vsd, 54.48f);
    EXPECT_FLOAT_EQ(s.Vyd, 114.09f);
    EXPECT_EQ(s.SyousaVwcdFugou, QStringLiteral("≦"));
    // 70 / 114.09 is 0.6136, which upward rounding turns into 0.62.
    EXPECT_FLOAT_EQ(s.SyousaVd, 0.62f);
    const CResSendanHibi& sh = *it.ResSendanHibi;
    EXPECT_EQ(sh.Vcd7Hantei, 1); // 70 >= 58.76
    EXPECT_EQ(sh.Vcd7Fugou, QStringLiteral("≧"));
    // Vd 70 below Vcd 83.95: the mortar carries the shear, the stirrups none.
    EXPECT_EQ(sh.Sigmawpd, 0.0f);
    EXPECT_EQ(sh.SyousaSigmawpd, 0.0f);
    EXPECT_EQ(sh.SyousaSigmawpdHantei, 1);
    // The stirrups add 15 x 142.7 / (300 x 12.7) = 0.562 to the 4.567 found without them, so this
    // value depends on the spacing s.
    EXPECT_FLOAT_EQ(it.ResTugite->kc, 5.129f);
    EXPECT_TRUE(it.IsSougouHantei);
}

// Bars and stirrups that do not fit the section (cover 60 mm: 400 + 2 x
// (60 + 9.53) > 500) fail the candidate but keep the designed spacing, so
// that the shear and lap values computed with it stay explainable.
TEST(SectionSeinou, UnplaceableStirrupsKeepTheirSpacing)
{
    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t, 40, 70);
    t.stirrup->IsSelect = true;
    t.seinou->TypeWa = 3;
    t.seinou->k4 = 0.0065f;
    // With a cover of 40 mm the same bars just fit: 400 + 2 x (40 + 9.53) = 499.06, below 500.
    // With 60 mm the sum is 539.06.
    t.common->MinKaburi = 60;
    run(t);
    const CResSeinouItem& it = *t.res->ResSeinouList->item(1);
    const CResStirrupInf& si = *it.ResStirrupInf;
    EXPECT_FALSE(it.IsSougouHantei);
    EXPECT_TRUE(si.HaitiFuka);
    EXPECT_FALSE(si.Placeable());
    EXPECT_FLOAT_EQ(si.s, 300.0f);
    // Vsd = fwyd Aw / s z / gamma_b and sigma_wpd = (Vd - Vcd) s / (z Aw)
    // read back with the kept spacing.
    const CResSendan& sd = *it.ResSendan;
    EXPECT_FLOAT_EQ(sd.Vsd, 54.48f);
    EXPECT_NEAR(sd.Vsd, 1e-3 * sd.fwyd * si.StirrupAs / si.s * sd.Z / t.seinou->GammaKeisuu->Gammab(3), 0.01);
    const CResSendanHibi& sh = *it.ResSendanHibi;
    // Vd 70 is below Vcd 83.95, so max() gives 0 here. Without it the expected stress would be
    // negative.
    EXPECT_NEAR(sh.Sigmawpd, 1000.0 * std::max(0.0, double(t.res->Vd_SendanHibi) - sh.Vcd) * si.s / (sd.Z * si.StirrupAs),
                0.01);
    EXPECT_FLOAT_EQ(it.ResTugite->kc, 5.129f);

    // The same candidate recalculated with room for the bars is placeable again.
    t.common->MinKaburi = 40;
    // R = 1 recalculates the item already in the list, so the earlier HaitiFuka mark has to be
    // cleared and not merely left unset.
    run(t, 1);
    EXPECT_FALSE(t.res->ResSeinouList->item(1)->ResStirrupInf->HaitiFuka);
    EXPECT_TRUE(t.res->ResSeinouList->item(1)->ResStirrupInf->Placeable());

    // Without stirrups the unplaceable mark stands alone.
    DesignBench bare;
    slopeFrameSeinou(bare);
    // Even with no stirrup diameter to add, 400 + 2 x 60 = 520 exceeds the width of 500.
    bare.common->MinKaburi = 60;
    run(bare);
    const CResStirrupInf& none = *bare.res->ResSeinouList->item(1)->ResStirrupInf;
    EXPECT_TRUE(none.HaitiFuka);
    EXPECT_FALSE(none.Placeable());
    EXPECT_EQ(none.s, vb::UnsetSingle);
}

TEST(SectionSeinou, CandidatesOverSizesAndCounts)
{
    {
        section::TekkinTable tb = bars127();
        // An unusable row inside the range is skipped without leaving an empty item, so sizes 3 to
        // 5 give two results. The position in the list is therefore not the bar index, and
        // YobikeiIndex has to be read.
        tb.row(4).IsUse = false;
        BarTableScope table(tb);
        DesignBench t;
        slopeFrameSeinou(t);
        t.range->IndexMin = 3;
        t.range->IndexMax = 5;
        run(t);
        ASSERT_EQ(t.res->ResSeinouList->Count(), 2);
        EXPECT_EQ(t.res->ResSeinouList->item(1)->ResTekkinInf->YobikeiIndex, 3);
        EXPECT_EQ(t.res->ResSeinouList->item(2)->ResTekkinInf->YobikeiIndex, 5);
    }
    // The table scope of the block above has ended by now and put back the previous table, so the
    // two scopes do not overlap.
    BarTableScope table(bars127());
    struct Case { float boxOut; int16_t maxNum; int16_t nMax; };
    // With MaxNum unset the width alone limits the count. Of 400 - 12.7 = 387.3 mm, ten gaps of 25
    // + 12.7 take 377, so 11 bars fit. The box-out of 60 costs one bar, and MaxNum 1 caps the
    // count whatever the width.
    const Case cases[] = {{0, vb::UnsetInteger, 11}, {60, vb::UnsetInteger, 10}, {0, 1, 1}};
    for (const Case& c : cases) {
        DesignBench t;
        slopeFrameSeinou(t);
        t.ancNukikei = c.boxOut;
        t.range->MaxNum = c.maxNum;
        run(t);
        const CResSeinouItem& it = *t.res->ResSeinouList->item(1);
        EXPECT_EQ(it.ResTekkinInf->nMax, c.nMax) << c.boxOut;
        if (c.nMax < 2) { // too few fit: not evaluated
            // Counts are tried from 2 upward in steps of 2, so nMax 1 leaves nothing to try: n
            // becomes 0 and the result members keep their unset markers.
            EXPECT_EQ(it.ResTekkinInf->n, 0);
            EXPECT_FALSE(it.IsSougouHantei);
            EXPECT_EQ(it.ResMoment->Mu, vb::UnsetSingle);
            EXPECT_FALSE(t.vars.autoResult.AutoHanOK);
        } else {
            EXPECT_EQ(it.ResTekkinInf->n % 2, 0); // even counts only
        }
    }
    // An unknown environment type gives no allowable crack width: every count fails.
    DesignBench bad;
    slopeFrameSeinou(bad);
    bad.seinou->TypeWa = 5;
    run(bad);
    const CResSeinouItem& it = *bad.res->ResSeinouList->item(1);
    EXPECT_FLOAT_EQ(it.ResMageHibi->wa, 0.0f);
    EXPECT_TRUE(it.ResMageHibi->waBikou.isEmpty());
    EXPECT_FALSE(it.IsSougouHantei);
    EXPECT_EQ(it.ResMageHibi->SyousaHantei, vb::UnsetInteger); // ended before the crack check
    // An unset user factor ends the same way.
    DesignBench unsetK4;
    slopeFrameSeinou(unsetK4);
    unsetK4.seinou->TypeWa = 3;
    run(unsetK4);
    EXPECT_FALSE(unsetK4.res->ResSeinouList->item(1)->IsSougouHantei);
}

TEST(SectionSeinou, AutomaticSizingStopsAtTheFirstPassingSize)
{
    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t, 20, 50);
    t.range->IndexMin = 1;
    t.range->IndexMax = 4;
    // Unset means no cap, so each size may go up to the count that fits before the next size is
    // tried.
    t.range->MaxNum = vb::UnsetInteger;
    t.seinou->TypeWa = 3;
    t.seinou->k4 = 0.0065f;
    t.stirrup->IsSelect = true;
    t.isAutoCalc = true;
    run(t);
    const int16_t tried = t.res->ResSeinouList->Count();
    ASSERT_GE(tried, 1);
    const CResSeinouItem& last = *t.res->ResSeinouList->item(tried);
    EXPECT_TRUE(last.IsSougouHantei);
    // Every size before the last must have failed, otherwise the search would have gone on past a
    // passing one. The loop does nothing when the first size already passes.
    for (int16_t i = 1; i < tried; ++i)
        EXPECT_FALSE(t.res->ResSeinouList->item(i)->IsSougouHantei);
    const auto& a = t.vars.autoResult;
    EXPECT_TRUE(a.AutoHanOK);
    EXPECT_EQ(a.AutoBars, last.ResTekkinInf->Yobikei());
    EXPECT_EQ(a.AutoBarCnt, last.ResTekkinInf->n);
    EXPECT_EQ(a.AutoStirrup, QStringLiteral("D10"));
    EXPECT_EQ(a.AutoStirrupSpc, static_cast<int16_t>(last.ResStirrupInf->s));

    // By hand every size is evaluated and only AutoHanOK is written.
    DesignBench hand;
    slopeFrameSeinou(hand, 20, 50);
    hand.range->IndexMin = 1;
    hand.range->IndexMax = 4;
    hand.range->MaxNum = vb::UnsetInteger;
    hand.seinou->TypeWa = 3;
    hand.seinou->k4 = 0.0065f;
    // A recognisable text shows that a run without isAutoCalc leaves the automatic result's bar
    // name alone.
    hand.vars.autoResult.AutoBars = QStringLiteral("keep");
    run(hand);
    EXPECT_EQ(hand.res->ResSeinouList->Count(), 4);
    EXPECT_EQ(hand.vars.autoResult.AutoBars, QStringLiteral("keep"));
}

TEST(SectionSeinou, RecalculationKeepsTheUsersCount)
{
    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t);
    t.range->MaxNum = vb::UnsetInteger;
    // The first run creates the item that the recalculation works on. The reference taken next
    // stays valid because the second run updates that object in place.
    run(t);
    CResSeinouItem& it = *t.res->ResSeinouList->item(1);
    // Three is a count the search itself would not try, as it uses even numbers, so finding it
    // afterwards proves that the user's value was kept.
    it.ResTekkinInf->n = 3;
    run(t, -1);
    EXPECT_EQ(t.res->ResSeinouList->Count(), 1); // nothing appended
    EXPECT_EQ(it.ResTekkinInf->n, 3);
    EXPECT_FLOAT_EQ(it.ResTekkinInf->cs, 194.0f); // (400 - 12.7) / 2
    // The derived area follows the edited count: 3 x 127 = 381 mm2.
    EXPECT_FLOAT_EQ(it.ResTekkinInf->TekkinAs(), 381.0f);

    DesignBench missing; // a recalculation needs its items
    slopeFrameSeinou(missing);
    EXPECT_EQ(errorOf([&] { run(missing, -1); }), 9);
}

TEST(SectionSeinou, DesignForcesFollowTheDesignedDirection)
{
    BarTableScope table(bars127());
    struct Case { int16_t typeDanmen, buntan; float expectM; float haitiLen; };
    const Case cases[] = {
        {0, 0, 12, 400}, // larger of (10, 12), placement of row 1
        {0, 2, 12, 380}, // horizontal beam: DesignM(1) and row 2
        {0, 1, 10, 400},
    };
    for (const Case& c : cases) {
        DesignBench t;
        slopeFrameSeinou(t);
        t.rec.Type_Danmen = c.typeDanmen;
        t.rec.Buntan = c.buntan;
        t.rec.Mmax[1] = 10;
        t.rec.Mmax[2] = 12;
        t.rec.HaitiLenKeijyou(2, 1) = 380;
        // The load factor must enter exactly once: 12 becomes 14.4 and 10 becomes 12. With a
        // factor of 1.0 a missing or doubled multiplication would go unnoticed.
        t.seinou->GammaKeisuu->setGammaf(1, 1.2f);
        run(t);
        EXPECT_FLOAT_EQ(t.res->Mdash_Moment, c.expectM * 1.2f) << c.buntan;
        EXPECT_FLOAT_EQ(t.res->Md_Moment, c.expectM * 1.2f);
        EXPECT_FLOAT_EQ(t.res->ResSeinouList->item(1)->ResTekkinInf->HaitiLen, c.haitiLen);
    }
}

TEST(SectionSeinou, SlopeFrameByLimitStatesGoesThroughDesignDanmen)
{
    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t);
    auto env = t.env();
    // Uses the general entry point instead of run(), to show that a slope frame with these
    // settings is led to the limit-state check and leaves the allowable-stress candidates empty.
    basCalc::DesignDanmen(env);
    EXPECT_EQ(t.res->ResSeinouList->Count(), 1);
    EXPECT_EQ(t.vars.TekkinKouho.at(0, 2).TekkinIndex, 0); // no allowable-stress rows
}

TEST(SectionSeinou, Helpers)
{
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(183, 25), 175);
    // A step larger than the value would round down to 0, so the value comes back unchanged; a
    // negative value is also returned as it is.
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(183, 250), 183);
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(-5, 25), -5);
    const float coef[] = {0.005f, 0.004f, 0.0035f, 0.0f, 0.0f};
    for (int16_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(basCalcSeinou::GetHibiwareKeisuu(i), coef[i]);
    EXPECT_EQ(basCalcSeinou::GetWaBikou(2),
              QStringLiteral("を用いて、「特に厳しい腐食性環境」として求める。"));
    EXPECT_TRUE(basCalcSeinou::GetWaBikou(-1).isEmpty());

    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t);
    // With Type_CalcHaitiLen 1 the length is derived from the width instead of read: 50 mm comes
    // off at both sides and the 12.7 mm diameter of bar row 2 is added, which makes 412.7.
    t.rec.Type_CalcHaitiLen = 1;
    t.rec.HaitiLenKeijyou(1, 2) = 50;
    auto env = t.env();
    EXPECT_FLOAT_EQ(basCalcSeinou::GetHaitiLen(env, 0, 2), 500 - 100 + 12.7f);
}

TEST(SectionSeinou, StoredRoundingIsWhatTheFormatFunctionPrints)
{
    const ProjectFormat& f = ProjectFormat::instance();
    const QString patterns[] = {f.WakuDanmen(), f.Kajyuu(), f.DanMenseki(), f.Ecu(), f.p(),
                                f.Mud(), f.Z(), f.wa(), f.fcd(), f.beta()};
    // The fixed seed repeats the same values in every run, so a failure can be reproduced.
    // Exponents from -6 to 6 cover values that round to zero as well as ones with many integer
    // digits.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-6, 6);
    for (const QString& pat : patterns) {
        for (int i = 0; i < 3000; ++i) {
            const double v = mant(gen) * std::pow(10.0, expo(gen));
            ASSERT_EQ(section::Rounded(v, pat), vb::CSng(vb::RoundByFormat(v, pat))) << v;
            // The Single overload is compared separately, since narrowing v changes its digits and
            // can move it across a rounding boundary.
            const float s = static_cast<float>(v);
            ASSERT_EQ(section::Rounded(s, pat), vb::RoundByFormat(s, pat)) << s;
        }
    }
    // Halves away from zero on the printed digits.
    const double halves[][3] = {{2.25, 1, 2.3}, {0.5, 0, 1}, {0.25, 1, 0.3}, {-2.45, 1, -2.5},
                                {9.995, 2, 10.0}, {58.765, 2, 58.77}};
    for (const auto& h : halves) {
        // Zero decimals need a pattern of their own, because "0." followed by no zeros would end
        // in a bare decimal point.
        const QString pat = h[1] == 0 ? QStringLiteral("#0")
                                      : QStringLiteral("0.") + QString(int(h[1]), QChar('0'));
        EXPECT_FLOAT_EQ(section::Rounded(h[0], pat), static_cast<float>(h[2])) << h[0];
    }
    EXPECT_FLOAT_EQ(section::Rounded(2.675f, QStringLiteral("0.00")), 2.68f); // a Single at 7 digits
}

TEST(SectionSeinou, ZeroDivisorsRaiseTheTypedError)
{
    BarTableScope table(bars127());
    DesignBench t;
    slopeFrameSeinou(t);
    // Ec divides in the modular ratio nDash (200 / 22 = 9.09 in the normal case). Floating-point
    // division by 0 would not throw by itself, so the check has to raise error 11 explicitly.
    t.seinou->Ec = 0;
    EXPECT_EQ(errorOf([&] { run(t); }), 11);

    DesignBench g; // gamma_s unset would divide; 0 must not become infinity
    slopeFrameSeinou(g);
    g.seinou->GammaKeisuu->setGammaS(1, 0);
    EXPECT_EQ(errorOf([&] { run(g); }), 11);
}
} // namespace

} // namespace kovo
