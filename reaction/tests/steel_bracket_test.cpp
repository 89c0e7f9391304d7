// The bracket check: loads per bracket, the angle truss across the
// slenderness ranges (long and short term), plate brackets, the fillet weld
// (combined and shear only, with its required length), the thickness
// warning, rows that cannot be checked and the search over the delivered
// angle tables. Expected values are worked out by hand from the bracket
// formulas with the inputs of each test.

#include "reaction/steel/bracketcheck.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/baskikaku.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovo {

namespace {

// Waler H 300 of 94 kg/m, uniform load over l = 2.0 m; Td 200 kN at 30
// degrees taken 0 % by the upper and 100 % by the lower row; filler w = 20,
// DB1 at H / 2 + w; AB = BC = 400 for both rows (theta 45.0); two brackets
// each for weight and anchor load; SS400 140 / 80 N/mm2.
// So DB1 = 170, DB2 = 320, Pov = 0 and 100 kN,
// Wdash = 94 / 1000 x 9.80665 = 0.9218, N1 = 2 x 0.9218 / 2 -> 0.9, N2 = 50.0.
void setUpBracket(int16_t unitFlag = 1)
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = unitFlag;
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
    st.Steel.KHResSel.KHres_H = 300;
    st.Steel.KHResSel.KHres_W = 94;
    typHanInf& r = st.HanInf;
    r.KH_Td = 200;
    r.KH_alfa = 30;
    r.KH_Sayou = 0;
    r.KH_l = 2.0f;
    r.KH_Kyoyou = 0;
    r.BR_KouzaiType = 0;
    r.BR_DB1Type = 1;
    r.BR_Futanritu[1] = 0;
    r.BR_Futanritu[2] = 100;
    for (int k = 1; k <= 2; ++k) {
        r.BR_W[k] = 20;
        r.BR_AB[k] = 400;
        r.BR_BC[k] = 400;
        r.BR_PLt[k] = 12;
    }
    r.BR_NB1 = 2;
    r.BR_NB2 = 2;
    r.BR_typYousetsu = 1;
    r.BR_Kyokutyou = 8;
    r.BR_InputYousetsu = 300;
    r.BR_SyousaType = 0;
    r.BR_TdKeiSuu = 1.5f;
    steel::PublishBracketInputs(r);
}

steel::BracketResults& br()
{
    return mSubHanryoku::state().Steel.Bracket;
}

mSubHanryoku::BracketWeldValues& weld()
{
    return mSubHanryoku::state().Bracket;
}

// Angle 75 x 75 x 9: area 12.69 cm2 -> 1269 mm2, ix 2.28 cm -> 22.8 mm.
void checkAngle7575(int k)
{
    steel::CalcBracket(k, 75, 75, 9, 1269, 10.0, 22.8, 22.8);
}

} // namespace

TEST(SteelBracket, PublishedInputsAndLoads)
{
    setUpBracket();
    EXPECT_FLOAT_EQ(br().BRres_DB1[0], 170);
    EXPECT_FLOAT_EQ(br().BRres_DB2[1], 320);
    EXPECT_FLOAT_EQ(br().BRres_Theta[1], 45);
    EXPECT_FLOAT_EQ(br().BRres_Pov[0], 0);
    EXPECT_FLOAT_EQ(br().BRres_Pov[1], 100);
    EXPECT_FLOAT_EQ(br().BRres_SigmaSA, 140);
    EXPECT_FLOAT_EQ(br().BRres_TauSA, 80);
    // Leg 8: throat 8 cos 45 = 5.66 -> 5; tau_a' = 80 x 1.5 = 120.0.
    EXPECT_FLOAT_EQ(br().BRres_Throat, 5);
    EXPECT_FLOAT_EQ(weld().WeldAllow, 120);

    // The waler's weight counts whatever the unit flag: the steel branch is SI.
    for (int16_t unitFlag : {int16_t(1), int16_t(0)}) {
        setUpBracket(unitFlag);
        checkAngle7575(1);
        EXPECT_FLOAT_EQ(weld().BracketWeight[1], 0.9218f) << unitFlag;
        EXPECT_FLOAT_EQ(weld().BracketLoad[1], 0.9f) << unitFlag;
        EXPECT_FLOAT_EQ(weld().BracketAnchorLoad[1], 50) << unitFlag;
        EXPECT_EQ(mSubHanryoku::state().SIunit, unitFlag);
    }

    // A concentrated load spreads the weight over l + 2 l': 2 + 2 x 1.5 = 5 m,
    // N1 = 5 x 0.9218 / 2 = 2.3045 -> 2.3.
    setUpBracket();
    mSubHanryoku::state().HanInf.KH_Sayou = 1;
    mSubHanryoku::state().HanInf.KH_YoyuuNaga = 1.5f;
    checkAngle7575(1);
    EXPECT_FLOAT_EQ(weld().BracketLoad[1], 2.3f);
}

TEST(SteelBracket, AngleTruss)
{
    setUpBracket();
    checkAngle7575(0);
    checkAngle7575(1);
    // Lower row: RA = (170 x 0.9 + 320 x 50) / 400 = 40.38 -> 40.4; at 45
    // degrees NAB = 40.4, NAC = 40.4 / sin 45 = 57.13 -> 57.1;
    // sigma_t = 40400 / 1269 -> 31.9; Ld = 400 / cos 45 -> 566;
    // lambda = 566 / 22.8 = 24.82 -> 24.8; sigma_ca = 140 - 0.82 x 6.8 ->
    // 134.4; sigma_c = 57100 / 1269 = 44.996 -> 45.0.
    EXPECT_FLOAT_EQ(br().BRres_RA[1], 40.4f);
    EXPECT_FLOAT_EQ(br().BRres_NAB[1], 40.4f);
    EXPECT_FLOAT_EQ(br().BRres_NAC[1], 57.1f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaT[1], 31.9f);
    EXPECT_FLOAT_EQ(br().BRres_Ld[1], 566);
    EXPECT_FLOAT_EQ(br().BRres_Lambda[1], 24.8f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaCA[1], 134.4f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaCAUse[1], 134.4f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaC[1], 45.0f);
    // Upper row carries the weight only: RA = 153 / 400 -> 0.4, NAC 0.6.
    EXPECT_FLOAT_EQ(br().BRres_RA[0], 0.4f);
    EXPECT_FLOAT_EQ(br().BRres_NAC[0], 0.6f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaT[0], 0.4f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaC[0], 0.5f);
    EXPECT_FLOAT_EQ(br().BRres_L3[1], 9);
    EXPECT_FLOAT_EQ(br().BRres_As[1], 1269);
    EXPECT_TRUE(steel::AngleSectionPasses());

    // A stress equal to its allowable fails: an allowable of 31.9 for the chord.
    mSubHanryoku::state().Kikaku.KozaiSS400Table[1].SIChouki = 31.9;
    steel::PublishBracketInputs(mSubHanryoku::state().HanInf);
    checkAngle7575(1);
    EXPECT_FALSE(steel::ChordPasses(1));
    EXPECT_FALSE(steel::AngleSectionPasses());
    mSubHanryoku::state().Kikaku.KozaiSS400Table[1].SIChouki = 32;
    steel::PublishBracketInputs(mSubHanryoku::state().HanInf);
    checkAngle7575(1);
    EXPECT_TRUE(steel::ChordPasses(1));
}

TEST(SteelBracket, AllowableCompressionAcrossTheSlendernessRanges)
{
    // Ld = 566 at 45 degrees; ix chosen for the slenderness wanted.
    // lambda 18: sigma_0 = 140; 92: 140 - 0.82 x 74 = 79.32 -> 79.3;
    // 100: 1200000 / 16700 = 71.86 -> 71.8. Short term: 1.5 x each, rounded
    // down: 210, 118.95 -> 118.9, 107.7.
    struct Case {
        double ix;
        float lambda, longTerm, shortTerm;
    } const cases[] = {
        {31.4444, 18.0f, 140, 210},
        {20, 28.3f, 131.5f, 197.2f}, // 140 - 0.82 x 10.3 = 131.554; 197.25
        {6.152174, 92.0f, 79.3f, 118.9f},
        {5.66, 100.0f, 71.8f, 107.7f},
    };
    for (const Case& c : cases) {
        for (int16_t term : {int16_t(0), int16_t(1)}) {
            setUpBracket();
            mSubHanryoku::state().HanInf.KH_Kyoyou = term;
            steel::CalcBracket(1, 75, 75, 9, 1269, 10, c.ix, c.ix);
            EXPECT_FLOAT_EQ(br().BRres_Lambda[1], c.lambda) << c.ix;
            EXPECT_FLOAT_EQ(br().BRres_SigmaCA[1], c.longTerm) << c.ix;
            EXPECT_FLOAT_EQ(br().BRres_SigmaCAUse[1], term == 0 ? c.longTerm : c.shortTerm) << c.ix;
        }
    }
}

TEST(SteelBracket, PlateBrackets)
{
    setUpBracket();
    typHanInf& r = mSubHanryoku::state().HanInf;
    r.BR_KouzaiType = 1;
    r.BR_BC[2] = 300;
    steel::CalcPlateBrackets();
    // Lower plate BC 300, t 12: Zp = 90000 x 12 / 6 = 180000, Ap = 3600;
    // M = 320 x 50 + 170 x 0.9 = 16153 kN.mm, S = 50.9 kN;
    // sigma = 16153000 / 180000 = 89.74 -> 89.7, tau = 50900 / 3600 -> 14.1.
    EXPECT_FLOAT_EQ(br().BRres_Zp[1], 180000);
    EXPECT_FLOAT_EQ(br().BRres_Ap[1], 3600);
    EXPECT_FLOAT_EQ(br().BRres_M[1], 16153);
    EXPECT_FLOAT_EQ(br().BRres_S[1], 50.9f);
    EXPECT_FLOAT_EQ(br().BRres_Sigma[1], 89.7f);
    EXPECT_FLOAT_EQ(br().BRres_Tau[1], 14.1f);
    EXPECT_FLOAT_EQ(br().BRres_L1[1], 300);
    EXPECT_FLOAT_EQ(br().BRres_L2[1], 400);
    EXPECT_TRUE(steel::PlateBendingPasses(1));
    EXPECT_TRUE(steel::PlateShearPasses(1));

    // Both sides, leg 8 (throat 5), L' 300: Zw = 2 x 300^2 x 5 / 6 = 150000,
    // A = 3000; sigma_w = 16153000 / 150000 -> 107.69, tau_w = 50900 / 3000
    // -> 16.97, combined sqrt(107.69^2 + 16.97^2) = 109.019 -> 109.02 <= 120.
    // Required length where the combined stress reaches 120: 285.8 mm.
    EXPECT_FLOAT_EQ(weld().WeldZ, 150000);
    EXPECT_FLOAT_EQ(weld().WeldA, 3000);
    EXPECT_FLOAT_EQ(weld().WeldM, 16153);
    EXPECT_FLOAT_EQ(weld().WeldSigma, 107.69f);
    EXPECT_FLOAT_EQ(weld().WeldTau, 16.97f);
    EXPECT_FLOAT_EQ(weld().WeldSigmaR, 109.02f);
    EXPECT_FLOAT_EQ(weld().WeldLReq, 285.8f);
    EXPECT_TRUE(steel::WeldPasses());
    // Shear only: 50900 / (120 x 5 x 2) = 42.42 -> 42.5.
    r.BR_SyousaType = 1;
    steel::RunWeldCheck();
    EXPECT_FLOAT_EQ(weld().WeldLReq, 42.5f);

    // Equality: plate shear allowable of 14.1 fails.
    mSubHanryoku::state().Kikaku.KozaiSS400Table[2].SIChouki = 14.1;
    steel::PublishBracketInputs(r);
    steel::CalcPlateBrackets();
    EXPECT_FALSE(steel::PlateShearPasses(1));
}

TEST(SteelBracket, WeldPassesAtEquality)
{
    // Shear only with no waler weight: N2 = 96 / 2 = 48 kN (Td 192 at 30
    // degrees), throat 5, both sides, L' 300: tau_w = 48000 / 3000 = 16.00.
    // tau_a' = 80 x 0.2 = 16.0 passes; 80 x 0.19 = 15.2 fails.
    for (const auto& [factor, passes] : {std::pair{0.2f, true}, std::pair{0.19f, false}}) {
        setUpBracket();
        typHanInf& r = mSubHanryoku::state().HanInf;
        mSubHanryoku::state().Steel.KHResSel.KHres_W = 0;
        r.KH_Td = 192;
        r.BR_SyousaType = 1;
        r.BR_TdKeiSuu = factor;
        steel::PublishBracketInputs(r);
        checkAngle7575(1);
        steel::RunWeldCheck();
        EXPECT_FLOAT_EQ(weld().WeldTau, 16.0f);
        EXPECT_EQ(steel::WeldPasses(), passes) << factor;
    }
}

TEST(SteelBracket, WeldThicknessWarning)
{
    struct Case {
        int16_t kind, bothSides;
        float leg;
        bool ok;
    } const cases[] = {
        {0, 1, 10, false}, // t 9 < D 10
        {0, 1, 9, true},   // t = D
        {0, 0, 10, true},  // one side never warns
        {1, 1, 20, true},  // plates never warn
    };
    for (const Case& c : cases) {
        setUpBracket();
        typHanInf& r = mSubHanryoku::state().HanInf;
        r.BR_KouzaiType = c.kind;
        r.BR_typYousetsu = c.bothSides;
        r.BR_Kyokutyou = c.leg;
        checkAngle7575(1);
        EXPECT_EQ(steel::CheckWeldThickness(), c.ok) << c.kind << c.bothSides << c.leg;
    }
}

TEST(SteelBracket, RowsThatCannotBeCheckedFail)
{
    // Each would divide by zero (or by a vanishing sine or cosine).
    struct Case {
        const char* what;
        float ab, bc, plate;
        double As, ix;
    } const cases[] = {
        {"theta 0.0", 400, 0.2f, 0, 1269, 22.8},
        {"theta 90.0", 1, 9999, 0, 1269, 22.8},
        {"area 0", 400, 400, 0, 0, 22.8},
        {"ix 0", 400, 400, 0, 1269, 0},
        {"plate of no thickness", 400, 400, 1, 0, 0},
    };
    for (const Case& c : cases) {
        setUpBracket();
        typHanInf& r = mSubHanryoku::state().HanInf;
        r.BR_AB[2] = c.ab;
        r.BR_BC[2] = c.bc;
        r.BR_KouzaiType = c.plate != 0 ? 1 : 0;
        r.BR_PLt[2] = 0;
        steel::PublishBracketInputs(r);
        steel::CalcBracket(1, c.bc, c.ab, 9, c.As, 10, c.ix, c.ix);
        if (c.plate != 0) {
            EXPECT_EQ(br().BRres_Sigma[1], vb::UnsetSingle) << c.what;
            EXPECT_EQ(br().BRres_Tau[1], vb::UnsetSingle) << c.what;
            EXPECT_FALSE(steel::PlateBendingPasses(1)) << c.what;
            EXPECT_FALSE(steel::PlateShearPasses(1)) << c.what;
        } else {
            EXPECT_EQ(br().BRres_SigmaT[1], vb::UnsetSingle) << c.what;
            EXPECT_EQ(br().BRres_SigmaC[1], vb::UnsetSingle) << c.what;
            EXPECT_FALSE(steel::ChordPasses(1)) << c.what;
            EXPECT_FALSE(steel::DiagonalPasses(1)) << c.what;
        }
    }
}

TEST(SteelBracket, SearchOverTheDeliveredAngleTables)
{
    setUpBracket();
    const QStringList errors = basKikaku::LoadAllTables(mSubHanryoku::state().Kikaku,
                                                        qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData"));
    ASSERT_TRUE(errors.isEmpty());
    // By hand with the loads above, the equal-leg angles up to 50 x 50 x 4
    // fail (50 x 50 x 4: sigma_c 146.8 over 124.4) and the other 33 pass, the
    // first of them 50 x 50 x 5 (table row 8: sigma_c 119.0 under 124.2).
    std::vector<int> listed;
    const int n = steel::FillAngleRows(0, false, [&](int gridRow, int tableRow) {
        EXPECT_EQ(gridRow, int(listed.size()) + 1);
        listed.push_back(tableRow);
    });
    EXPECT_EQ(n, 33);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), 8);
    EXPECT_EQ(listed.back(), 40);
    EXPECT_EQ(steel::FillAngleRows(0, true), 40);
    // Every unequal-leg angle passes; 100 x 75 x 7 sits on lambda 18.0 and
    // keeps sigma_0.
    EXPECT_EQ(steel::FillAngleRows(1, false), 13);
    steel::CalcBracket(1, 100, 75, 7, 1186.7, 9.32, 31.5, 21.9);
    EXPECT_FLOAT_EQ(br().BRres_Lambda[1], 18.0f);
    EXPECT_FLOAT_EQ(br().BRres_SigmaCA[1], 140);
}

} // namespace kovo
