// The local checks (required bars, bearing, anchor plate, punching) and the
// effective width, bracket and weld helpers.

#include "frame_support.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/frame/localchecks.h"

#include <cmath>

namespace kovo {

using namespace frametest;
using namespace mSubHanryoku;

// An area appears only for the direction being designed. With one section and both beams designed,
// Mmax[0] and d1 give As1[1]. With Buntan 2 the horizontal moment and depth are used: 30 x 10^6 /
// (200 x 7/8 x 400) = 428.6 mm2 in As1[2]. A zero depth or zero allowable stress gives an area of
// 0 instead of a division by zero.
TEST(RequiredBars, TensionAndCompressionAreas)
{
    struct Case {
        const char* what;
        int16_t si, buntan, danmen, haikin;
        float m0, m1, m2, d1, d2, sigmaSa;
        float as11, as12, as21, as22;
    };
    const Case cases[] = {
        // 10 x 10^5 x 35 / (200 x 7/8 x 500) = 400 mm2; compression half of it.
        {"one section", 1, 0, 0, 1, 35, 20, 30, 500, 0, 200, 400, 0, 200, 0},
        {"single bars", 1, 0, 0, 0, 35, 20, 30, 500, 0, 200, 400, 0, 0, 0},
        {"vertical only", 1, 1, 0, 1, 35, 20, 30, 500, 400, 200, 228.6f, 0, 114.3f, 0},
        {"horizontal only", 1, 2, 0, 1, 35, 20, 30, 500, 400, 200, 0, 428.6f, 0, 214.3f},
        {"two sections", 1, 0, 1, 1, 35, 20, 30, 500, 400, 200, 228.6f, 428.6f, 114.3f, 214.3f},
        {"two sections, no d2", 1, 0, 1, 0, 35, 20, 30, 500, 0, 200, 228.6f, 0, 0, 0},
        {"no sigma_sa", 1, 0, 0, 1, 35, 20, 30, 500, 0, 0, 0, 0, 0, 0},
        // Gravitational: 10^5 x 3.5 / (1800 x 7/8 x 50 cm) = 4.444 cm2.
        {"gravitational", 0, 0, 0, 1, 3.5f, 2, 3, 500, 0, 1800, 4.444f, 0, 2.222f, 0},
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(0, 0, 0, 1, 1, 0, 0, 1, 1);
        r.Buntan = c.buntan;
        r.Type_Danmen = c.danmen;
        r.Type_Haikin = c.haikin;
        // As2 is this share of As1 when Type_Haikin is 1, for example 228.6 x 0.5 = 114.3 mm2.
        // With Type_Haikin 0 the share is set all the same, but As2 must stay 0.
        r.TekkinHi = 0.5f;
        r.Mmax[0] = c.m0;
        r.Mmax[1] = c.m1;
        r.Mmax[2] = c.m2;
        // The first index is the direction, the second the item: 1 width b, 2 height h, 3
        // effective depth d. The depth is entered in mm in both unit systems, so 500 counts as 50
        // cm in the gravitational formula.
        r.DanmenKeijou(1, 3) = c.d1;
        r.DanmenKeijou(2, 3) = c.d2;
        r.Kyoyou[6] = c.sigmaSa;
        CalcHituyouTekkin(r);
        EXPECT_FLOAT_EQ(r.As1[1], c.as11) << c.what;
        EXPECT_FLOAT_EQ(r.As1[2], c.as12) << c.what;
        EXPECT_FLOAT_EQ(r.As2[1], c.as21) << c.what;
        EXPECT_FLOAT_EQ(r.As2[2], c.as22) << c.what;
    }
}

// The net area S_AA is the square plate less the round box-out: 200^2 - pi x 100^2 / 4 = 32146
// mm2. The smaller of the two allowable values becomes S_Sba. The first allowable value is cut
// down and the acting stress rounded up, so rounding cannot hide a failure: 15.039 gives 15.03,
// while 300000 / 32146 = 9.332 gives 9.34.
TEST(Bearing, AllowableAndActingStress)
{
    struct Case {
        const char* what;
        // With menseki 1 the round box-out comes off the loaded area too: 500^2 - 7854 = 242146
        // mm2. With danmen 1 the area is b1 x b2, with danmen 0 it is b1 squared.
        int16_t si, danmen, menseki;
        float u, D, b1, b2, sigmaCk, tdr;
        float SA, SAA, Sba1, Sba2, Sba, Sb;
    };
    // The 99 mm plate would still have a net area of about 7838 mm2, yet everything except S_A is
    // expected as 0: a plate this narrow is not worked out.
    const Case cases[] = {
        // 0.25 + 0.05 x 250000 / 32146 = 0.639, x 24 = 15.33 > 0.5 x 24 = 12.0.
        {"SI", 1, 0, 0, 200, 100, 500, 0, 24, 300, 250000, 32146, 15.33f, 12.0f, 12.0f, 9.34f},
        {"SI less box-out", 1, 0, 1, 200, 100, 500, 0, 24, 300, 242146, 32146, 15.03f, 12.0f, 12.0f, 9.34f},
        {"SI two widths", 1, 1, 0, 200, 100, 500, 400, 24, 300, 200000, 32146, 13.46f, 12.0f, 12.0f, 9.34f},
        {"SI narrow plate", 1, 0, 0, 99, 50, 500, 0, 24, 300, 250000, 0, 0, 0, 0, 0},
        // Gravitational: cm and kgf/cm2, one decimal.
        {"gravitational", 0, 0, 0, 200, 100, 500, 0, 240, 30, 2500, 321.46f, 153.3f, 120.0f, 120.0f, 93.4f},
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(0, 0, 0, 1, 1, 0, 0, 1, 1);
        r.Type_Danmen = c.danmen;
        r.Type_Menseki = c.menseki;
        r.Shiatsu[1] = c.sigmaCk;
        r.Shiatsu[2] = c.u;
        r.Shiatsu[3] = c.D;
        r.Shiatsu[4] = c.b1;
        r.Shiatsu[5] = c.b2;
        r.HoseiAnchor = c.tdr;
        CalcShiatsu(r);
        EXPECT_FLOAT_EQ(r.S_A, c.SA) << c.what;
        EXPECT_FLOAT_EQ(r.S_AA, c.SAA) << c.what;
        EXPECT_FLOAT_EQ(r.S_Sba1, c.Sba1) << c.what;
        EXPECT_FLOAT_EQ(r.S_Sba2, c.Sba2) << c.what;
        EXPECT_FLOAT_EQ(r.S_Sba, c.Sba) << c.what;
        EXPECT_FLOAT_EQ(r.S_Sb, c.Sb) << c.what;
    }
}

namespace {

typHanInf plate(int16_t method, float tdr)
{
    typHanInf r = record(0, 0, 0, 1, 1, 0, 0, 1, 1);
    r.PPlate = method;
    r.SekkeiAnchor = tdr;
    r.HoseiAnchor = tdr;
    r.Shiatsu[2] = 200; // plate width u
    r.Shiatsu[3] = 100; // box-out D
    r.PNut = 60;
    r.PAna = 50;
    r.PHaba = 200;
    r.PAtsusa = 25;
    return r;
}

} // namespace

// The thickness comes from bending, td = sqrt(6M / (width x allowable stress)), and is rounded up:
// 28.347 gives 28.4 mm. Method 0 takes half the force and the full width 200. Method 1 takes a
// quarter of the force, the lever D - nut and the width less the hole, 200 - 50. Without force the
// steel values are still filled in; only the loads and the thickness are 0.
TEST(AnchorPlate, JapaneseAnchorAndSeeeMethods)
{
    struct Case {
        const char* what;
        // With kyoyou 1 the short-term stresses apply, 1.5 times the long-term ones: 140 becomes
        // 210 and 80 becomes 120.
        int16_t si, method, kyoyou;
        float tdr;
        float Ssa, Tsa, p, M, td;
    };
    const Case cases[] = {
        // P = 150000 N; M = 100 x 150000 / 4; td = sqrt(6M / (200 x 140)) = 28.35 -> 28.4 mm.
        {"method 0 SI", 1, 0, 0, 300, 140, 80, 150000, 3750000, 28.4f},
        {"method 0 SI short-term", 1, 0, 1, 300, 210, 120, 150000, 3750000, 23.2f},
        // Gravitational with 1400 kgf/cm2: sqrt(6 x 37500 / (20 x 1400)) = 2.835 -> 2.84 cm.
        {"method 0 gravitational", 0, 0, 0, 30, 1400, 800, 15000, 37500, 2.84f},
        // P = 75000; M = (100 - 60) x 37500; td = sqrt(6M / (150 x 140)) = 20.70 -> 20.8 mm.
        {"method 1 SI", 1, 1, 0, 300, 140, 80, 75000, 1500000, 20.8f},
        // sqrt(6 x 1500 / (((20 - 5) / 10) x 1400)) = 2.070 -> 2.08 cm.
        {"method 1 gravitational", 0, 1, 0, 30, 1400, 800, 7500, 1500, 2.08f},
        {"method 0 no force", 1, 0, 0, 0, 140, 80, 0, 0, 0},
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = plate(c.method, c.tdr);
        r.PKyoyou = c.kyoyou;
        CalcAncPlate(r);
        EXPECT_FLOAT_EQ(r.P_Ssa, c.Ssa) << c.what;
        EXPECT_FLOAT_EQ(r.P_Tsa, c.Tsa) << c.what;
        EXPECT_FLOAT_EQ(r.P_p, c.p) << c.what;
        EXPECT_FLOAT_EQ(r.P_M, c.M) << c.what;
        EXPECT_FLOAT_EQ(r.P_td, c.td) << c.what;
    }
    // A box-out smaller than the nut gives no bending and no thickness.
    freshState(1);
    typHanInf r = plate(1, 300);
    r.Shiatsu[3] = 50;
    // The lever D - nut is 50 - 60 = -10 mm, so M comes out negative and is kept so. The thickness
    // must be set to 0 without taking the root of a negative number.
    CalcAncPlate(r);
    EXPECT_LT(r.P_M, 0);
    EXPECT_EQ(r.P_td, 0.0f);
}

TEST(AnchorPlate, KtbMethodUsesTheDesignForce)
{
    freshState(1);
    typHanInf r = plate(2, 300);
    // Half the design force: if this one were used, the shear stress below would be about 31.8
    // instead of 63.7.
    r.HoseiAnchor = 150; // not used by this method
    CalcAncPlate(r);
    EXPECT_FLOAT_EQ(r.P_Ss, 188.5f);      // pi x 60
    EXPECT_FLOAT_EQ(r.PKTB_As, 4713);     // 188.5 x 25 = 4712.5, half up
    EXPECT_FLOAT_EQ(r.PKTB_Tau, 63.7f);   // 300000 / 4713
    EXPECT_FLOAT_EQ(r.PKTB_M, 1500000);   // 300000 / 4 x (100 - 60) / 2
    EXPECT_FLOAT_EQ(r.PKTB_Z, 15625);     // 25^2 x (200 - 50) / 6
    EXPECT_FLOAT_EQ(r.PKTB_Sigma, 96.0f);
    // A hole as wide as the plate leaves no net width. Z is then 0, and the stress M / Z has to
    // come back as 0 without the division.
    r.PHaba = r.PAna;
    CalcAncPlate(r);
    EXPECT_EQ(r.PKTB_Z, 0.0f);
    EXPECT_EQ(r.PKTB_Sigma, 0.0f);
}

// The force is spread over the square PSayou x PSayou less the hole. The radius then runs from the
// hole edge, 60 / 2 = 30 mm, to the box-out edge, 150 / 2 = 75 mm, and the largest radial and
// tangential moments are kept with the radius where they occur. The larger moment, here the
// tangential one, sets the thickness.
TEST(AnchorPlate, AnnularPlateMethod)
{
    freshState(1);
    typHanInf r = plate(3, 300);
    r.Shiatsu[3] = 150;
    r.PSayou = 200;
    r.PAncplateAna = 60;
    r.PPoason = 0.3f;
    CalcAncPlate(r);
    EXPECT_FLOAT_EQ(r.P_Ps, 8.07f); // 300000 / (200^2 - pi 30^2)
    EXPECT_NEAR(r.P_MaxMr, 2908.76, 0.01);
    EXPECT_FLOAT_EQ(r.P_MaxMrR, 48);
    EXPECT_NEAR(r.P_MaxMt, 12939.69, 0.01);
    EXPECT_FLOAT_EQ(r.P_MaxMtR, 30); // the inner edge
    EXPECT_FLOAT_EQ(r.p_Needh, 29);  // sqrt(12939.691 x 9 / 140) = 28.8

    // Box-out radius equal to the plate hole radius: no radius to walk.
    r.Shiatsu[3] = 60;
    CalcAncPlate(r);
    EXPECT_EQ(r.P_MaxMr, 0.0f);
    EXPECT_EQ(r.P_MaxMt, 0.0f);
    EXPECT_EQ(r.p_Needh, 0.0f);

    // Without plate steel values the thickness has no value: an error, not infinity.
    state().Kikaku.KozaiSS400Table[1] = {};
    expectDivisionByZero([&] { CalcAncPlate(r); }, 6);
}

// The perimeter lies d / 2 outside the square plate, with round corners: 4u + pi x d = 1200 +
// 785.4 = 1985.4 mm. Without force it is still given, with a stress of 0. Without a plate width
// both are 0, so the corner part alone does not pass for a perimeter.
TEST(Punching, PerimeterAndStress)
{
    struct Case {
        int16_t si, kind;
        float u, d, tdr, up, tp;
    };
    const Case cases[] = {
        {1, 2, 300, 250, 300, 1985.4f, 0.605f}, // 300000 / (1985.4 x 250) = 0.6044, up at 3 decimals
        {1, 4, 300, 250, 300, 1985.4f, 0.605f},
        {0, 2, 300, 250, 30, 198.5f, 6.05f},    // cm, kgf/cm2
        {1, 2, 300, 250, 0, 1985.4f, 0},
        {1, 3, 300, 250, 300, 0, 0},            // cross block: no punching
        {1, 2, 0, 250, 300, 0, 0},
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(c.kind, 0, 0, 1, 1, 0, 0, 1, 1);
        r.Shiatsu[2] = c.u;
        r.DanmenKeijou(1, 3) = c.d;
        r.HoseiAnchor = c.tdr;
        CalcPunchingShear(r);
        EXPECT_FLOAT_EQ(r.O_up, c.up) << c.si << "/" << c.kind << "/" << c.u;
        EXPECT_FLOAT_EQ(r.O_Tp, c.tp) << c.si << "/" << c.kind << "/" << c.u;
    }
}

// The width by formula goes to the state and the limited width to the record. Formula 1 gives u +
// 2d = 300 + 2 x 250 = 800 mm, which 2 x la1 cuts to 700. Formula 3 takes the height, 300 + 2 x
// 700 = 1700, cut to the shorter span of 1500. Frame lengths are in m, widths in mm.
TEST(EffectiveWidth, FormulaAndLimits)
{
    struct Case {
        const char* what;
        int16_t kind, kouzou, formula, limitOff;
        float l1, l2, la1, u, d, h;
        float formulaWidth, b;
    };
    const Case cases[] = {
        {"block, limited by 2 x la1", 2, 0, 1, 0, 0, 0, 0.35f, 300, 250, 300, 800, 700},
        {"block, no limit", 2, 0, 1, 1, 0, 0, 0.35f, 300, 250, 300, 800, 800},
        {"slab model 0, limited by the span", 4, 0, 3, 0, 2.0f, 1.5f, 1.0f, 300, 250, 700, 1700, 1500},
        {"slab elastic, limited by the shorter length", 4, 1, 3, 0, 0, 0, 1.0f, 300, 250, 1200, 2700, 2000},
        {"larger frame length", 2, 0, 8, 1, 0, 0, 1.0f, 300, 250, 300, 2500, 2500},
        {"formula outside 0-8", 2, 0, 9, 1, 0, 0, 1.0f, 300, 250, 300, 0, 0},
    };
    for (const Case& c : cases) {
        freshState(1);
        typHanInf r = record(c.kind, c.l1 != 0 ? 1 : 0, c.l1, c.la1, 1.0f, c.l2 != 0 ? 1 : 0, c.l2, 1.0f, 1.0f);
        r.WakuKeijou(1, 5) = 2.5f;
        r.WakuKeijou(2, 5) = 2.0f;
        r.Kouzou = c.kouzou;
        r.Type_Harihaba = c.formula;
        r.KasouHariLimit = c.limitOff;
        r.Shiatsu[2] = c.u;
        setSection(r, 1, 0, c.h, c.d);
        r.Jiban = 5;
        CalcYuukouHaba(r);
        EXPECT_FLOAT_EQ(state().KasouHariFormulaWidth, c.formulaWidth) << c.what;
        EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 1), c.b) << c.what;
        // The bearing check reads the width from its own field, so both fields must be written
        // together.
        EXPECT_FLOAT_EQ(r.Shiatsu[4], c.b) << c.what;
        EXPECT_EQ(r.DanmenKeijou(1, 6) != 0, c.kouzou == 1) << c.what; // beta again for the elastic model
    }
    // In automatic sizing the switch comes from the sizing record, not from the record.
    freshState(1);
    state().IsAutoCalc = true;
    state().KasouHariLimitSwitch = 1;
    // With the limit on, the 0.35 m would cut 800 to 700 mm; the 800 expected below shows that the
    // switch in the state decides.
    typHanInf r = record(2, 0, 0, 0.35f, 1, 0, 0, 1, 1);
    r.Type_Harihaba = 1;
    r.Shiatsu[2] = 300;
    r.DanmenKeijou(1, 3) = 250;
    CalcYuukouHaba(r);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 1), 800);
}

TEST(BracketAndWeld, LoadsStressesAndRequiredLength)
{
    freshState(1);
    // 50 kg/m x 9.80665 / 1000 = 0.4903 kN/m over 3 + 2 x 0.5 m on two brackets.
    CalcBracketLoad(1, 1, 50, 3.0f, 2, 2, 100, 0.5f);
    const BracketWeldValues& br = state().Bracket;
    EXPECT_FLOAT_EQ(br.BracketWeight[1], 0.4903f);
    EXPECT_FLOAT_EQ(br.BracketLoad[1], 1.0f);
    EXPECT_FLOAT_EQ(br.BracketAnchorLoad[1], 50.0f);
    expectDivisionByZero([] { CalcBracketLoad(0, 0, 50, 3.0f, 0, 2, 100, 0); });

    // The weld carries the loads left in the state by CalcBracketLoad, which must therefore run
    // first. Each load has its own arm, and the shear is their sum, 1.0 + 50 = 51 kN.
    state().Bracket.WeldArm1 = 100;
    state().Bracket.WeldArm2 = 50;
    state().Bracket.WeldAllow = 80;
    // The last argument 1 sizes the weld for shear only, 0 for bending and shear. A leg of 6
    // counts as a throat of 4, in two lines. Stresses are rounded up: 2600000 / 53333 = 48.7503
    // gives 48.76.
    CalcBracketWeld(1, 200, 6, 1);
    EXPECT_FLOAT_EQ(br.WeldZ, 53333);     // 2 x 200^2 x 4 / 6
    EXPECT_FLOAT_EQ(br.WeldA, 1600);
    EXPECT_FLOAT_EQ(br.WeldM, 2600);      // 1.0 x 100 + 50 x 50
    EXPECT_FLOAT_EQ(br.WeldS, 51);
    EXPECT_FLOAT_EQ(br.WeldSigma, 48.76f);
    EXPECT_FLOAT_EQ(br.WeldTau, 31.88f);
    EXPECT_FLOAT_EQ(br.WeldSigmaR, 58.26f);
    EXPECT_FLOAT_EQ(br.WeldLReq, 79.7f);  // shear only: 51000 / (80 x 4 x 2)

    // Bending and shear: at the required length the combined stress reaches the allowable one.
    CalcBracketWeld(1, 200, 6, 0);
    const double L = br.WeldLReq;
    EXPECT_FLOAT_EQ(br.WeldLReq, 166.7f);
    // The factor 10^3 turns kN mm and kN into N mm and N. With L = 166.7 this gives sigma 70.2 and
    // tau 38.2, combined 79.9 N/mm2.
    const double sigma = 1e3 * br.WeldM / (2 * L * L * 4 / 6);
    const double tau = 1e3 * br.WeldS / (2 * 4 * L);
    EXPECT_NEAR(std::sqrt(sigma * sigma + tau * tau), 80, 0.1);

    // Gravitational units: no weight load.
    freshState(0);
    CalcBracketLoad(0, 0, 50, 3.0f, 2, 2, 10, 0);
    EXPECT_EQ(state().Bracket.BracketWeight[0], 0.0f);
    EXPECT_FLOAT_EQ(state().Bracket.BracketAnchorLoad[0], 5.0f);
}

TEST(FrameHelpers, TextsNamesAndAngles)
{
    EXPECT_EQ(CalcWeldThroat(6), 4.0f);
    EXPECT_FLOAT_EQ(CalcAngleDeg(1, 1), 45.0f);
    EXPECT_FLOAT_EQ(CalcAngleDeg(3, 1), 18.4f);
    EXPECT_EQ(CalcAngleDeg(0, 1), 0.0f);
    EXPECT_EQ(MakeRCPlateName(QStringLiteral("1500"), QStringLiteral("250")), QStringLiteral("RC-1525"));
    EXPECT_EQ(MakeBasePlateName(QStringLiteral("400"), QStringLiteral("28")), QStringLiteral("BP4028"));
    EXPECT_EQ(GetYuukouHabaText(1), QStringLiteral("b = u + 2･d"));
    EXPECT_EQ(GetYuukouHabaText(7), QStringLiteral("b = 2･h"));
    EXPECT_TRUE(GetYuukouHabaText(8).isEmpty());
    EXPECT_EQ(GetWakuzaiName(1, QStringLiteral("モルタル")), QStringLiteral("モルタル"));
    EXPECT_EQ(GetWakuzaiName(0, QStringLiteral("モルタル")), QStringLiteral("コンクリート"));
    EXPECT_EQ(EscapeAmpersand(QStringLiteral("D&S")), QStringLiteral("D&&S"));
    // A second ampersand stays single.
    EXPECT_EQ(EscapeAmpersand(QStringLiteral("A&B&C")), QStringLiteral("A&&B&C"));
    EXPECT_EQ(EscapeAmpersand(QStringLiteral("PCフレーム")), QStringLiteral("PCフレーム"));
    freshState(1);
    state().Kikaku.KoIkeiTable.row(1).Name = QStringLiteral("D10");
    state().Kikaku.KoIkeiTable.row(2).Name = QStringLiteral("D13");
    // Rows without a name still take their place: 11 tabs in all, so the position in the list
    // keeps matching the row.
    EXPECT_EQ(GetTekkinNameList(), QStringLiteral("D10\tD13") + QString(10, u'\t'));
}

} // namespace kovo
