// Ground pressure, beam loads, I and beta, load share, and the maximum
// moments and shears of both structural models, in both unit systems.

#include "frame_support.h"

#include "reaction/frame/groundload.h"
#include "reaction/frame/sectionforces.h"

namespace kovo {

using namespace frametest;
using namespace mSubHanryoku;

TEST(GroundPressure, ContactAreaAndPressureByKind)
{
    struct Case {
        const char* what;
        int16_t si, kind, kouzou, danmen, buntan;
        float n1, l1, la1, lb1, n2, l2, la2, lb2;
        float b1, b2, td;
        float sekimen, q;
    };
    const Case cases[] = {
        // Cross block: A = 0.4 (1.6 + 2.0 - 0.4) = 1.28; 300 / 1.28 = 234.4 -> 235.
        {"cross block SI", 1, 3, 0, 0, 0, 0, 0, 1.0f, 1.0f, 0, 0, 0.8f, 0.8f, 400, 0, 300, 1.28f, 235},
        {"cross block grav", 0, 3, 0, 0, 0, 0, 0, 1.0f, 1.0f, 0, 0, 0.8f, 0.8f, 400, 0, 30, 1.28f, 23.5f},
        // Continuous slab, model 0, n1 = 2.5 -> 2 whole spans (half to even): 6 x 3 / (2 x 3) = 3.
        {"slab n 2.5", 1, 4, 0, 0, 0, 2.5f, 2, 0.5f, 0.5f, 1, 2, 0.5f, 0.5f, 0, 0, 300, 3.0f, 100},
        // Slope frame, model 0, l1 = 0: the vertical length is la1 + lb1 = 2; 0.3 (2 + 2 - 0.3) = 1.11.
        {"frame l1 0", 1, 0, 0, 0, 0, 0, 0, 1.0f, 1.0f, 1, 2, 0.5f, 0.5f, 300, 0, 200, 1.11f, 181},
        // Horizontal beam only: b is the width of direction 2.
        {"frame buntan 2", 1, 1, 0, 0, 2, 0, 0, 1.0f, 1.0f, 1, 2, 0.5f, 0.5f, 300, 500, 200, 1.75f, 115},
        // Two sections: b2 m2 + b1 m1 - b1 b2 = 0.5 x 2 + 0.3 x 2 - 0.15.
        {"frame two sections", 1, 0, 0, 1, 0, 0, 0, 1.0f, 1.0f, 1, 2, 0.5f, 0.5f, 300, 500, 200, 1.45f, 138},
        // Elastic model: L = la + lb; A = 0.3 (2 + 1.6 - 0.3) = 0.99.
        {"frame elastic", 1, 0, 1, 0, 0, 0, 0, 1.0f, 1.0f, 0, 0, 0.8f, 0.8f, 300, 0, 100, 0.99f, 102},
        {"flat block", 1, 2, 0, 0, 0, 0, 0, 0.8f, 0.8f, 0, 0, 0.6f, 0.6f, 0, 0, 192, 1.92f, 100},
        {"GRASP has no area", 1, 5, 0, 0, 0, 0, 0, 0.8f, 0.8f, 0, 0, 0.6f, 0.6f, 0, 0, 192, 0, 0},
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(c.kind, c.n1, c.l1, c.la1, c.lb1, c.n2, c.l2, c.la2, c.lb2);
        r.Kouzou = c.kouzou;
        r.Type_Danmen = c.danmen;
        r.Buntan = c.buntan;
        r.DanmenKeijou(1, 1) = c.b1;
        r.DanmenKeijou(2, 1) = c.b2;
        r.SekkeiAnchor = c.td;
        r.Siji = 0;
        EXPECT_TRUE(CheckSiji(r)) << c.what;
        EXPECT_FLOAT_EQ(r.Sekimen, c.sekimen) << c.what;
        EXPECT_FLOAT_EQ(r.q, c.q) << c.what;
    }
}

TEST(GroundPressure, CheckAgainstAllowableAndReducedForce)
{
    freshState(1);
    typHanInf r = record(3, 0, 0, 1.0f, 1.0f, 0, 0, 0.8f, 0.8f);
    r.DanmenKeijou(1, 1) = 400;
    r.SekkeiAnchor = 300;
    r.Siji = 235;
    EXPECT_TRUE(CheckSiji(r));
    EXPECT_FLOAT_EQ(r.WakuKeijou(1, 5), 2.0f);
    EXPECT_FLOAT_EQ(r.WakuKeijou(2, 5), 1.6f);
    r.Siji = 234;
    EXPECT_FALSE(CheckSiji(r));
    // The reduced force (60 degrees: half) is used when Hosei is 1.
    r.Hosei = 1;
    r.Hosei_H = 60;
    EXPECT_TRUE(CheckSiji(r));
    EXPECT_FLOAT_EQ(r.HoseiAnchor, 150);
    EXPECT_FLOAT_EQ(r.q, 118);
}

TEST(BeamLoads, ShareLengthsAndDistributedLoads)
{
    struct Case {
        int16_t si, typeW, buntan;
        float td;
        float lh, lw, w1, w2, w0;
    };
    // Frame: n1 = 2, l1 = 2, la = lb = 0.5 -> L1 = 5, lh = 5 / 3 = 1.67 (Type_lh 0);
    // lw = l2 = 2 (Type_lw 1); b1 = 300 mm.
    const Case cases[] = {
        {1, 0, 0, 300, 1.67f, 2.0f, 81.74f, 81.74f, 81.74f},   // 300 / 3.67
        {1, 1, 0, 300, 1.67f, 2.0f, 89.02f, 89.02f, 89.02f},   // 300 / (3.67 - 0.3)
        {1, 2, 0, 300, 1.67f, 2.0f, 179.64f, 150.0f, 179.64f},
        {1, 3, 0, 300, 1.67f, 2.0f, 89.82f, 75.0f, 89.82f},
        {1, 2, 2, 300, 0, 2.0f, 0, 150.0f, 150.0f},             // horizontal beam only
        {1, 0, 1, 300, 1.67f, 0, 0, 0, 0},                      // one beam with an even share: no load
        {0, 1, 0, 30, 1.67f, 2.0f, 8.902f, 8.902f, 8.902f},     // gravitational: 3 decimals
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(0, 2, 2.0f, 0.5f, 0.5f, 2, 2.0f, 0.5f, 0.5f);
        r.Type_lh = 0;
        r.Type_lw = 1;
        r.Type_w = c.typeW;
        r.Buntan = c.buntan;
        r.DanmenKeijou(1, 1) = 300;
        r.SekkeiAnchor = c.td;
        r.Mmax[1] = 99;
        CalcToubunpuKajuu(r);
        EXPECT_FLOAT_EQ(r.lh, c.lh) << c.typeW << "/" << c.buntan;
        EXPECT_FLOAT_EQ(r.lw, c.lw) << c.typeW << "/" << c.buntan;
        EXPECT_FLOAT_EQ(r.w[1], c.w1) << c.typeW << "/" << c.buntan;
        EXPECT_FLOAT_EQ(r.w[2], c.w2) << c.typeW << "/" << c.buntan;
        EXPECT_FLOAT_EQ(r.w[0], c.w0) << c.typeW << "/" << c.buntan;
        EXPECT_EQ(r.Mmax[1], 0.0f);
    }
}

TEST(BeamLoads, BlocksShareTheirWholeArmsAndBadShapesRaise)
{
    freshState(1);
    typHanInf r = record(2, 0, 0, 0.6f, 0.4f, 0, 0, 0.5f, 0.5f);
    r.Type_w = 2;
    r.SekkeiAnchor = 100;
    CalcToubunpuKajuu(r);
    EXPECT_FLOAT_EQ(r.lh, 1.0f);
    EXPECT_FLOAT_EQ(r.w[1], 100.0f);

    // The crossing width equal to the two share lengths: no finite load.
    typHanInf z = record(2, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f);
    z.Type_w = 1;
    z.SekkeiAnchor = 100;
    z.DanmenKeijou(1, 1) = 800;
    expectDivisionByZero([&] { CalcToubunpuKajuu(z); });
    // n = -1 spans under the share rule "whole length".
    typHanInf n = record(0, -1, 1.0f, 0.6f, 0.5f, 1, 1.0f, 0.5f, 0.5f);
    n.SekkeiAnchor = 100;
    expectDivisionByZero([&] { CalcToubunpuKajuu(n); });
}

TEST(BeamStiffness, InertiaAndBetaInBothUnitSystems)
{
    // b = 300, h = 400 mm; k = 5, E factor 1.4.
    freshState(1);
    typHanInf r = record(0, 0, 0, 1, 1, 0, 0, 1, 1);
    setSection(r, 1, 300, 400, 350);
    setSection(r, 2, 300, 400, 350);
    r.Jiban = 5;
    CalcBeta(r);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 5), 1.60f); // 10^3 x 0.3 x 0.4^3 / 12
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 6), 0.64f); // (5e4 x 0.3 / (0.0016 x 4 x 1.4e7))^(1/4) = 0.6397
    EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 6), 0.64f);

    freshState(0);
    CalcBeta(r);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 5), 1.60f);   // 30 x 40^3 / 12 / 10^5
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 6), 0.0064f); // 4 decimals, 1/cm

    // A section whose I rounds to 0.00 has no beta in either system.
    for (int16_t si : {int16_t(0), int16_t(1)}) {
        freshState(si);
        setSection(r, 1, 10, 10, 5);
        CalcBeta(r);
        EXPECT_EQ(r.DanmenKeijou(1, 5), 0.0f);
        EXPECT_EQ(r.DanmenKeijou(1, 6), 0.0f);
    }
    // Without a ground coefficient nothing is computed.
    r.Jiban = 0;
    setSection(r, 2, 300, 400, 350);
    CalcBeta(r);
    EXPECT_EQ(r.DanmenKeijou(2, 6), 0.0f);
}

TEST(LoadShare, ElasticModelByShareRule)
{
    struct Case {
        int16_t si, rule, buntan;
        float la1, lb1, la2, lb2, beta1, td;
        float r1, r2, r3, r4, p1, p2, p0, invBeta;
    };
    const Case cases[] = {
        // All arms shorter than 1/beta = 1.56: capped ratios equal the plain ones.
        {1, 0, 0, 1.0f, 1.0f, 0.8f, 0.8f, 0.64f, 300, 0.556f, 0.444f, 0.556f, 0.444f, 166.8f, 133.2f, 166.8f, 1.56f},
        // la1 = 2.0 is capped at 1.56: 2.56 / 4.16 = 0.615.
        {1, 0, 0, 2.0f, 1.0f, 0.8f, 0.8f, 0.64f, 300, 0.615f, 0.385f, 0.652f, 0.348f, 184.5f, 115.5f, 184.5f, 1.56f},
        // Gravitational: 1 / (100 x 0.0064) = 1.5625 -> 1.56 m; 3 decimals.
        {0, 0, 0, 2.0f, 1.0f, 0.8f, 0.8f, 0.0064f, 30, 0.615f, 0.385f, 0.652f, 0.348f, 18.45f, 11.55f, 18.45f, 1.56f},
        {1, 1, 0, 1.0f, 1.0f, 0.8f, 0.8f, 0.64f, 300, 0, 0, 0, 0, 300, 300, 300, 0},
        {1, 1, 1, 1.0f, 1.0f, 0.8f, 0.8f, 0.64f, 300, 0, 0, 0, 0, 300, 0, 300, 0},
        {1, 2, 2, 1.0f, 1.0f, 0.8f, 0.8f, 0.64f, 300, 0, 0, 0, 0, 150, 150, 150, 0},
        // Arms 1.70 and 3.70, 1/beta = 2.00: Dv = 3.40 / 7.40 = 0.45946 -> 0.459 in one rounding, Dh = 0.541;
        // p1 = 0.459 x 257.4 = 118.1466 -> 118.15 and p2 = 257.4 - 118.15 = 139.25 (= 0.541 x 257.4 rounded).
        {1, 0, 0, 1.7f, 1.7f, 3.7f, 3.7f, 0.5f, 257.4f, 0.459f, 0.541f, 0.315f, 0.685f, 118.15f, 139.25f, 139.25f, 2.0f},
        // 1.00 / 16.00 = 0.0625 exactly: Dv 0.063 and Dh 0.937 (0.9375 rounded on its own would make 1.001).
        {1, 0, 0, 0.5f, 0.5f, 7.5f, 7.5f, 0.05f, 257.4f, 0.063f, 0.937f, 0.063f, 0.937f, 16.22f, 241.18f, 241.18f, 20.0f},
        // beta of direction 1 is 0: no share.
        {1, 0, 0, 1.0f, 1.0f, 0.8f, 0.8f, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(0, 0, 0, c.la1, c.lb1, 0, 0, c.la2, c.lb2);
        r.Kouzou = 1;
        r.KajuuBuntan = c.rule;
        r.Buntan = c.buntan;
        r.DanmenKeijou(1, 6) = c.beta1;
        r.DanmenKeijou(2, 6) = 5; // direction 2's beta is not used
        r.SekkeiAnchor = c.td;
        CalcKajuuBuntan(r);
        const auto tag = [&] { return std::to_string(c.si) + "/" + std::to_string(c.rule) + "/" + std::to_string(c.la1); };
        EXPECT_FLOAT_EQ(r.BuntanRitsu[1], c.r1) << tag();
        EXPECT_FLOAT_EQ(r.BuntanRitsu[2], c.r2) << tag();
        EXPECT_FLOAT_EQ(r.BuntanRitsu[3], c.r3) << tag();
        EXPECT_FLOAT_EQ(r.BuntanRitsu[4], c.r4) << tag();
        EXPECT_FLOAT_EQ(r.p[1], c.p1) << tag();
        EXPECT_FLOAT_EQ(r.p[2], c.p2) << tag();
        EXPECT_FLOAT_EQ(r.p[0], c.p0) << tag();
        EXPECT_FLOAT_EQ(state().InvBeta, c.invBeta) << tag();
        // Shares that split the force add to 1, and the loads to the force.
        if (c.rule == 0 && c.beta1 != 0) {
            EXPECT_NEAR(double(r.BuntanRitsu[1]) + r.BuntanRitsu[2], 1.0, 1e-6) << tag();
            EXPECT_NEAR(double(r.BuntanRitsu[3]) + r.BuntanRitsu[4], 1.0, 1e-6) << tag();
            EXPECT_NEAR(double(r.p[1]) + r.p[2], double(c.td), 1e-3) << tag();
        }
    }
    // Arms that sum to 0 cannot be shared.
    freshState(1);
    typHanInf z = record(0, 0, 0, 0, 0, 0, 0, 0, 0);
    z.Kouzou = 1;
    z.DanmenKeijou(1, 6) = 0.64f;
    z.SekkeiAnchor = 100;
    expectDivisionByZero([&] { CalcKajuuBuntan(z); }, 6); // 0 / 0
}

namespace {

// Model 0: the loads w(1), w(2) set directly.
typHanInf continuous(float n, float l, float la, float lb, float w)
{
    typHanInf r = record(0, n, l, la, lb, n, l, la, lb);
    r.w[1] = w;
    r.w[2] = w;
    setSection(r, 1, 300, 400, 350);
    return r;
}

} // namespace

TEST(SectionForces, ContinuousBeamCoefficients)
{
    struct Case {
        float n;
        int16_t source;
        float mmaxc, mmaxa, Mmax, smaxc, smaxa, Smax;
    };
    // w = 10, l = 2, la = lb = 0.5, x = 0, SI.
    const Case cases[] = {
        {2, 2, 5.00f, 1.25f, 5.00f, 12.5f, 5.0f, 12.5f},   // 1/8 wl^2, 5/8 wl
        {2, 1, 4.00f, 1.25f, 4.00f, 12.0f, 5.0f, 12.0f},   // 1/10, 3/5
        {3, 0, 4.00f, 1.25f, 4.00f, 12.0f, 5.0f, 12.0f},   // three spans: 1/10 and 3/5 whatever the source
        {2.5f, 2, 4.29f, 1.25f, 4.29f, 12.14f, 5.0f, 12.14f}, // "other": 3/28, 17/28
        {2.5f, 0, 4.44f, 1.25f, 4.44f, 12.0f, 5.0f, 12.0f},   // 1/9, 3/5
        {1, 2, 3.75f, 1.25f, 3.75f, 10.0f, 5.0f, 10.0f},   // one span with overhangs
        {0, 2, 1.25f, 0, 1.25f, 5.0f, 0, 5.0f},            // no span: cantilever
    };
    for (const Case& c : cases) {
        freshState(1);
        typHanInf r = continuous(c.n, 2.0f, 0.5f, 0.5f, 10);
        r.Type_Mmax = c.source;
        r.Type_Smax = c.source;
        CalcMmax(r, 1);
        CalcSmax(r, 1);
        EXPECT_FLOAT_EQ(r.mmaxc[1], c.mmaxc) << c.n << "/" << c.source;
        EXPECT_FLOAT_EQ(r.mmaxa[1], c.mmaxa) << c.n << "/" << c.source;
        EXPECT_FLOAT_EQ(r.Mmax[1], c.Mmax) << c.n << "/" << c.source;
        EXPECT_FLOAT_EQ(r.smaxc[1], c.smaxc) << c.n << "/" << c.source;
        EXPECT_FLOAT_EQ(r.smaxa[1], c.smaxa) << c.n << "/" << c.source;
        EXPECT_FLOAT_EQ(r.Smax[1], c.Smax) << c.n << "/" << c.source;
    }
}

TEST(SectionForces, ShearPositionSourceOutsideTheTablesAndGoverningElement)
{
    freshState(1);
    typHanInf r = continuous(2, 2.0f, 0.5f, 0.5f, 10);
    // x = b/2 + h/2 = 350 mm.
    r.Type_SmaxSyousa = 2;
    CalcMmax(r, 1);
    CalcSmax(r, 1);
    EXPECT_FLOAT_EQ(r.SmaxX[1], 0.35f);
    EXPECT_FLOAT_EQ(r.smaxc[1], 9.0f); // 12.5 - 3.5
    EXPECT_FLOAT_EQ(r.smaxa[1], 1.5f); // 5 - 3.5

    // A source outside 0-2 writes no span value.
    typHanInf s = continuous(2, 2.0f, 0.5f, 0.5f, 10);
    s.Type_Mmax = 5;
    s.Type_Smax = 5;
    s.smaxc[1] = 7.0f;
    CalcMmax(s, 1);
    CalcSmax(s, 1);
    EXPECT_EQ(s.mmaxc[1], 0.0f);
    EXPECT_FLOAT_EQ(s.Mmax[1], 1.25f);
    EXPECT_FLOAT_EQ(s.smaxc[1], 7.0f);

    // Buntan 1: element 0 is direction 1 even when direction 2 is larger.
    typHanInf b = continuous(2, 2.0f, 0.5f, 0.5f, 10);
    b.w[2] = 20;
    b.Buntan = 1;
    for (int16_t d : {int16_t(1), int16_t(2)})
        CalcMmax(b, d);
    for (int16_t d : {int16_t(1), int16_t(2)})
        CalcSmax(b, d);
    EXPECT_FLOAT_EQ(b.Mmax[2], 10.0f);
    EXPECT_FLOAT_EQ(b.Mmax[0], 5.0f);
    EXPECT_FLOAT_EQ(b.Smax[0], 12.5f);
    b.Buntan = 0;
    CalcMmax(b, 2);
    EXPECT_FLOAT_EQ(b.Mmax[0], 10.0f);

    // One span of length 0: the span formula has no value.
    typHanInf z = continuous(1, 0, 0.5f, 0.5f, 10);
    expectDivisionByZero([&] { CalcMmax(z, 1); });
    expectDivisionByZero([&] { CalcSmax(z, 1); });
}

TEST(SectionForces, BlocksAsCantilevers)
{
    freshState(1);
    typHanInf r = record(2, 0, 0, 0.5f, 0.4f, 0, 0, 0.5f, 0.5f);
    r.w[1] = 10;
    setSection(r, 1, 800, 400, 350);
    r.Type_MmaxSyousa = 1; // x = b/2 = 0.4 m
    CalcMmax(r, 1);
    EXPECT_FLOAT_EQ(r.MmaxX[1], 0.4f);
    EXPECT_FLOAT_EQ(r.mmaxc[1], 0.05f); // (0.5 - 0.4)^2 x 10 / 2
    EXPECT_EQ(r.mmaxa[1], 0.0f);
    // x = b/2 + h/2 = 0.6 m beyond the arm: negative shear, Smax 0.
    r.Type_SmaxSyousa = 2;
    CalcSmax(r, 1);
    EXPECT_FLOAT_EQ(r.smaxc[1], -1.0f);
    EXPECT_EQ(r.Smax[1], 0.0f);
}

TEST(SectionForces, ElasticFoundationInBothUnitSystems)
{
    struct Case {
        int16_t si, hosei, limit;
        float p, beta, h, x;
        float Mmax, mae, corr, Smax;
    };
    const Case cases[] = {
        {1, 0, 0, 40, 1.0f, 400, 0, 10, 10, 0, 20},          // P/(4 beta), P/2
        {1, 1, 0, 40, 1.0f, 400, 0, 8, 10, 2, 20},           // correction p h / 8000 = 2
        {1, 1, 1, 40, 1.0f, 400, 0, 9, 10, 1, 20},           // limited to 10 % of Mmax
        {1, 0, 0, 40, 1.0f, 400, 500, 10, 10, 0, 10.65f},    // 20 e^-0.5 cos 0.5
        {0, 0, 0, 4, 0.01f, 400, 500, 1.0f, 1.0f, 0, 1.065f}, // gravitational: 400 beta, 100 beta
    };
    for (const Case& c : cases) {
        freshState(c.si);
        typHanInf r = record(0, 0, 0, 1, 1, 0, 0, 1, 1);
        r.Kouzou = 1;
        r.MmaxHosei = c.hosei;
        r.MmaxHoseiLimit = c.limit;
        r.p[1] = c.p;
        setSection(r, 1, 300, c.h, 350);
        r.DanmenKeijou(1, 6) = c.beta;
        r.SmaxSyousa = c.x;
        CalcMmax(r, 1);
        CalcSmax(r, 1);
        EXPECT_FLOAT_EQ(r.Mmax[1], c.Mmax) << c.si << "/" << c.hosei << c.limit;
        EXPECT_FLOAT_EQ(r.MmaxHoseiMae[1], c.mae);
        EXPECT_FLOAT_EQ(r.MmaxHoseichi[1], c.corr);
        EXPECT_FLOAT_EQ(r.Smax[1], c.Smax) << c.si << "/" << c.x;
    }
}

TEST(SectionForces, OneSectionServesBothDirections)
{
    freshState(1);
    typHanInf r = record(0, 2, 2, 0.5f, 0.5f, 2, 2, 0.5f, 0.5f);
    setSection(r, 1, 300, 400, 350);
    setSection(r, 2, 500, 600, 550);
    r.Buntan = 2;
    CalcMmax(r, 1);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 1), 500); // direction 2 copied over direction 1
    setSection(r, 1, 300, 400, 350);
    r.Buntan = 0;
    CalcMmax(r, 1);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 2), 400); // direction 1 copied over direction 2
    // Two sections keep their own values outside automatic sizing.
    setSection(r, 2, 500, 600, 550);
    r.Type_Danmen = 1;
    CalcMmax(r, 1);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 2), 600);
    state().IsAutoCalc = true;
    CalcMmax(r, 1);
    EXPECT_FLOAT_EQ(r.DanmenKeijou(2, 2), 400);
}

} // namespace kovo
