// The outside methods: KTB / SuperMC spacing, OPC and SEEE anchorage bounds,
// SSL-CE / QSA bond lengths, SSL-M / SSL-P bearing bodies, KUSABI and RSI,
// each also in gravitational units where its formula is worked in SI.

#include "anchor/calc/calcround.h"
#include "anchor/calc/detailrules.h"
#include "anchor/calc/methods.h"
#include "anchor/calc/tendonwalk.h"
#include "calc_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumo;
using namespace lumo::calctest;

namespace {

constexpr double kG = 9.80665;

// Tus 100 t / 980.665 kN, Tys 90 t: 65 t (637 kN) at the fixture's factors.
typTENDON row(int16_t code, int16_t me, int16_t st, int16_t num, float u = 100)
{
    return tendonRow(code, me, st, num, u, 100000, 980665, 90000, 882598);
}

// Tus 500 t / 5000 kN for the forces of the SSL and KUSABI cases.
typTENDON bigRow(int16_t code, int16_t me, int16_t st, int16_t num)
{
    return tendonRow(code, me, st, num, 100, 510000, 5000000, 500000, 4900000);
}

Fixture methodFixture(int16_t code, int16_t me, int16_t sta, int16_t unit = 0, const char* intFlg = "0")
{
    Fixture f;
    f.unit = unit;
    addTendon(f.anc, code, me, sta);
    f.tmst.rows.push_back(tmstRow(code, me, 7, "0", intFlg));
    return f;
}

typTENDON ktbRow(int16_t num, int16_t n, const char* flg = "1", int16_t st = 0)
{
    typTENDON t = row(1, 6, st, num);
    t.TD_N = n;
    t.TD_FLG = QString::fromLatin1(flg);
    return t;
}

} // namespace

TEST(CalcKtb, SpacingWithinBetweenAndBeyondTheLimits)
{
    {
        Fixture f = methodFixture(1, 6, 0);
        typCALINF rec = f.recordOn(ktbRow(0, 4), 16.5f); // la 5.71 m -> La 6.0
        ASSERT_EQ(basCal::CalcKtb(f.ctx(), rec, {1.0f, 2.0f}), 0);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 6.0f);
        EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, 1.5f);
        EXPECT_EQ(rec.intPitchAdj, 0);
    }
    {
        Fixture f = methodFixture(1, 6, 0);
        typCALINF rec = f.recordOn(ktbRow(0, 4), 5.0f); // La held at 3.0
        ASSERT_EQ(basCal::CalcKtb(f.ctx(), rec, {1.0f, 2.0f}), 0);
        EXPECT_EQ(rec.intPitchAdj, 1);
        EXPECT_FLOAT_EQ(rec.usrOrgLa.sngLaFin, 3.0f);
        EXPECT_FLOAT_EQ(rec.usrOrgLsa.sngLen, 0.75f);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 4.0f);
        EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, 1.0f);
    }
    {
        Fixture f = methodFixture(1, 6, 0);
        typCALINF rec = f.recordOn(ktbRow(0, 0), 5.0f); // no load bodies
        ASSERT_EQ(basCal::CalcKtb(f.ctx(), rec, {1.0f, 2.0f}), 0);
        EXPECT_EQ(rec.intPitchAdj, 1);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 0.0f);
    }
}

TEST(CalcKtb, LargerTendonsForTheMaximumSpacing)
{
    Fixture f = methodFixture(1, 6, 0);
    f.tendons.rows = {ktbRow(0, 2), ktbRow(1, 2, "0"), ktbRow(2, 3)};
    typCALINF rec = f.recordOn(f.tendons.rows[0], 16.5f);
    const int16_t first = rec.intTenRow;
    ASSERT_EQ(basCal::CalcKtb(f.ctx(), rec, {1.0f, 2.0f}), 0);
    EXPECT_EQ(rec.intPitchAdj, 2);
    EXPECT_EQ(rec.intOrgTenRow, first);
    EXPECT_FLOAT_EQ(rec.usrOrgLa.sngLaFin, 6.0f);
    EXPECT_FLOAT_EQ(rec.usrOrgLsa.sngLen, 3.0f);
    EXPECT_EQ(rec.intTdNum, 2); // the row with TD_FLG 0 is never taken
    EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, 2.0f);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 6.0f); // the body stays the first tendon's

    // The adopted tendon is drilled wider: the record's la is its own, from
    // its own diameter, while La stays the first tendon's.
    Fixture w = methodFixture(1, 6, 0);
    w.tendons.rows = {ktbRow(0, 2), ktbRow(1, 3)};
    w.tendons.rows[1].TD_SAKU[0] = 2 * w.tendons.rows[0].TD_SAKU[0];
    typCALINF wide = w.recordOn(w.tendons.rows[0], 16.5f);
    ASSERT_EQ(basCal::CalcKtb(w.ctx(), wide, {1.0f, 2.0f}), 0);
    ASSERT_EQ(wide.intPitchAdj, 2);
    EXPECT_NEAR(wide.usrLa.lngLen, wide.usrOrgLa.lngLen / 2.0, 1.0);
    EXPECT_LT(wide.usrLa.sngLen, wide.usrOrgLa.sngLen);
    EXPECT_FLOAT_EQ(wide.usrLa.sngLaMax, wide.usrLa.sngLen);
    EXPECT_FLOAT_EQ(wide.usrLa.sngLaFin, 6.0f);
    EXPECT_FLOAT_EQ(wide.usrLsa.sngLen, 2.0f);

    // No larger tendon in the standard and no way into the next one.
    Fixture g = methodFixture(1, 6, 0);
    g.tendons.rows = {ktbRow(0, 2), ktbRow(0, 4, "1", 1)};
    typCALINF last = g.recordOn(g.tendons.rows[0], 16.5f);
    EXPECT_EQ(basCal::CalcKtb(g.ctx(), last, {1.0f, 2.0f}), 1);

    // The same where larger tendons may come from the next standard.
    Fixture h = methodFixture(1, 6, 0, 0, "1");
    h.tendons.rows = {ktbRow(0, 2), ktbRow(0, 4, "1", 1)};
    typCALINF next = h.recordOn(h.tendons.rows[0], 16.5f);
    ASSERT_EQ(basCal::CalcKtb(h.ctx(), next, {1.0f, 2.0f}), 0);
    EXPECT_EQ(next.usrTendon.intStaNo, 1);
    EXPECT_FLOAT_EQ(next.usrLsa.sngLen, 1.5f);
}

TEST(CalcOpcSeee, AnchorageLengthBoundsTheRestraintLength)
{
    {
        Fixture f = methodFixture(1, 11, 0);
        typTENDON t = row(1, 11, 0, 0);
        t.TD_OPC = {1500, 1200};
        typCALINF rec = f.recordOn(t, 12.0f); // lsa 1.20 m
        ASSERT_EQ(basCal::CalcOpc(f.ctx(), rec), 0);
        EXPECT_FLOAT_EQ(rec.sngMinFixLen, 1.5f);
        EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, 1.5f);
        EXPECT_EQ(rec.usrLsa.lngLen, 120);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLen, 4.16f);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 4.5f);

        f.anc.bytNType = 1;
        typCALINF shortBody = f.recordOn(t, 12.0f);
        ASSERT_EQ(basCal::CalcOpc(f.ctx(), shortBody), 0);
        EXPECT_FLOAT_EQ(shortBody.usrLsa.sngLen, 1.2f);
    }
    struct Case {
        uint8_t bind;
        typTENDONBODY body;
        int16_t result;
        float lsa;
    };
    const Case cases[] = {
        {0, {800, 600, 400}, 0, 2.10f},   // 1.80 is below the bond length 2.10
        {0, {1000, 1000, 510}, 0, 2.51f},
        {1, {1000, 1000, 510}, 0, 2.51f}, // class 1 reads the second set
        {0, {0, 0, 0}, 1, 0.0f},
    };
    for (const Case& c : cases) {
        Fixture f = methodFixture(2, 1, 2);
        f.anc.bytBindType = c.bind;
        typTENDON t = row(2, 1, 2, 0);
        t.TD_BODY[c.bind] = c.body;
        typCALINF rec = f.recordOn(t, 21.0f);
        ASSERT_EQ(basCal::CalcSeee(f.ctx(), rec), c.result);
        if (c.result == 0) {
            EXPECT_FLOAT_EQ(rec.usrBondLsa.sngLen, 2.10f);
            EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, c.lsa);
        }
    }
}

TEST(CalcOpcSeee, SeeeRowsWithoutAnchorageLengthsAreNotUsable)
{
    Fixture f = methodFixture(2, 1, 2);
    typTENDON t = row(2, 1, 3, 0);
    EXPECT_FALSE(basCal::IsTendonUsable(f.ctx(), t));
    t.TD_BODY[0] = {800, 600, 400};
    EXPECT_TRUE(basCal::IsTendonUsable(f.ctx(), t));
    f.anc.bytBindType = 1;
    EXPECT_FALSE(basCal::IsTendonUsable(f.ctx(), t));
    EXPECT_TRUE(basCal::IsTendonUsable(f.ctx(), row(2, 1, 2, 0)));
}

namespace {

Fixture sslCeFixture(int16_t me, int16_t unit)
{
    Fixture f = methodFixture(1, me, 0, unit);
    f.anc.usrCond[1].sngResFri = 0.2f;
    f.anc.usrCond[0].sngResFri = static_cast<float>(0.2 * 100 / kG);
    f.anc.usrTENDONDetail[0].sngSigmaca = 20.0f;
    return f;
}

typTENDON sslCeRow(int16_t me)
{
    typTENDON t = bigRow(1, me, 0, 0);
    t.TD_SSL.TD_SSL_L2 = 3000;
    t.TD_SSL.TD_SSL_L3 = 1000;
    t.TD_SSL.TD_SSL_ds = 65;
    return t;
}

} // namespace

TEST(CalcSslCeQsa, ExtensionsOfTheFixingFitting)
{
    struct Case {
        float td;
        uint8_t ext;
        float adoptL2;
        float la;
        int32_t laMm;
    };
    // w = (1000 Td - 20 x 7069) / (115 pi 0.2) - 1000; la = Td 2.5 / (115 pi 0.2)
    // to three decimals.
    const Case cases[] = {
        {400, 0, 3000, 13.84f, 13840}, // w 2579
        {450, 1, 3500, 15.57f, 15570}, // w 3271
        {500, 2, 4000, 17.30f, 17299}, // w 3963, la 17.299
    };
    for (const Case& c : cases) {
        Fixture f = sslCeFixture(7, 1);
        typCALINF rec = f.recordOn(sslCeRow(7), c.td);
        ASSERT_EQ(basCal::CalcSslCeQsa(f.ctx(), rec), 0);
        EXPECT_FLOAT_EQ(rec.sngRingArea, 7069.0f);
        EXPECT_EQ(rec.bytExtCnt, c.ext) << c.td;
        EXPECT_EQ(rec.lngExtLen, 500 * c.ext);
        EXPECT_FLOAT_EQ(rec.sngAdoptL2, c.adoptL2);
        EXPECT_FLOAT_EQ(rec.sngAdoptBondLen, c.adoptL2 + 1000);
        EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, (c.adoptL2 + 1000) / 1000);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLen, c.la);
        EXPECT_EQ(rec.usrLa.lngLen, c.laMm);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, basCal::RoundUpTo(c.la, 0.5f));
    }
}

TEST(CalcSslCeQsa, QsaKeepsItsProductBondLength)
{
    Fixture f = sslCeFixture(20, 1);
    typCALINF rec = f.recordOn(sslCeRow(20), 400);
    ASSERT_EQ(basCal::CalcSslCeQsa(f.ctx(), rec), 0); // w above L3 is only a warning
    EXPECT_FLOAT_EQ(rec.sngReqBondLen, 3579.0f);
    EXPECT_FLOAT_EQ(rec.sngAdoptL2, 1000.0f);
    EXPECT_EQ(rec.usrLsa.lngLen, 1000);
    EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, 1.0f);
    EXPECT_EQ(rec.bytExtCnt, 0);
}

TEST(CalcSslCeQsa, GravitationalUnitsGiveTheSameDesign)
{
    // 450 kN = 45.89 tf, 0.2 N/mm2 = 2.039 kgf/cm2. Taken as they stand the
    // gravitational numbers made la a hundred times too short.
    Fixture si = sslCeFixture(7, 1);
    Fixture grav = sslCeFixture(7, 0);
    typCALINF a = si.recordOn(sslCeRow(7), 450);
    typCALINF b = grav.recordOn(sslCeRow(7), 45.89f);
    ASSERT_EQ(basCal::CalcSslCeQsa(si.ctx(), a), 0);
    ASSERT_EQ(basCal::CalcSslCeQsa(grav.ctx(), b), 0);
    EXPECT_NEAR(b.usrLa.sngLen, a.usrLa.sngLen, 0.011);
    EXPECT_EQ(b.bytExtCnt, a.bytExtCnt);
    EXPECT_FLOAT_EQ(b.usrLa.sngLaFin, a.usrLa.sngLaFin);
}

namespace {

// SSL-M / SSL-P with Fh 15, qu 10 MPa, nu 0.5 (m = 1), phi 45: the required
// length is r = sqrt(45 Td / (10 pi 1000)). F 10000 cm2 gives Pu = 4510.12 kN.
Fixture sslMpFixture(int16_t me, int16_t sta, int16_t unit = 1)
{
    Fixture f = methodFixture(1, me, sta, unit);
    TypDetailItemInf& d = f.anc.usrTENDONDetail[0];
    d.sngHeisokuAnzenritu = 15;
    d.sngqu = 10;
    d.sngPoason = 0.5f;
    d.sngk0 = 1;
    d.sngFai = 45;
    d.sngHakaiAnzenritu = 1.5f;
    return f;
}

typTENDON sslMpRow(int16_t me, int16_t sta)
{
    typTENDON t = bigRow(1, me, sta, 0);
    t.TD_SSL.TD_SSL_F = 10000;
    t.TD_SSL.TD_SSL_Shiatutai = 2.0f;
    return t;
}

float tdForLength(double r)
{
    return static_cast<float>(r * r * 10 * 3.1415926535897 * 1000 / 45);
}

} // namespace

TEST(CalcSslMP, AddedLengthClassesOfSslM)
{
    struct Case {
        int16_t sta;
        double r;
        int16_t result;
        float hr;
    };
    const Case cases[] = {
        {0, 0.90, 0, 1.0f}, {0, 1.50, 0, 1.5f}, {0, 1.51, 1, 0.0f},
        {1, 1.51, 0, 2.0f}, {1, 2.00, 0, 2.0f}, {1, 2.01, 1, 0.0f},
    };
    for (const Case& c : cases) {
        Fixture f = sslMpFixture(15, c.sta);
        typCALINF rec = f.recordOn(sslMpRow(15, c.sta), tdForLength(c.r));
        EXPECT_EQ(basCal::CalcSslMP(f.ctx(), rec, 2), c.result) << c.r;
        EXPECT_NEAR(rec.usrLa.sngLen, c.r, 0.005);
        if (c.result == 0) {
            EXPECT_FLOAT_EQ(rec.sngAddLen, c.hr);
            EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, basCal::RoundUpTo(2.0f + c.hr, 0.5f));
            EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, -1.0f);
            EXPECT_FLOAT_EQ(rec.sngPu, 4510.12f);
            EXPECT_FLOAT_EQ(rec.sngPa, 4510.12f / 1.5f);
        }
    }
}

TEST(CalcSslMP, PullOutTestAndSoilKinds)
{
    {
        Fixture f = sslMpFixture(15, 0);
        TypDetailItemInf& d = f.anc.usrTENDONDetail[0];
        d.IntGenbaHikinuki = 1;
        d.sngMaxKajyuu = 300;
        d.sngHakaiAnzenritu = 3;
        typCALINF pass = f.recordOn(sslMpRow(15, 0), 100.0f);
        EXPECT_EQ(basCal::CalcSslMP(f.ctx(), pass, 2), 0);
        EXPECT_FLOAT_EQ(pass.sngPa, 100.0f);
        typCALINF fail = f.recordOn(sslMpRow(15, 0), 100.01f);
        EXPECT_EQ(basCal::CalcSslMP(f.ctx(), fail, 2), 1);
    }
    {
        Fixture f = sslMpFixture(16, 0);
        f.anc.usrTENDONDetail[0].intDoshitu = 2; // no formula: r = 0
        typCALINF rec = f.recordOn(sslMpRow(16, 0), 500.0f);
        ASSERT_EQ(basCal::CalcSslMP(f.ctx(), rec, 1), 0);
        EXPECT_FLOAT_EQ(rec.sngAddLen, 1.5f);
        EXPECT_FLOAT_EQ(rec.usrLa.sngLen, 0.0f);
    }
    {
        Fixture f = sslMpFixture(16, 0);
        f.anc.usrTENDONDetail[0].intDoshitu = 1; // k0 formula: same r as SSL-M here
        typCALINF rec = f.recordOn(sslMpRow(16, 0), tdForLength(1.9));
        ASSERT_EQ(basCal::CalcSslMP(f.ctx(), rec, 1), 0);
        EXPECT_FLOAT_EQ(rec.sngAddLen, 2.0f);
    }
}

TEST(CalcSslMP, ZeroDivisorsLeaveTheLengthNotCalculable)
{
    struct Case {
        float nu, phi, qu;
    };
    const Case cases[] = {{1.0f, 45, 10}, {0.5f, 0, 10}, {0.5f, 45, 0}, {0.0f, 45, 10}};
    for (const Case& c : cases) {
        Fixture f = sslMpFixture(15, 0);
        TypDetailItemInf& d = f.anc.usrTENDONDetail[0];
        d.sngPoason = c.nu;
        d.sngFai = c.phi;
        d.sngqu = c.qu;
        typCALINF rec = f.recordOn(sslMpRow(15, 0), 100.0f);
        EXPECT_EQ(basCal::CalcSslMP(f.ctx(), rec, 2), 1);
        EXPECT_EQ(rec.usrLa.intErr, 1);
        EXPECT_TRUE(std::isfinite(rec.usrLa.sngLen));
    }
    EXPECT_LT(basCal::SslPPlugC(3, 100, 1, 0.3f, 0.4f, 0, 10), 0);
    EXPECT_LT(basCal::SslPPlugK0(3, 100, 1, 0.3f, 0, 30), 0);
}

TEST(CalcSslMP, GravitationalUnitsGiveTheSameDesign)
{
    // Td 1570.8 kN = 160.18 tf is compared with the pull-out force in kN and
    // enters the required length in kN.
    Fixture si = sslMpFixture(15, 1, 1);
    Fixture grav = sslMpFixture(15, 1, 0);
    typCALINF a = si.recordOn(sslMpRow(15, 1), tdForLength(1.6));
    typCALINF b = grav.recordOn(sslMpRow(15, 1), static_cast<float>(tdForLength(1.6) / kG));
    ASSERT_EQ(basCal::CalcSslMP(si.ctx(), a, 2), 0);
    ASSERT_EQ(basCal::CalcSslMP(grav.ctx(), b, 2), 0);
    EXPECT_FLOAT_EQ(b.usrLa.sngLen, a.usrLa.sngLen);
    EXPECT_FLOAT_EQ(b.sngAddLen, 2.0f);

    // A force above the pull-out force fails in both systems.
    typCALINF c = grav.recordOn(sslMpRow(15, 1), static_cast<float>(3100 / kG));
    EXPECT_EQ(basCal::CalcSslMP(grav.ctx(), c, 2), 1);
}

TEST(CalcKusabi, BodyLengthsFromTheGoverningLength)
{
    struct Case {
        float governing, la, rest, added, total;
    };
    const Case cases[] = {
        {0.87f, 1.0f, 2.0f, 2.0f, 3.0f},
        {1.33f, 1.4f, 1.6f, 1.6f, 3.0f},
        {2.51f, 2.6f, 0.4f, 1.0f, 3.6f},
        {1.0f, 1.0f, 2.0f, 2.0f, 3.0f},
    };
    for (const Case& c : cases) {
        const auto body = basCal::KusabiLengths(c.governing);
        EXPECT_FLOAT_EQ(body[0], c.la) << c.governing;
        EXPECT_FLOAT_EQ(body[1], c.rest) << c.governing;
        EXPECT_FLOAT_EQ(body[2], c.added) << c.governing;
        EXPECT_FLOAT_EQ(body[3], c.total) << c.governing;
    }
}

TEST(CalcKusabi, FrictionStrengthAndLengths)
{
    Fixture f = methodFixture(1, 19, 0, 1);
    f.anc.usrCond[1].sngResFri = 0.5f;
    typCALINF rec = f.recordOn(bigRow(1, 19, 0, 0), 200.0f);
    ASSERT_EQ(basCal::CalcKusabi(f.ctx(), rec), 0);
    EXPECT_FLOAT_EQ(rec.sngKsbN, 5.0f);
    EXPECT_FLOAT_EQ(rec.sngKsbK, 917.10f);
    EXPECT_FLOAT_EQ(rec.sngKsbKs, 343.9f);
    EXPECT_FLOAT_EQ(rec.sngKsbTau, 1.72f);
    EXPECT_FLOAT_EQ(rec.sngKsbL1mm, 805.0f);
    EXPECT_FLOAT_EQ(rec.sngKsbL1, 0.81f);
    EXPECT_FLOAT_EQ(rec.sngKsbL2mm, 332.0f);
    EXPECT_FLOAT_EQ(rec.sngKsbL2, 0.34f);
    EXPECT_FLOAT_EQ(rec.sngKsbLa, 0.81f);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaRnd, 1.0f);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 3.0f);
    EXPECT_EQ(rec.usrLsa.intErr, 0);

    // The same anchor in gravitational units: 20.39 tf, 5.099 kgf/cm2.
    Fixture g = methodFixture(1, 19, 0, 0);
    g.anc.usrCond[0].sngResFri = static_cast<float>(0.5 * 100 / kG);
    typCALINF grav = g.recordOn(bigRow(1, 19, 0, 0), 20.39f);
    ASSERT_EQ(basCal::CalcKusabi(g.ctx(), grav), 0);
    EXPECT_FLOAT_EQ(grav.sngKsbTau, 1.72f);
    EXPECT_NEAR(grav.sngKsbL1mm, 805.0f, 1.0f);
    EXPECT_FLOAT_EQ(grav.sngKsbLa, 0.81f);
    EXPECT_FLOAT_EQ(grav.usrLa.sngLaFin, 3.0f);
}

TEST(CalcKusabi, NoFrictionStrengthAdoptsTheRowNotCalculable)
{
    struct Case {
        uint8_t kType;
        float k;
        float c;
    };
    // c 0 with a test value; c 0 with the estimate formula (no logarithm of
    // 0); a test value chosen but never entered.
    const Case cases[] = {{1, 300, 0}, {0, vb::UnsetSingle, 0}, {1, vb::UnsetSingle, 0.5f}};
    for (const Case& c : cases) {
        Fixture f = methodFixture(1, 19, 0, 1);
        f.anc.usrCond[1].sngResFri = c.c;
        f.anc.usrTENDONDetail[0].KUSABI_k_type = c.kType;
        f.anc.usrTENDONDetail[0].KUSABI_k = c.k;
        typCALINF rec = f.recordOn(bigRow(1, 19, 0, 0), 200.0f);
        EXPECT_EQ(basCal::CalcKusabi(f.ctx(), rec), 0);
        EXPECT_EQ(rec.usrLsa.intErr, 1);
        EXPECT_EQ(rec.sngKsbTau, 0.0f);
        EXPECT_TRUE(std::isfinite(rec.sngKsbK));
    }
    Fixture f = methodFixture(1, 19, 0, 1);
    f.anc.usrCond[1].sngResFri = -0.1f;
    typCALINF rec = f.recordOn(bigRow(1, 19, 0, 0), 200.0f);
    EXPECT_EQ(basCal::CalcKusabi(f.ctx(), rec), 1);
}

namespace {

Fixture rsiFixture(int16_t unit)
{
    Fixture f = methodFixture(1, 17, 0, unit);
    f.anc.bytAssType = 1;
    f.anc.usrTENDON[0].sngStrsAdh = {10.0f, static_cast<float>(10 * kG / 100)};
    f.anc.usrCond[1].sngStrsFri = 0.2f;
    f.anc.usrCond[0].sngStrsFri = static_cast<float>(0.2 * 100 / kG);
    f.anc.usrTENDONDetail[0].RSI_TauR = 1.5f;
    f.anc.usrTENDONDetail[0].RSI_TauTa = 0.5f;
    return f;
}

typTENDON rsiRow()
{
    typTENDON t = bigRow(1, 17, 0, 0);
    t.TD_RSI.TD_RSI_dt = 20;
    return t;
}

} // namespace

TEST(CalcRsi, BondPipeAndBodyLengths)
{
    Fixture f = rsiFixture(1);
    f.anc.usrTENDON[0].sngStrsAdh[1] = 1.0f;
    typCALINF rec = f.recordOn(rsiRow(), 350.0f);
    ASSERT_EQ(basCal::CalcRsi(f.ctx(), rec), 0);
    EXPECT_EQ(rec.usrLsa.lngLen, 4000); // 3500 mm beyond 3 m: 7000 - 3000
    EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, 4.0f);
    EXPECT_EQ(rec.lngRsiLdt, 11141);
    EXPECT_FLOAT_EQ(rec.sngRsiLdt, 11.15f);
    EXPECT_EQ(rec.usrLa.intType, 3);
    EXPECT_EQ(rec.usrLa.lngLen, 3382);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaMax, 11.15f);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 11.5f);
}

TEST(CalcRsi, GravitationalUnitsGiveTheSameDesign)
{
    // 35 tf and 10 kgf/cm2 against 343.2 kN and 0.98 N/mm2. Taken as they
    // stand the gravitational numbers made lsa a hundred times too short
    // and read the pipe bond in N/mm2 against a force in tf.
    Fixture si = rsiFixture(1);
    Fixture grav = rsiFixture(0);
    typCALINF a = si.recordOn(rsiRow(), 343.2f);
    typCALINF b = grav.recordOn(rsiRow(), 35.0f);
    ASSERT_EQ(basCal::CalcRsi(si.ctx(), a), 0);
    ASSERT_EQ(basCal::CalcRsi(grav.ctx(), b), 0);
    EXPECT_EQ(b.usrLsa.lngLen, 4000);
    EXPECT_NEAR(b.usrLsa.lngLen, a.usrLsa.lngLen, 1);
    EXPECT_NEAR(b.lngRsiLdt, a.lngRsiLdt, 2);
    EXPECT_FLOAT_EQ(b.usrLa.sngLaFin, a.usrLa.sngLaFin);
}

TEST(CalcRsi, MissingValuesRejectTheRow)
{
    {
        Fixture f = rsiFixture(1);
        typCALINF rec = f.recordOn(tendonRow(1, 17, 0, 0, 0, 510000, 5000000, 500000, 4900000), 100);
        EXPECT_EQ(basCal::CalcRsi(f.ctx(), rec), 1);
        EXPECT_EQ(rec.usrLsa.intErr, 1);
    }
    {
        Fixture f = rsiFixture(1);
        typCALINF rec = f.recordOn(bigRow(1, 17, 0, 0), 100); // no pipe diameter
        EXPECT_EQ(basCal::CalcRsi(f.ctx(), rec), 1);
        EXPECT_EQ(rec.usrLsa.intErr, 1);
    }
}
