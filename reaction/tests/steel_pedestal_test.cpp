// The steel pedestal and bearing-plate check: pedestal forces and required
// heights, the three plate methods, the input-check codes, the condition
// lines, and results that cannot be formed. Expected values are worked out by
// hand from the pedestal and plate formulas with the inputs of each test.

#include "reaction/steel/pedestalcheck.h"
#include "reaction/state/modulestate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kovo {

namespace {

steel::PedestalResults& ped()
{
    return mSubHanryoku::state().Steel.Pedestal;
}

// Tdx 10 kN, sigma_a / tau_a as given; a pedestal with a = b = 30 mm, t1 = 1
// and heights 20 mm; plate method `method` with Td 10 kN.
typHanInf setUpPedestal(int16_t method, float sigmaA = 140, float tauA = 80)
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    st.Steel.KHResSel.KHres_Tdx = 10;
    st.Steel.Bracket.BRres_SigmaSA = sigmaA;
    st.Steel.Bracket.BRres_TauSA = tauA;
    typHanInf r;
    r.KH_Td = 10;
    r.KD_t1 = 1;
    r.KD_a = 30;
    r.KD_b = 30;
    r.KD_h1 = r.KD_h2 = r.KD_h3 = 20;
    r.KD_CalcType = method;
    r.KD_uDash = vb::UnsetSingle;
    return r;
}

} // namespace

TEST(SteelPedestal, PedestalForcesAndHeights)
{
    // k = 30 x 30 / 60 = 15; Mmax = 15 x 10 x 1000 = 150000; SA = SB = 5000;
    // h1 = 5000 / (2 x 1 x 800) = 3.125 -> 3.1; h3 = sqrt(450000 / 1400 =
    // 321.43) = 17.93 -> 17.9.
    typHanInf r = setUpPedestal(2, 1400, 800);
    const std::optional<steel::DaizaCaptions> c = steel::CalcDaiza(r);
    ASSERT_TRUE(c);
    EXPECT_EQ(ped().KDres_Mmax, 150000);
    EXPECT_FLOAT_EQ(ped().KDres_SA, 5000);
    EXPECT_FLOAT_EQ(ped().KDres_SB, 5000);
    EXPECT_FLOAT_EQ(ped().KDres_h1Req, 3.1f);
    EXPECT_FLOAT_EQ(ped().KDres_h2Req, 3.1f);
    EXPECT_FLOAT_EQ(ped().KDres_h3Req, 17.9f);
    EXPECT_EQ(c->h1, QStringLiteral("(mm) (h1≧3.1)"));
    EXPECT_EQ(c->h3, QStringLiteral("(mm) (h3≧17.9)"));

    // k P 1000 = 0.5 x 0.005 x 1000 = 2.5: the moment goes to 2 (even), the
    // shears to 3 (half up).
    r.KD_a = r.KD_b = 1;
    mSubHanryoku::state().Steel.KHResSel.KHres_Tdx = 0.005f;
    ASSERT_TRUE(steel::CalcDaiza(r));
    EXPECT_EQ(ped().KDres_Mmax, 2);
    EXPECT_FLOAT_EQ(ped().KDres_SA, 3);
    mSubHanryoku::state().Steel.KHResSel.KHres_Tdx = 0.007f;
    ASSERT_TRUE(steel::CalcDaiza(r));
    EXPECT_EQ(ped().KDres_Mmax, 4);

    // b of 0 (a = L) does not run: results and captions stay.
    r.KD_b = 0;
    EXPECT_FALSE(steel::CalcDaiza(r));
    EXPECT_EQ(ped().KDres_Mmax, 4);
    EXPECT_EQ(steel::CheckInputData(r), 1);
}

TEST(SteelPedestal, AnchorAssociationMethod)
{
    // G 10, Dr 4, D 3: X = 3, bes = 10, 2bes = 20, lr = 4 pi -> 13, l = 13,
    // t2S = 10000 / (80 x 13) = 9.62 -> 9.7; X' = 5, uM = 9, u_req = 10,
    // beM = 6; MmaxP = 10.0 x 1000 / 2 x 3 = 15000;
    // t2M = sqrt(15000 x 6 / (140 x 6)) = 10.35 -> 10.4 = t2_req.
    typHanInf r = setUpPedestal(0);
    r.KD_G = 10;
    r.KD_Dr = 4;
    r.KD_D = 3;
    r.KD_u = 12;
    r.KD_t2 = 11;
    r.KD_h1 = r.KD_h2 = 40; // against 31.3 and 56.7 with these allowables
    r.KD_h3 = 60;
    ASSERT_TRUE(steel::CalcDaiza(r));
    const steel::PlateCaptions c = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_X, 3);
    EXPECT_FLOAT_EQ(ped().KDres_bes, 10);
    EXPECT_FLOAT_EQ(ped().KDres_2bes, 20);
    EXPECT_FLOAT_EQ(ped().KDres_lr, 13);
    EXPECT_FLOAT_EQ(ped().KDres_t2S, 9.7f);
    EXPECT_FLOAT_EQ(ped().KDres_Xd, 5);
    EXPECT_FLOAT_EQ(ped().KDres_uM, 9);
    EXPECT_FLOAT_EQ(ped().KDres_beM, 6);
    EXPECT_DOUBLE_EQ(ped().KDres_MmaxP, 15000);
    EXPECT_FLOAT_EQ(ped().KDres_t2M, 10.4f);
    EXPECT_FLOAT_EQ(ped().PlateUReq, 10);
    EXPECT_FLOAT_EQ(ped().PlateT2Req, 10.4f);
    EXPECT_EQ(c.x, QStringLiteral("3.0"));
    EXPECT_FALSE(c.xMessageVisible);
    EXPECT_EQ(c.uT2Enabled, std::optional<bool>(true));
    EXPECT_EQ(c.u, QStringLiteral("(mm) (u ≧10.0)"));
    EXPECT_EQ(c.t2, QStringLiteral("(mm) (t2≧10.4)"));
    EXPECT_EQ(steel::CheckInputData(r), 0);
    QString unmet;
    EXPECT_TRUE(steel::CheckJouken(r, unmet));
    EXPECT_TRUE(unmet.isEmpty());

    r.KD_u = 9.5f;
    r.KD_t2 = 10;
    EXPECT_FALSE(steel::CheckJouken(r, unmet));
    EXPECT_EQ(unmet, QStringLiteral("・u  ： プレート辺長\r・t2 ： プレート厚さ\r"));

    // beM <= 0 with X > 0 (D 10): no t2_req, the input check says code 2.
    r.KD_D = 10;
    const steel::PlateCaptions noBeM = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_t2M, 0);
    EXPECT_EQ(noBeM.t2, QStringLiteral("(mm) (t2≧***)"));
    EXPECT_EQ(steel::CheckInputData(r), 2);
}

TEST(SteelPedestal, AnchorAssociationMethodWithoutProjection)
{
    // G 4 <= Dr 10: X = -3, no plate moment; the heights alone are checked.
    typHanInf r = setUpPedestal(0, 1400, 800);
    r.KD_G = 4;
    r.KD_Dr = 10;
    r.KD_D = 3;
    r.KD_u = 0;
    r.KD_t2 = 0;
    r.KD_h3 = 17;
    ASSERT_TRUE(steel::CalcDaiza(r));
    steel::PlateCaptions c = steel::CalcPlate(r);
    EXPECT_DOUBLE_EQ(ped().KDres_MmaxP, 0);
    EXPECT_FLOAT_EQ(ped().KDres_t2M, 0);
    EXPECT_TRUE(c.xMessageVisible);
    EXPECT_EQ(c.uT2Enabled, std::optional<bool>(false));
    EXPECT_EQ(c.u, QStringLiteral("(mm) (u ≧***)"));
    EXPECT_EQ(steel::CheckInputData(r), 0);
    QString unmet;
    EXPECT_FALSE(steel::CheckJouken(r, unmet));
    EXPECT_EQ(unmet, QStringLiteral("・h3 ： 荷重作用点の部材高\r"));

    // Dr < G by less than 0.1 (G 4.08, Dr 4): X rounds to 0.0; bes = 4,
    // uM = 6.04, lr 13 against 2bes 8 gives l = 8, t2S = 10000 / (800 x 8)
    // = 1.5625 -> 1.6; u is checked against uM and t2 against t2S.
    r.KD_G = 4.08f;
    r.KD_Dr = 4;
    r.KD_h3 = 20;
    r.KD_u = 6;
    r.KD_t2 = 1.6f;
    c = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_X, 0);
    EXPECT_FLOAT_EQ(ped().KDres_t2S, 1.6f);
    EXPECT_TRUE(c.xMessageVisible);
    EXPECT_EQ(steel::CheckInputData(r), 0);
    EXPECT_FALSE(steel::CheckJouken(r, unmet));
    EXPECT_EQ(unmet, QStringLiteral("・u  ： プレート辺長\r"));

    // Dr, G or D not positive: nothing formed, "***".
    r.KD_D = 0;
    ped().KDres_X = 42;
    c = steel::CalcPlate(r);
    EXPECT_EQ(c.x, QStringLiteral("***"));
    EXPECT_FALSE(c.uT2Enabled.has_value());
    EXPECT_FLOAT_EQ(ped().KDres_X, 42);
    EXPECT_EQ(steel::CheckInputData(r), 1);
}

TEST(SteelPedestal, UniformAndConcentratedLoadModels)
{
    // Method 1, Td 10, u' 10, G 20, u 20, t2 2, sigma_a 1400, tau_a 800:
    // w = 10000 / 10 = 1000.0, B = 10, M = 15 x 2500 = 37500, S = 5000;
    // Z = 4 / 6 x 20 = 13.3 -> 13, A = 40, sigma = 2884.6, tau = 125.0;
    // tb = sqrt(225000 / 28000) = 2.83 -> 2.9, ts = 0.3125 -> 0.4.
    typHanInf r = setUpPedestal(1, 1400, 800);
    r.KD_G = 20;
    r.KD_u = 20;
    r.KD_t2 = 2;
    r.KD_uDash = 10;
    ASSERT_TRUE(steel::CalcDaiza(r));
    steel::PlateCaptions c = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_w, 1000);
    EXPECT_FLOAT_EQ(ped().KDres_B, 10);
    EXPECT_FLOAT_EQ(ped().KDres_M, 37500);
    EXPECT_FLOAT_EQ(ped().KDres_S, 5000);
    EXPECT_FLOAT_EQ(ped().KDres_Z, 13);
    EXPECT_FLOAT_EQ(ped().KDres_A, 40);
    EXPECT_FLOAT_EQ(ped().KDres_Sigmas, 2884.6f);
    EXPECT_FLOAT_EQ(ped().KDres_Taus, 125);
    EXPECT_FLOAT_EQ(ped().KDres_t2Req, 2.9f);
    EXPECT_EQ(c.u, QStringLiteral("(mm)"));
    EXPECT_EQ(c.t2, QStringLiteral("(mm) (t2≧2.9)"));
    EXPECT_EQ(steel::CheckInputData(r), 0);
    QString unmet;
    EXPECT_FALSE(steel::CheckJouken(r, unmet)); // t2 2 < 2.9
    EXPECT_EQ(unmet, QStringLiteral("・t2 ： プレート厚さ\r"));

    // u' 25 >= G: B = G = 20, w = 400, M = 10 x 2000, S = 4000; u < u' is code 3.
    r.KD_uDash = 25;
    steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_B, 20);
    EXPECT_FLOAT_EQ(ped().KDres_M, 20000);
    EXPECT_FLOAT_EQ(ped().KDres_S, 4000);
    EXPECT_EQ(steel::CheckInputData(r), 3);
    // Method 1 without u' forms nothing and keeps the results.
    r.KD_uDash = vb::UnsetSingle;
    c = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_M, 20000);
    EXPECT_EQ(c.t2, QStringLiteral("(mm) (t2≧***)"));
    EXPECT_EQ(steel::CheckInputData(r), 1);

    // Method 2 (u' not read): M = 10000 x 20 / 4 = 50000, S = 5000,
    // sigma = 50000 / 13 = 3846.2, tau 125.0, tb = sqrt(300000 / 28000) =
    // 3.27 -> 3.3, ts 0.4: t2Req = 3.3.
    r.KD_CalcType = 2;
    c = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_M, 50000);
    EXPECT_FLOAT_EQ(ped().KDres_S, 5000);
    EXPECT_FLOAT_EQ(ped().KDres_Sigmas, 3846.2f);
    EXPECT_FLOAT_EQ(ped().KDres_Taus, 125);
    EXPECT_FLOAT_EQ(ped().KDres_t2Req, 3.3f);
    EXPECT_EQ(c.t2, QStringLiteral("(mm) (t2≧3.3)"));
    EXPECT_EQ(steel::CheckInputData(r), 0);
}

// The refusal of a missing input names every item the check found missing,
// in the window's order, after the window's own first line; only the plate
// inputs of the chosen method count.
TEST(SteelPedestal, MissingInputsAreNamed)
{
    const QString head = QStringLiteral("未入力の項目があります。入力して下さい。\r\r");
    struct Case {
        const char* what;
        int16_t method;
        void (*change)(typHanInf&);
        QString items; // empty: the check passes the missing-input rules
    } const cases[] = {
        {"concentrated model complete", 2, [](typHanInf& r) { r.KD_G = 20; r.KD_u = 20; r.KD_t2 = 2; }, QString()},
        {"t1 and h3 empty", 2,
         [](typHanInf& r) {
             r.KD_G = 20; r.KD_u = 20; r.KD_t2 = 2;
             r.KD_t1 = vb::UnsetSingle; r.KD_h3 = 0;
         },
         QStringLiteral("・t1 ： 台座部材の厚さ\r・h3 ： 荷重作用点の部材高\r")},
        {"a up to L leaves b 0", 2,
         [](typHanInf& r) { r.KD_G = 20; r.KD_u = 20; r.KD_t2 = 2; r.KD_b = 0; },
         QStringLiteral("・b  ： 作用点からB点まで（b ＝ L － a が 0 以下）\r")},
        {"a empty: b is not asked for", 2,
         [](typHanInf& r) { r.KD_G = 20; r.KD_u = 20; r.KD_t2 = 2; r.KD_a = vb::UnsetSingle; r.KD_b = 0; },
         QStringLiteral("・a  ： 作用点\r")},
        {"uniform model without the upper plate", 1,
         [](typHanInf& r) { r.KD_G = 20; r.KD_u = 20; r.KD_t2 = 2; },
         QStringLiteral("・u' ： 上部プレート辺長\r")},
        {"association method, nut as wide as the flange: no u, t2", 0,
         [](typHanInf& r) { r.KD_Dr = 20; r.KD_G = 20; r.KD_D = 10; },
         QString()},
        {"association method, u and t2 needed", 0,
         [](typHanInf& r) { r.KD_Dr = 4; r.KD_G = 10; r.KD_D = 3; },
         QStringLiteral("・u  ： プレート辺長\r・t2 ： プレート厚さ\r")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typHanInf r = setUpPedestal(c.method);
        c.change(r);
        EXPECT_EQ(steel::MissingInputItems(r), c.items);
        if (c.items.isEmpty()) {
            EXPECT_NE(steel::CheckInputData(r), 1);
        } else {
            EXPECT_EQ(steel::CheckInputData(r), 1);
            EXPECT_EQ(steel::InputCheckMessage(1, r), head + c.items);
        }
    }
    EXPECT_EQ(steel::InputCheckMessage(2, setUpPedestal(2)), QStringLiteral("計算不能の値があります。入力し直して下さい。"));
    EXPECT_EQ(steel::InputCheckMessage(3, setUpPedestal(1)),
              QStringLiteral("間違った入力項目があります。入力値を見直して下さい。"));
}

TEST(SteelPedestal, ResultsThatCannotBeFormed)
{
    // tau_a 0: h1 and h2 cannot be formed; sigma_a 0: neither h3 nor the
    // plate's bending requirement.
    typHanInf r = setUpPedestal(2, 140, 0);
    r.KD_G = 20;
    r.KD_u = 20;
    r.KD_t2 = 30;
    r.KD_h3 = 60; // against 56.7
    std::optional<steel::DaizaCaptions> d = steel::CalcDaiza(r);
    ASSERT_TRUE(d);
    EXPECT_EQ(ped().KDres_h1Req, vb::UnsetSingle);
    EXPECT_EQ(d->h1, QStringLiteral("(mm) (h1≧***)"));
    EXPECT_EQ(d->h2, QStringLiteral("(mm) (h2≧***)"));
    EXPECT_TRUE(std::isfinite(ped().KDres_h3Req));
    steel::PlateCaptions c = steel::CalcPlate(r);
    EXPECT_EQ(ped().KDres_t2Req, vb::UnsetSingle); // ts needs tau_a
    EXPECT_EQ(c.t2, QStringLiteral("(mm) (t2≧***)"));
    EXPECT_EQ(steel::CheckInputData(r), 2);
    QString unmet;
    EXPECT_FALSE(steel::CheckJouken(r, unmet));
    EXPECT_EQ(unmet, QStringLiteral("・h1 ： A点の部材高\r・h2 ： B点の部材高\r・t2 ： プレート厚さ\r"));

    r = setUpPedestal(2, 0, 80);
    r.KD_G = 20;
    r.KD_u = 20;
    r.KD_t2 = 30;
    d = steel::CalcDaiza(r);
    EXPECT_EQ(d->h3, QStringLiteral("(mm) (h3≧***)"));
    steel::CalcPlate(r);
    EXPECT_EQ(ped().KDres_t2Req, vb::UnsetSingle);

    // A plate so small that Z and A round to 0 (t2 0.4, u 1): no stresses.
    r = setUpPedestal(2, 140, 80);
    r.KD_G = 20;
    r.KD_u = 1;
    r.KD_t2 = 0.4f;
    steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_Z, 0);
    EXPECT_FLOAT_EQ(ped().KDres_A, 0);
    EXPECT_EQ(ped().KDres_Sigmas, vb::UnsetSingle);
    EXPECT_EQ(ped().KDres_Taus, vb::UnsetSingle);

    // Punching length 0 (Dr 0.1: lr = 0.31 -> 0): no t2S, hence no t2_req.
    r = setUpPedestal(0, 140, 80);
    r.KD_G = 0.3f;
    r.KD_Dr = 0.1f;
    r.KD_D = 0.05f;
    r.KD_u = 1;
    r.KD_t2 = 20;
    ASSERT_TRUE(steel::CalcDaiza(r));
    c = steel::CalcPlate(r);
    EXPECT_FLOAT_EQ(ped().KDres_lr, 0);
    EXPECT_EQ(ped().KDres_t2S, vb::UnsetSingle);
    EXPECT_EQ(c.t2, QStringLiteral("(mm) (t2≧***)"));
    EXPECT_EQ(steel::CheckInputData(r), 2);
    EXPECT_FALSE(steel::CheckJouken(r, unmet));
    EXPECT_TRUE(unmet.contains(QStringLiteral("・t2 ： プレート厚さ")));
}

} // namespace kovo
