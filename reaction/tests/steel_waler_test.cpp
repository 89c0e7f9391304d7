// The steel waler check: span formulas, member forces under uniform and
// concentrated load, eccentric distances, corroded H sections, the stresses
// with their OUT flags, hidden sections, sections that cannot be checked, and
// runs over the delivered section tables. Expected values are worked out by
// hand (calculator) from the waler formulas with the inputs of each test.

#include "reaction/steel/walercheck.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/baskikaku.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kovo {

namespace {

using steel::typKHRes;
using steel::WalerSection;

// SI library with the SS400 allowables 140 / 80 N/mm2 (long-term) and a
// uniformly loaded waler: Td 200 kN at 30 degrees, 2 spans of 2.0 m, 0.5 m
// overhangs, brackets 1.5 m apart, n = m = 150 mm entered.
void setUpWaler()
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
    st.Kikaku.KozaiSS490Table[1] = {1900, 2850, 185, 277.5};
    st.Kikaku.KozaiSS490Table[2] = {1100, 1650, 105, 157.5};
    typHanInf& r = st.HanInf;
    r.KH_Td = 200;
    r.KH_alfa = 30;
    r.KH_Sayou = 0;
    r.KH_ln = 2;
    r.KH_l = 2.0f;
    r.KH_ll = 0.5f;
    r.KH_lr = 0.5f;
    r.KH_LB = 1.5f;
    r.KH_nmCalcType = 1;
    r.KH_n = 150;
    r.KH_m = 150;
    r.KH_Kouzai = 0;
    r.KH_KouzaiType = 0;
    r.KH_Kyoyou = 0;
    r.KH_Sabishiro = 0;
    steel::SetWalerAllowables();
    st.Steel.KHResRows.assign(4, typKHRes{});
}

// H 300 x 300 x 10 x 15 with Zx 1360, Zy 450 cm3 (values of our own).
WalerSection h300()
{
    return {300, 300, 10, 15, 13, 94, 1360, 450};
}

steel::SteelResults& res()
{
    return mSubHanryoku::state().Steel;
}

bool allFinite(const typKHRes& r)
{
    for (float v : {r.KHres_Sigma1, r.KHres_Tau1, r.KHres_Sigma2, r.KHres_Tau2x, r.KHres_Tau2y})
        if (!std::isfinite(v))
            return false;
    return true;
}

void loadDeliveredTables()
{
    const QStringList errors = basKikaku::LoadAllTables(mSubHanryoku::state().Kikaku,
                                                        qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace

TEST(SteelWaler, UniformLoadSpanAndCantileverFormulas)
{
    // w = 10 kN/m, l = 2 m. One span, overhangs 0.5 / 0.5:
    // 10 (2.5^2 - 0.25)(1.5^2 - 0.25) / 32 = 3.75, shear w l / 2 = 10.
    // Overhangs 0.2 / 0.6 (a = 0.6, b = 0.2): 10 x 6.72 x 1.92 / 32 = 4.032,
    // shear 10 (4 + 0.36 - 0.04) / 4 = 10.8.
    struct Case {
        int16_t spans;
        float left, right;
        double moment, shear;
    } const cases[] = {
        {1, 0.5f, 0.5f, 3.75, 10},
        {1, 0.2f, 0.6f, 4.032, 10.8},
        {1, 0.6f, 0.2f, 4.032, 10.8},
        {2, 0.5f, 0.5f, 5, 12.5},          // w l^2 / 8, 5/8 w l
        {3, 0.5f, 0.5f, 4, 12},            // w l^2 / 10, 3/5 w l
        {4, 0.5f, 0.5f, 40.0 / 9, 340.0 / 28}, // w l^2 / 9, 17/28 w l
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(steel::CalcUniformMoment(0, c.spans, 10, 2, c.left, c.right), c.moment, 1e-4) << c.spans;
        EXPECT_NEAR(steel::CalcUniformShear(1, c.spans, 10, 2, c.left, c.right), c.shear, 1e-4) << c.spans;
    }
    // Cantilever of the larger overhang 0.6: w a^2 / 2 = 1.8, w a = 6.
    EXPECT_NEAR(steel::CalcUniformMoment(1, 2, 10, 2, 0.2f, 0.6f), 1.8, 1e-5);
    EXPECT_NEAR(steel::CalcUniformShear(0, 2, 10, 2, 0.2f, 0.6f), 6, 1e-5);
}

TEST(SteelWaler, UniformLoadWithEnteredDistances)
{
    setUpWaler();
    ASSERT_EQ(steel::CheckSection(h300(), 1, false), 0);
    const typKHRes& r = res().KHResRows[0];
    // Tdx = 200 cos 30 = 173.21, Tdy = 100; w = 173.21 x 0.5 x 3 / 5 = 51.96.
    EXPECT_FLOAT_EQ(r.KHres_Tdx, 173.21f);
    EXPECT_FLOAT_EQ(r.KHres_Tdy, 100.0f);
    EXPECT_FLOAT_EQ(r.KHres_w1, 51.96f);
    EXPECT_FLOAT_EQ(r.KHres_w2, 51.96f);
    // Span 51.96 x 4 / 8, cantilever 51.96 x 0.25 / 2 = 6.495 -> 6.50;
    // shears 51.96 x 0.5 and 51.96 x 2 x 5/8.
    EXPECT_FLOAT_EQ(r.KHres_Mx1, 25.98f);
    EXPECT_FLOAT_EQ(r.KHres_Mx1c, 6.5f);
    EXPECT_FLOAT_EQ(r.KHres_Sx1a, 25.98f);
    EXPECT_FLOAT_EQ(r.KHres_Sx1b, 64.95f);
    EXPECT_FLOAT_EQ(r.KHres_Mx1max, 25.98f);
    EXPECT_FLOAT_EQ(r.KHres_Sx2max, 64.95f);
    // Weak axis: 1.5 / 4 x 100 and 100 / 2.
    EXPECT_FLOAT_EQ(r.KHres_Mymax, 37.5f);
    EXPECT_FLOAT_EQ(r.KHres_Symax, 50.0f);
    EXPECT_FLOAT_EQ(res().KHMmax[2], 37.5f);
    // Entered distances are copied; d1, d2, L are not computed.
    EXPECT_FLOAT_EQ(r.KHres_n, 150);
    EXPECT_FLOAT_EQ(r.KHres_m, 150);
    EXPECT_FLOAT_EQ(r.KHres_L, 0);
    // Aweb = 270 x 10, Afra = 2 x 15 x 300; Zx, Zy in mm3.
    EXPECT_FLOAT_EQ(r.KHres_Aweb_mm, 2700);
    EXPECT_FLOAT_EQ(r.KHres_Afra_mm, 9000);
    EXPECT_FLOAT_EQ(r.KHres_Zx, 1.36e6f);
    // 25.98e6 / 1.36e6 = 19.10 -> 19.2; 64950 / 2700 = 24.056 -> 24.06;
    // 19.103 + 37.5e6 / 4.5e5 = 102.44 -> 102.5; 50000 / 9000 -> 5.56.
    EXPECT_FLOAT_EQ(r.KHres_Sigma1, 19.2f);
    EXPECT_FLOAT_EQ(r.KHres_Tau1, 24.06f);
    EXPECT_FLOAT_EQ(r.KHres_Sigma2, 102.5f);
    EXPECT_FLOAT_EQ(r.KHres_Tau2x, 24.06f);
    EXPECT_FLOAT_EQ(r.KHres_Tau2y, 5.56f);
    EXPECT_FLOAT_EQ(r.KHres_SigmaSa, 140);
    EXPECT_FLOAT_EQ(r.KHres_TauSa, 80);
    EXPECT_FLOAT_EQ(r.KHres_W, 94);
}

TEST(SteelWaler, ConcentratedLoadWithComputedDistances)
{
    setUpWaler();
    typHanInf& rec = mSubHanryoku::state().HanInf;
    rec.KH_nmCalcType = 0;
    rec.KH_d3 = 100;
    rec.KH_Sayou = 1;
    rec.KH_l = 3;
    rec.KH_ll = 1;
    mSubHanryoku::state().Han2Inf.KH_S_lr = 2;
    res().KHResSel.KHres_w1 = 7; // a member the case does not compute keeps its value
    ASSERT_EQ(steel::CheckSection(h300(), 2, true), 0);
    const typKHRes& r = res().KHResRows[1];
    // d2 = 300 tan 30 = 173.2 -> 173; d1 = (100 - 173) / 2 = -36.5;
    // L = 300 + 100; n = 150 - 36.5 = 113.5 -> 114; m = 286.
    EXPECT_FLOAT_EQ(r.KHres_d2, 173);
    EXPECT_FLOAT_EQ(r.KHres_d1, -36.5f);
    EXPECT_FLOAT_EQ(r.KHres_L, 400);
    EXPECT_FLOAT_EQ(r.KHres_n, 114);
    EXPECT_FLOAT_EQ(r.KHres_m, 286);
    // P1 = 173.21 x 286 / 400 = 123.85, P2 = 173.21 x 114 / 400 = 49.36.
    EXPECT_FLOAT_EQ(r.KHres_P1, 123.85f);
    EXPECT_FLOAT_EQ(r.KHres_P2, 49.36f);
    // a b / l = 2/3: M1 = 82.57, S1a = 2/3 P1, S1b = 1/3 P1 = 41.28.
    EXPECT_FLOAT_EQ(r.KHres_Mx1, 82.57f);
    EXPECT_FLOAT_EQ(r.KHres_Mx1max, 82.57f);
    EXPECT_FLOAT_EQ(r.KHres_Sx1a, 82.57f);
    EXPECT_FLOAT_EQ(r.KHres_Sx1b, 41.28f);
    EXPECT_FLOAT_EQ(r.KHres_Mx2, 32.91f);
    EXPECT_FLOAT_EQ(r.KHres_Sx2b, 16.45f);
    EXPECT_FLOAT_EQ(r.KHres_Mymax, 66.67f);
    EXPECT_FLOAT_EQ(r.KHres_Sya, 66.67f);
    EXPECT_FLOAT_EQ(r.KHres_Syb, 33.33f);
    EXPECT_FLOAT_EQ(r.KHres_Symax, 66.67f);
    EXPECT_FLOAT_EQ(r.KHres_w1, 7);
}

TEST(SteelWaler, ChannelEccentricity)
{
    // Channel 200 x 80 x 7.5, d3 = 300, 30 degrees: d2 = 200 tan 30 = 115.5
    // -> 115; d1 = 92.5; L = 7.5 + 300 = 307.5 -> 308; n = 3.75 + 92.5 -> 96.
    setUpWaler();
    mSubHanryoku::state().HanInf.KH_Kouzai = 1;
    steel::CalcEccentricity(200, 80, 7.5f, 300, 30);
    const typKHRes& w = res().KHResSel;
    EXPECT_FLOAT_EQ(w.KHres_d2, 115);
    EXPECT_FLOAT_EQ(w.KHres_d1, 92.5f);
    EXPECT_FLOAT_EQ(w.KHres_L, 308);
    EXPECT_FLOAT_EQ(w.KHres_n, 96);
    EXPECT_FLOAT_EQ(w.KHres_m, 212);
}

TEST(SteelWaler, CorrosionReducesHSectionsOnly)
{
    setUpWaler();
    mSubHanryoku::state().HanInf.KH_Sabishiro = 1;
    // H 200 x 200 x 8 x 12, r 13, c = 1: B' = H' = 198, t1' = 6, t2' = 10,
    // hw = 178, r' = 14, af = 0.2146 x 196 = 42.0616, bo = 192;
    // Ix' = 39085249 (a Single: 39085248), Iy' = 12947994;
    // Zx = Ix' / 99 = 394800, Zy = Iy' / 99 = 130788; Aweb = 178 x 6, Afra = 2 x 10 x 198.
    const WalerSection h200{200, 200, 8, 12, 13, 49.9f, 472, 160};
    ASSERT_EQ(steel::CheckSection(h200, 1, true), 0);
    const typKHRes& r = res().KHResRows[0];
    EXPECT_FLOAT_EQ(r.KHres_Bc, 198);
    EXPECT_FLOAT_EQ(r.KHres_Hc, 198);
    EXPECT_FLOAT_EQ(r.KHres_t1c, 6);
    EXPECT_FLOAT_EQ(r.KHres_t2c, 10);
    EXPECT_FLOAT_EQ(r.KHres_Zx, 394800);
    EXPECT_FLOAT_EQ(r.KHres_Zy, 130788);
    EXPECT_FLOAT_EQ(r.KHres_Aweb_mm, 1068);
    EXPECT_FLOAT_EQ(r.KHres_Afra_mm, 3960);
    EXPECT_FLOAT_EQ(r.KHres_H, 200); // table sizes stay as they are

    // A channel ignores the allowance: table moduli, full areas.
    mSubHanryoku::state().HanInf.KH_Kouzai = 1;
    const WalerSection c200{200, 80, 7.5f, 11, 0, 24.6f, 195, 29.1f};
    ASSERT_EQ(steel::CheckSection(c200, 2, true), 0);
    const typKHRes& c = res().KHResRows[1];
    EXPECT_FLOAT_EQ(c.KHres_Zx, 195000);
    EXPECT_FLOAT_EQ(c.KHres_Zy, 29100);
    EXPECT_FLOAT_EQ(c.KHres_Aweb_mm, (200 - 22) * 7.5f);
    EXPECT_FLOAT_EQ(c.KHres_Afra_mm, 2 * 11 * 80);
    EXPECT_FLOAT_EQ(c.KHres_Bc, 0);
}

TEST(SteelWaler, StressRoundsUpAfterTheFourDecimalStep)
{
    // Mx1max 25.98 kN.m over Zx 1353.122 cm3 gives 19.20003: the four-
    // decimal step takes it to 19.2000, which stays 19.2 (not 19.3). A
    // modulus of 1353.0 (19.2017) goes up to 19.3.
    setUpWaler();
    WalerSection s = h300();
    s.Zx = 1353.122f;
    steel::CheckSection(s, 1, true);
    EXPECT_FLOAT_EQ(res().KHResRows[0].KHres_Sigma1, 19.2f);
    s.Zx = 1353.0f;
    steel::CheckSection(s, 1, true);
    EXPECT_FLOAT_EQ(res().KHResRows[0].KHres_Sigma1, 19.3f);
}

TEST(SteelWaler, EqualityIsOutAndHiddenSectionsLeaveTheirRowEmpty)
{
    setUpWaler();
    // The lower sigma is 102.5 (see the uniform test): an allowable of
    // exactly 102.5 fails.
    mSubHanryoku::state().Kikaku.KozaiSS400Table[1].SIChouki = 102.5;
    steel::SetWalerAllowables();
    EXPECT_EQ(steel::CheckSection(h300(), 1, true), 0);
    const std::array<bool, 5> flags = steel::WalerOutFlags(res().KHResRows[0]);
    EXPECT_EQ(flags, (std::array<bool, 5>{false, false, true, false, false}));

    // With the OUT display off the section is hidden and its row emptied.
    EXPECT_EQ(steel::CheckSection(h300(), 1, false), 1);
    EXPECT_EQ(res().KHResRows[0], typKHRes{});

    // A hair above passes.
    mSubHanryoku::state().Kikaku.KozaiSS400Table[1].SIChouki = 102.6;
    steel::SetWalerAllowables();
    EXPECT_EQ(steel::CheckSection(h300(), 1, false), 0);

    // Grade and term pick the allowables: SS490 short-term.
    mSubHanryoku::state().HanInf.KH_KouzaiType = 1;
    mSubHanryoku::state().HanInf.KH_Kyoyou = 1;
    steel::SetWalerAllowables();
    EXPECT_FLOAT_EQ(res().SigmaSa, 277.5f);
    EXPECT_FLOAT_EQ(res().TauSa, 157.5f);
}

// The design forces and stresses across the branches of the waler formulas:
// the load point between the members (n > 0), on the lower member's centre
// line (n = 0) and outside the pair (n < 0, the lower member's share and
// forces negative), with the first or the second of each pair of forces
// governing, under uniform and concentrated load. Design forces are the
// magnitude of the larger force; the lower member's bending stress adds the
// two axes' magnitudes (the corner where both act in one sense). Expected
// values worked by hand: Td 200 kN at 30 degrees gives Tdx 173.21, Tdy 100.
TEST(SteelWaler, DesignForcesAndStressesAcrossTheBranches)
{
    // Channels of our own values (mm, cm3): 380 x 100 x 10 x 16, Zx 763,
    // Zy 70.5 (Aweb (380 - 32) 10 = 3480, Afra 3200); 300 x 90 x 10 x 15.5,
    // Zx 494, Zy 54.1 (Aweb 2690, Afra 2790).
    const WalerSection c380{380, 100, 10, 16, 0, 54.5f, 763, 70.5f};
    const WalerSection c300{300, 90, 10, 15.5f, 0, 38.1f, 494, 54.1f};
    struct Case {
        const char* what;
        WalerSection sec;
        void (*prepare)(typHanInf&, typHan2Inf&);
        float n, m;
        // Mx1max, Sx1max, Mx2max, Sx2max, Mymax, Symax
        std::array<float, 6> design;
        // sigma1, tau1, sigma2, tau2x, tau2y
        std::array<float, 5> stress;
        std::array<bool, 5> out;
    } const cases[] = {
        // d2 = 380 tan 30 = 219, d1 = (75 - 219) / 2 = -72, n = 5 - 72 = -67,
        // L = 85, m = 152. w1 = 173.21 x 152/85 x 3/5 = 185.84, w2 = 173.21 x
        // (-67/85) x 3/5 = -81.92. Upper: span 185.84 x 4/8 = 92.92 governs
        // the cantilever 23.23; the span shear 232.30 governs 92.92. Lower:
        // span -40.96, cantilever -10.24, design 40.96 (not -10.24); shears
        // -40.96 / -102.40, design 102.40. My = 0.3/4 x 100 = 7.50, Sy = 50.
        // sigma2 = 40.96e6/763000 + 7.5e6/70500 = 53.68 + 106.38 = 160.1 OUT
        // (with the signed -10.24 it would read 93.0 and pass).
        {"uniform, n below zero",
         c380,
         [](typHanInf& r, typHan2Inf&) {
             r.KH_nmCalcType = 0;
             r.KH_Kouzai = 1;
             r.KH_d3 = 75;
             r.KH_LB = 0.3f;
         },
         -67, 152,
         {92.92f, 232.30f, 40.96f, 102.40f, 7.50f, 50.00f},
         {121.8f, 66.76f, 160.1f, 29.43f, 15.63f},
         {false, false, true, false, false}},
        // d2 = 300 tan 30 = 173, d1 = (163 - 173) / 2 = -5, n = 5 - 5 = 0,
        // m = L = 173: the lower member takes no horizontal force at all.
        // 2 spans of 2.2 m, overhangs 0.6: w1 = 173.21 x 3 / 5.6 = 92.79;
        // span 92.79 x 4.84 / 8 = 56.14, cantilever 16.70; shears 55.67 and
        // 92.79 x 2.2 x 5/8 = 127.59. sigma2 = 7.5e6 / 54100 = 138.7.
        {"uniform, n at zero",
         c300,
         [](typHanInf& r, typHan2Inf&) {
             r.KH_nmCalcType = 0;
             r.KH_Kouzai = 1;
             r.KH_d3 = 163;
             r.KH_LB = 0.3f;
             r.KH_l = 2.2f;
             r.KH_ll = r.KH_lr = 0.6f;
         },
         0, 173,
         {56.14f, 127.59f, 0, 0, 7.50f, 50.00f},
         {113.7f, 47.44f, 138.7f, 0, 17.93f},
         {false, false, false, false, false}},
        // n = m = 150 entered, overhangs 1.3 / 0.3: w = 173.21 x 0.5 x 3 / 5.6
        // = 46.40. The cantilever moment 46.40 x 1.69 / 2 = 39.21 governs the
        // span 23.20 (second of the pair); the cantilever shear 46.40 x 1.3 =
        // 60.32 governs the span 58.00 (first). My = 1.5/4 x 100 = 37.50.
        // sigma2 = 39.21e6/1360000 + 37.5e6/450000 = 28.83 + 83.33 = 112.2.
        {"uniform, n above zero, overhang governs",
         h300(),
         [](typHanInf& r, typHan2Inf&) {
             r.KH_ll = 1.3f;
             r.KH_lr = 0.3f;
         },
         150, 150,
         {39.21f, 60.32f, 39.21f, 60.32f, 37.50f, 50.00f},
         {28.9f, 22.35f, 112.2f, 22.35f, 5.56f},
         {false, false, false, false, false}},
        // Concentrated load a = 0.7 of l = 2.0 (b = 1.3), n = -67, m = 152:
        // P1 = 173.21 x 152/85 = 309.74, P2 = -136.53. Upper M = 0.7 x 1.3 /
        // 2 x 309.74 = 140.93; shears 201.33 (left, governs) and 108.41.
        // Lower M = -62.12, shears -88.74 (governs) and -47.79. My = 0.455 x
        // 100 = 45.50; Sy 65.00 (left) and 35.00.
        {"concentrated, n below zero, left support governs",
         c380,
         [](typHanInf& r, typHan2Inf& r2) {
             r.KH_nmCalcType = 0;
             r.KH_Kouzai = 1;
             r.KH_d3 = 75;
             r.KH_Sayou = 1;
             r.KH_ll = 0.7f;
             r2.KH_S_lr = 1.3f;
         },
         -67, 152,
         {140.93f, 201.33f, 62.12f, 88.74f, 45.50f, 65.00f},
         {184.8f, 57.86f, 726.9f, 25.50f, 20.32f},
         {true, false, true, false, false}},
        // a = 1.4, b = 0.6: upper M = 0.42 x 309.74 = 130.09, shears 92.92 and
        // 216.82 (right, governs); lower M = -57.34, shears -40.96 and -95.57
        // (governs); My = 42.00, Sy 30.00 and 70.00 (right).
        {"concentrated, n below zero, right support governs",
         c380,
         [](typHanInf& r, typHan2Inf& r2) {
             r.KH_nmCalcType = 0;
             r.KH_Kouzai = 1;
             r.KH_d3 = 75;
             r.KH_Sayou = 1;
             r.KH_ll = 1.4f;
             r2.KH_S_lr = 0.6f;
         },
         -67, 152,
         {130.09f, 216.82f, 57.34f, 95.57f, 42.00f, 70.00f},
         {170.5f, 62.31f, 670.9f, 27.47f, 21.88f},
         {true, false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUpWaler();
        mSubHanryoku::ModuleState& st = mSubHanryoku::state();
        st.HanInf.KH_l = 2.0f;
        c.prepare(st.HanInf, st.Han2Inf);
        ASSERT_EQ(steel::CheckSection(c.sec, 1, true), 0);
        const typKHRes& r = res().KHResRows[0];
        EXPECT_FLOAT_EQ(r.KHres_n, c.n);
        EXPECT_FLOAT_EQ(r.KHres_m, c.m);
        const float design[6] = {r.KHres_Mx1max, r.KHres_Sx1max, r.KHres_Mx2max,
                                 r.KHres_Sx2max, r.KHres_Mymax,  r.KHres_Symax};
        for (size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(design[i], c.design[i], 1e-4) << "design force " << i;
        // The result window's forces of the section are the same values.
        EXPECT_NEAR(res().KHMmax[1], c.design[2], 1e-4);
        EXPECT_NEAR(res().KHSmax[1], c.design[3], 1e-4);
        const float stress[5] = {r.KHres_Sigma1, r.KHres_Tau1, r.KHres_Sigma2, r.KHres_Tau2x, r.KHres_Tau2y};
        const std::array<bool, 5> flags = steel::WalerOutFlags(r);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(stress[i], c.stress[i], 1e-4) << "stress " << i;
            EXPECT_GE(stress[i], 0.0f) << "stress " << i;
            EXPECT_EQ(flags[i], c.out[i]) << "stress " << i;
        }
    }
}

TEST(SteelWaler, SectionsThatCannotBeCheckedFail)
{
    // Each case would divide by zero: the stresses it cannot form are unset
    // (never inf or NaN), count as OUT and hide the section.
    struct Case {
        const char* what;
        void (*prepare)(typHanInf&, typHan2Inf&, WalerSection&);
        std::array<bool, 5> unset; // sigma1, tau1, sigma2, tau2x, tau2y
    } const cases[] = {
        {"m + n = 0", [](typHanInf& r, typHan2Inf&, WalerSection&) { r.KH_n = r.KH_m = 0; },
         {true, true, true, true, true}},
        {"one span of 0 m", [](typHanInf& r, typHan2Inf&, WalerSection&) { r.KH_ln = 1; r.KH_l = 0; },
         {true, true, true, true, true}},
        {"waler of no length",
         [](typHanInf& r, typHan2Inf&, WalerSection&) { r.KH_l = 0; r.KH_ll = r.KH_lr = 0; },
         {true, true, true, true, true}},
        {"concentrated load over 0 m",
         [](typHanInf& r, typHan2Inf& r2, WalerSection&) { r.KH_Sayou = 1; r.KH_l = 0; r.KH_ll = 0; r2.KH_S_lr = 0; },
         {true, true, true, true, true}},
        {"concentrated load beyond the right support",
         [](typHanInf& r, typHan2Inf& r2, WalerSection&) { r.KH_Sayou = 1; r.KH_l = 2; r.KH_ll = 2.1f; r2.KH_S_lr = 0; },
         {true, true, true, true, true}},
        {"Zx 0", [](typHanInf&, typHan2Inf&, WalerSection& s) { s.Zx = 0; }, {true, false, true, false, false}},
        {"Zy 0", [](typHanInf&, typHan2Inf&, WalerSection& s) { s.Zy = 0; }, {false, false, true, false, false}},
        {"t1 0", [](typHanInf&, typHan2Inf&, WalerSection& s) { s.t1 = 0; }, {false, true, false, true, false}},
        {"t2 0", [](typHanInf&, typHan2Inf&, WalerSection& s) { s.t2 = 0; }, {false, false, false, false, true}},
        {"corroded away",
         [](typHanInf& r, typHan2Inf&, WalerSection&) { r.KH_Sabishiro = 150; },
         {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        setUpWaler();
        WalerSection s = h300();
        c.prepare(mSubHanryoku::state().HanInf, mSubHanryoku::state().Han2Inf, s);
        ASSERT_EQ(steel::CheckSection(s, 1, true), 0) << c.what;
        const typKHRes& r = res().KHResRows[0];
        EXPECT_TRUE(allFinite(r)) << c.what;
        const float stresses[5] = {r.KHres_Sigma1, r.KHres_Tau1, r.KHres_Sigma2, r.KHres_Tau2x, r.KHres_Tau2y};
        const std::array<bool, 5> flags = steel::WalerOutFlags(r);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stresses[i] == vb::UnsetSingle, c.unset[size_t(i)]) << c.what << " stress " << i;
            if (c.unset[size_t(i)])
                EXPECT_TRUE(flags[size_t(i)]) << c.what << " stress " << i;
        }
        EXPECT_EQ(steel::CheckSection(s, 1, false), 1) << c.what;
    }
}

TEST(SteelWaler, RunsOverTheDeliveredTables)
{
    // Td 300 kN at 20 degrees, 3 spans of 2.5 m, 1.0 m overhangs, brackets
    // 2.0 m apart, d3 150 mm, SS400 long-term. By hand, H 250 fails (lower
    // sigma 209.2) and H 300 passes: sigma 34.1, tau 40.89, lower sigma 135.0,
    // tau x 25.07, tau y 5.71, with n = 171, m = 279.
    setUpWaler();
    loadDeliveredTables();
    typHanInf& rec = mSubHanryoku::state().HanInf;
    rec.KH_Td = 300;
    rec.KH_alfa = 20;
    rec.KH_ln = 3;
    rec.KH_l = 2.5f;
    rec.KH_ll = rec.KH_lr = 1.0f;
    rec.KH_LB = 2.0f;
    rec.KH_nmCalcType = 0;
    rec.KH_d3 = 150;
    steel::SetWalerAllowables();

    EXPECT_EQ(steel::RunWalerCheck(true), 9);
    ASSERT_EQ(steel::RunWalerCheck(false), 3);
    const std::vector<typKHRes>& rows = res().KHResRows;
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_FLOAT_EQ(rows[0].KHres_H, 300);
    EXPECT_FLOAT_EQ(rows[0].KHres_n, 171);
    EXPECT_FLOAT_EQ(rows[0].KHres_m, 279);
    EXPECT_FLOAT_EQ(rows[0].KHres_Sigma1, 34.1f);
    EXPECT_FLOAT_EQ(rows[0].KHres_Tau1, 40.89f);
    EXPECT_FLOAT_EQ(rows[0].KHres_Sigma2, 135.0f);
    EXPECT_FLOAT_EQ(rows[0].KHres_Tau2x, 25.07f);
    EXPECT_FLOAT_EQ(rows[0].KHres_Tau2y, 5.71f);
    EXPECT_FLOAT_EQ(rows[1].KHres_H, 350);
    EXPECT_FLOAT_EQ(rows[2].KHres_H, 400);
    for (std::size_t i = 3; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], typKHRes{}) << i;

    // Channels, Td 100 kN, brackets 0.5 m apart, with a corrosion allowance
    // that channels ignore: the four from 200 x 90 pass (lower sigma 123.9,
    // 112.1, 102.8, 63.0); 200 x 80 fails at 180.9.
    rec.KH_Kouzai = 1;
    rec.KH_Td = 100;
    rec.KH_LB = 0.5f;
    rec.KH_Sabishiro = 1;
    ASSERT_EQ(steel::RunWalerCheck(false), 4);
    EXPECT_EQ(res().KHResRows.size(), 11u);
    EXPECT_FLOAT_EQ(res().KHResRows[0].KHres_B, 90);
    EXPECT_FLOAT_EQ(res().KHResRows[0].KHres_Sigma2, 123.9f);
    EXPECT_FLOAT_EQ(res().KHResRows[3].KHres_Sigma2, 63.0f);
    EXPECT_FLOAT_EQ(res().KHResRows[3].KHres_H, 380);

    // A table without rows gives no rows and no shown section.
    mSubHanryoku::state().Kikaku.KoMizoCount = 0;
    EXPECT_EQ(steel::RunWalerCheck(true), 0);
    EXPECT_TRUE(res().KHResRows.empty());
}

TEST(SteelWaler, WorksInSIWhateverTheUnitFlag)
{
    setUpWaler();
    mSubHanryoku::state().SIunit = 0;
    steel::SetWalerAllowables();
    ASSERT_EQ(steel::CheckSection(h300(), 1, true), 0);
    EXPECT_FLOAT_EQ(res().SigmaSa, 140);
    EXPECT_FLOAT_EQ(res().KHResRows[0].KHres_Sigma2, 102.5f);
    EXPECT_FLOAT_EQ(res().KHResRows[0].KHres_Zx, 1.36e6f);
}

} // namespace kovo
