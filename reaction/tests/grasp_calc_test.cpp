// The GRASP pressure-plate check of one combination and the bar-count range
// of an overhang.

#include "grasp_example.h"
#include "reaction/grasp/calcgrasp.h"
#include "reaction/state/modulestate.h"

#include <gtest/gtest.h>

namespace kovo {

using mSubHanryoku::resetState;
using mSubHanryoku::state;

namespace {

// SI state: Td' 300 kN, Tt 90 kN, the allowables of a usual design, the D16
// bar in row 3 of the bar table, cover 88 mm measured to the bar surface.
void siState()
{
    resetState();
    auto& st = state();
    st.SIunit = 1;
    grasptest::setGraspExample(st, false);
    typHanInf& r = st.HanInf;
    r.HoseiAnchor = 300;
    r.IsSiji = true;
    st.Han2Inf.Grasp_dType = 0;
}

} // namespace

TEST(GraspBarCount, OverhangAndCountRange)
{
    EXPECT_FLOAT_EQ(basCalcGRASP::CalcOverhang(1000, 400), 100);
    EXPECT_FLOAT_EQ(basCalcGRASP::CalcOverhang(1300, 400), 250);

    struct Case {
        float w;
        bool usable;
        int16_t nMin, nMax;
    };
    const Case cases[] = {
        {50, false, 0, 0},     // exactly 50: no bars fit
        {50.5f, true, 4, 4},
        {100, true, 4, 4},     // exactly 100: still four bars
        {100.5f, true, 6, 6},
        {250, true, 6, 8},     // 2 x up(0.83) + 4 = 6, 2 x up(1.25) + 4 = 8
        {300, true, 6, 8},
        {301, true, 8, 8},
        {-20, false, 0, 0},
    };
    for (const Case& c : cases) {
        int16_t nMin = -1, nMax = -1;
        EXPECT_EQ(basCalcGRASP::CalcGraspBarCount(c.w, nMin, nMax), c.usable) << c.w;
        EXPECT_EQ(nMin, c.nMin) << c.w;
        EXPECT_EQ(nMax, c.nMax) << c.w;
    }
}

TEST(GraspCheck, PlateAndBasePlateQuantitiesInSI)
{
    siState();
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8)); // not sizing: no verdict
    const typGraspResult& g = state().GraspResult;
    // Plate: A = 1.00, q = 300, w = 300.00; arm 0.3: M = 13.50, S = 90.00.
    EXPECT_FLOAT_EQ(g.RC_A, 1.0f);
    EXPECT_FLOAT_EQ(g.RC_q, 300);
    EXPECT_FLOAT_EQ(g.RC_w, 300);
    EXPECT_FLOAT_EQ(g.RC_Arm, 0.3f);
    EXPECT_FLOAT_EQ(g.RC_M, 13.5f);
    EXPECT_FLOAT_EQ(g.RC_S, 90);
    // d = (300 - 88 - 15.9) / 1000 shown as 0.196; 8 D16 = 1588.8 mm2.
    EXPECT_FLOAT_EQ(g.RC_d, 0.196f);
    EXPECT_FLOAT_EQ(g.RC_As, 1588.8f);
    EXPECT_FLOAT_EQ(state().HanInf.G_Tekkin[1], 1588.8f);
    EXPECT_FLOAT_EQ(g.RC_AsReq, 437.4f); // 13500 / (180 x 7/8 x 0.196) = 437.32, up
    EXPECT_FLOAT_EQ(g.RC_p, 0.0081f);
    EXPECT_FLOAT_EQ(g.RC_k, 0.386f);
    EXPECT_FLOAT_EQ(g.RC_j, 0.871f);
    EXPECT_FLOAT_EQ(g.RC_kp, 23.83f);
    EXPECT_FLOAT_EQ(g.RC_SigmaS, 49.8f);  // 13500 / (0.871 x 1588.8 x 0.196) = 49.77
    EXPECT_FLOAT_EQ(g.RC_SigmaC, 2.09f);  // 49.8 / 23.83 = 2.0898
    EXPECT_FLOAT_EQ(g.RC_Tau, 0.528f);    // 90 / 196 / 0.871 = 0.5272
    EXPECT_FLOAT_EQ(g.RC_TauO, 1.318f);   // 90 / (400 x 0.196 x 0.871)
    // Base plate 0.4 x 0.025 under Tt 90, hole 0.2: arm 0.1.
    EXPECT_FLOAT_EQ(g.BP_A, 0.16f);
    EXPECT_FLOAT_EQ(g.BP_q, 563);         // 562.5 up
    EXPECT_FLOAT_EQ(g.BP_w, 225);
    EXPECT_FLOAT_EQ(g.BP_M, 1.13f);       // 1.125 half up
    EXPECT_FLOAT_EQ(g.BP_S, 22.5f);
    EXPECT_FLOAT_EQ(g.BP_Sigma, 27.2f);   // 6 x 1.13 / 0.25 = 27.12 up
    EXPECT_FLOAT_EQ(g.BP_Tau, 2.25f);
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(state().GraspNG[i]) << i;
}

TEST(GraspCheck, VerdictsOnlyDuringSizing)
{
    siState();
    state().GraspRecord.AnchorPow = 300;
    EXPECT_TRUE(basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8));
    const typHanAutoG& a = state().GraspRecord;
    EXPECT_TRUE(a.HanOK);
    EXPECT_EQ(a.HanIndex, 1);
    EXPECT_FLOAT_EQ(a.HanHaba, 1.0f);
    EXPECT_FLOAT_EQ(a.HanTakasa, 0.3f);
    EXPECT_EQ(a.Bars, QStringLiteral("D16"));
    EXPECT_EQ(a.BarCnt, 8);

    // A failing check during sizing: false, and the record is not marked.
    state().GraspRecord.HanOK = false;
    state().HanInf.Kyoyou[6] = 40; // sigma_sa below the bar stress
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8));
    EXPECT_TRUE(state().GraspNG[1]);
    EXPECT_FALSE(state().GraspRecord.HanOK);
}

TEST(GraspCheck, NoBarsFailsSixChecks)
{
    siState();
    state().GraspRecord.AnchorPow = 300;
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 0));
    const typGraspResult& g = state().GraspResult;
    EXPECT_EQ(g.RC_SigmaS, 0);
    EXPECT_EQ(g.RC_SigmaC, 0);
    EXPECT_EQ(g.RC_Tau, 0);
    EXPECT_EQ(g.RC_TauO, 0);
    const auto& ng = state().GraspNG;
    for (int i : {1, 2, 3, 4, 6, 7})
        EXPECT_TRUE(ng[i]) << i;
    EXPECT_FALSE(ng[0]);
    EXPECT_FALSE(ng[5]);
}

TEST(GraspCheck, BearingShearAndUnsizeablePlates)
{
    // Without the bearing check the plate pressure never fails.
    siState();
    state().HanInf.Siji = 100;
    basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8);
    EXPECT_TRUE(state().GraspNG[0]);
    state().HanInf.IsSiji = false;
    basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8);
    EXPECT_FALSE(state().GraspNG[0]);

    // The maximum shear stress is the mean one divided by j.
    siState();
    state().HanInf.Type_SendanOuryoku = 0;
    basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8);
    EXPECT_FLOAT_EQ(state().GraspResult.RC_Tau, 0.46f); // 90 / 196 = 0.4592 up

    // A zero plate side or thickness ends at once; a zero base-plate
    // thickness fails the base-plate checks instead of dividing by zero.
    siState();
    state().GraspRecord.AnchorPow = 300;
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(0, 300, 400, 25, 200, 8));
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 0, 400, 25, 200, 8));
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 300, 400, 0, 200, 8));
    EXPECT_TRUE(state().GraspNG[6]);
    EXPECT_TRUE(state().GraspNG[7]);
    EXPECT_EQ(state().GraspResult.BP_Sigma, 0);
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 300, 0, 25, 200, 8));
    EXPECT_TRUE(state().GraspNG[5]);
    // A plate thinner than its cover leaves no effective depth.
    EXPECT_FALSE(basCalcGRASP::CalcGrasp(1000, 80, 400, 25, 200, 8));
    EXPECT_TRUE(state().GraspNG[1]);
}

TEST(GraspCheck, GravitationalUnits)
{
    siState();
    auto& st = state();
    st.SIunit = 0;
    typHanInf& r = st.HanInf;
    r.HoseiAnchor = 30;
    r.G_TL = 9;
    r.Siji = 40;
    r.Kyoyou[2] = 80;
    r.Kyoyou[3] = 6;
    r.Kyoyou[5] = 16;
    r.Kyoyou[6] = 1800;
    r.G_Jiban = 100;
    r.G_Ouryokudo[1] = 1400;
    r.G_Ouryokudo[2] = 800;
    basCalcGRASP::CalcGrasp(1000, 300, 400, 25, 200, 8);
    const typGraspResult& g = st.GraspResult;
    EXPECT_FLOAT_EQ(g.RC_q, 30);
    EXPECT_FLOAT_EQ(g.RC_M, 1.35f);       // three decimals in tf·m
    EXPECT_FLOAT_EQ(g.RC_As, 15.888f);    // cm2
    EXPECT_FLOAT_EQ(g.RC_p, 0.0081f);     // 15.888 / (10^4 x 0.196)
    EXPECT_FLOAT_EQ(g.RC_SigmaS, 497.8f); // 1350 / (0.871 x 15.888 x 0.196) = 497.73
    EXPECT_FLOAT_EQ(g.BP_q, 56.3f);       // 9 / 0.16 = 56.25, up at one decimal
    EXPECT_FLOAT_EQ(g.BP_Sigma, 271.2f);  // 6 x 0.113 / (0.000625 x 0.4 x 10)
}

} // namespace kovo
