// The common method: tensile check, tendon bond length, anchor body length,
// rounding up to the rounding unit and the body length limits.

#include "anchor/calc/calcround.h"
#include "anchor/calc/methods.h"
#include "calc_support.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::calctest;

namespace {

// A strong tendon (Tus 100 t, Tys 90 t) of perimeter `u` mm with drilling
// diameter `saku` mm.
typTENDON strong(float u, int16_t saku = 115)
{
    return tendonRow(1, 1, 0, 0, u, 100000, 980665, 90000, 882598, saku);
}

Fixture commonFixture(int16_t unit, float bondKgf = 10.0f, float bondN = 1.0f)
{
    Fixture f;
    f.unit = unit;
    addTendon(f.anc, 1, 1, 0, bondKgf, bondN);
    return f;
}

} // namespace

TEST(CalcLsa, BondLengthInWholeCentimetresOrMillimetres)
{
    struct Case {
        int16_t unit;
        uint8_t ass;
        float td;
        float u;
        int32_t lng;
        float lsa;
        int16_t type;
    };
    const Case cases[] = {
        {0, 0, 20.0f, 50, 400, 4.00f, 1},    // U' = 5 cm, tau 10: 400 cm
        {0, 1, 20.0f, 50, 500, 5.00f, 2},    // beyond 3 m counts half: 800 - 300
        {0, 0, 12.305f, 100, 124, 1.24f, 1}, // 123.05 cm rounds up
        {0, 0, 12.3f, 100, 123, 1.23f, 1},   // 123.00 cm stays
        {0, 0, 31.0f, 100, 310, 3.10f, 1},   // a whole centimetre never gains 0.01
        {1, 0, 123.04f, 100, 1230, 1.23f, 1}, // 1230.4 mm to the nearest mm
        {1, 0, 123.06f, 100, 1231, 1.24f, 1}, // 1230.6 mm: 1.231 m rounds up to 1.24
    };
    for (const Case& c : cases) {
        Fixture f = commonFixture(c.unit);
        f.anc.bytAssType = c.ass;
        const typCALINF rec = f.recordOn(strong(c.u), c.td);
        const typCALLSA b = basCal::CalcLsa(f.ctx(), rec);
        EXPECT_EQ(b.lngLen, c.lng) << c.td;
        EXPECT_FLOAT_EQ(b.sngLen, c.lsa) << c.td;
        EXPECT_EQ(b.intType, c.type) << c.td;
        EXPECT_EQ(b.intErr, 0);
    }
}

TEST(CalcLsa, MissingPerimeterOrBondStressIsNotCalculable)
{
    for (float u : {0.0f, 50.0f}) {
        Fixture f = commonFixture(0, u == 0 ? 10.0f : 0.0f);
        const typCALINF rec = f.recordOn(strong(u), 20);
        const typCALLSA b = basCal::CalcLsa(f.ctx(), rec);
        EXPECT_EQ(b.intErr, 1);
        EXPECT_EQ(b.sngLen, 0.0f);
    }
}

TEST(CalcFrictionLa, GeotechnicalAndArchitecturalFormulas)
{
    struct Case {
        int16_t unit;
        uint8_t ass;
        float td;
        int32_t lng;
        float la;
        int16_t type;
    };
    const Case cases[] = {
        // 1000 x 20 x 2.5 / (2 x pi x 11.5) = 691.98 cm
        {0, 0, 20.0f, 692, 6.92f, 1},
        // the same force and friction in SI: 6919.8 mm
        {1, 0, 196.133f, 6920, 6.92f, 1},
        // architectural, 1000 Td / (2 pi 11.5): 298.93 cm stays below 3 m
        {0, 1, 21.6f, 299, 2.99f, 2},
        // 300.32 cm reaches 3 m: 5 x 1000 x 21.7 / (2 x 3 pi x 11.5) - 200 = 300.53 cm
        {0, 1, 21.7f, 301, 3.01f, 3},
    };
    for (const Case& c : cases) {
        Fixture f = commonFixture(c.unit);
        f.anc.bytAssType = c.ass;
        f.anc.usrCond[1].sngResFri = 0.196133f;
        const typCALINF rec = f.recordOn(strong(50), c.td);
        typCALLA la;
        basCal::CalcFrictionLa(f.ctx(), rec, 1, la);
        EXPECT_EQ(la.lngLen, c.lng) << c.td;
        EXPECT_FLOAT_EQ(la.sngLen, c.la) << c.td;
        EXPECT_EQ(la.intType, c.type) << c.td;
        EXPECT_EQ(la.intErr, 0);
    }
}

TEST(CalcFrictionLa, MissingDrillingDiameterOrFrictionIsNotCalculable)
{
    {
        Fixture f = commonFixture(0);
        const typCALINF rec = f.recordOn(strong(50, 0), 20);
        typCALLA la;
        basCal::CalcFrictionLa(f.ctx(), rec, 1, la);
        EXPECT_EQ(la.intErr, 1);
        EXPECT_EQ(la.sngLen, 0.0f);
    }
    {
        Fixture f = commonFixture(0);
        f.anc.usrCond[0].sngResFri = 0;
        const typCALINF rec = f.recordOn(strong(50), 20);
        typCALLA la;
        basCal::CalcFrictionLa(f.ctx(), rec, 1, la);
        EXPECT_EQ(la.intErr, 1);
    }
    {
        // A drilling kind the tendon-master row marks as negative.
        Fixture f = commonFixture(0);
        f.tmst.rows.push_back(tmstRow(1, 1, 1, "-1"));
        const typCALINF rec = f.recordOn(strong(50), 20);
        typCALLA la;
        basCal::CalcFrictionLa(f.ctx(), rec, 1, la);
        EXPECT_EQ(la.intErr, 1);
    }
    {
        // The fixed drilling diameter of the record replaces the tendon's.
        Fixture f = commonFixture(0);
        f.anc.intGSakukouType = 1;
        f.anc.intGSakukou = 230;
        const typCALINF rec = f.recordOn(strong(50, 0), 20);
        typCALLA la;
        basCal::CalcFrictionLa(f.ctx(), rec, 1, la);
        EXPECT_EQ(la.intErr, 0);
        EXPECT_EQ(la.lngLen, 346); // 691.98 / 2 rounded up
    }
}

TEST(CalcRounding, RoundUpToTheRoundingUnit)
{
    struct Case {
        float x, step, expected;
    };
    const Case cases[] = {
        {4.02f, 0.5f, 4.5f}, {4.5f, 0.5f, 4.5f}, {4.0f, 0.5f, 4.0f}, {1.33f, 0.2f, 1.4f},
        {2.51f, 0.2f, 2.6f}, {1.4f, 0.2f, 1.4f}, {6.92f, 0.1f, 7.0f}, {3.3f, 0.1f, 3.3f},
        {4.02f, 0.0f, 4.02f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(basCal::RoundUpTo(c.x, c.step), c.expected) << c.x << " / " << c.step;
}

TEST(CalcLa, RoundedHeldAtTheLowerLimitAndRecalculationSwitch)
{
    Fixture f = commonFixture(0);
    typCALINF rec = f.recordOn(strong(50), 20);
    rec.usrLsa.sngLen = 4.0f;
    ASSERT_EQ(basCal::CalcLa(f.ctx(), rec, false, rec.usrLa), 0);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaMax, 6.92f);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaRnd, 7.0f);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 7.0f);

    // A short body is held at the lower limit 3.0 m.
    typCALINF small = f.recordOn(strong(50), 6.5f); // la 2.25 m
    small.usrLsa.sngLen = 2.4f;
    ASSERT_EQ(basCal::CalcLa(f.ctx(), small, false, small.usrLa), 0);
    EXPECT_FLOAT_EQ(small.usrLa.sngLaMax, 2.4f);
    EXPECT_FLOAT_EQ(small.usrLa.sngLaRnd, 2.5f);
    EXPECT_FLOAT_EQ(small.usrLa.sngLaFin, 3.0f);

    // With the recalculation switch, lsa >= la rejects the tendon.
    f.criteria.pusrM2.intReCal = 1;
    typCALINF equal = f.recordOn(strong(50), 20);
    equal.usrLsa.sngLen = 6.92f;
    EXPECT_EQ(basCal::CalcLa(f.ctx(), equal, false, equal.usrLa), 1);
    equal.usrLsa.sngLen = 6.91f;
    EXPECT_EQ(basCal::CalcLa(f.ctx(), equal, false, equal.usrLa), 0);
}

TEST(CalcCommon, TensileCheckDecidesTheRow)
{
    struct Case {
        uint8_t ass;
        uint8_t tens;
        float td;
        int16_t calType; // 5: tensile load only
        int16_t result;
    };
    // Tus 100 t x 0.65 = 65 t, Tys 90 t x 0.8 = 72 t.
    const Case cases[] = {
        {0, 1, 65.0f, 1, 0},
        {0, 1, 65.01f, 1, 1},
        {0, 1, 65.01f, 5, 1},
        {0, 1, 20.0f, 1, 0},
        {0, 3, 20.0f, 1, 1}, // no factors for rank 3: every tendon fails
        {1, 3, 20.0f, 1, 0}, // the building guideline takes its own factors
    };
    for (const Case& c : cases) {
        Fixture f = commonFixture(0);
        f.anc.bytAssType = c.ass;
        f.anc.bytTensType = c.tens;
        f.criteria.pusrSK5.usrAss[0].sngRate[1][1] = 0.8f;
        typCALINF rec = f.recordOn(strong(50), c.td);
        rec.intCalType = c.calType;
        EXPECT_EQ(basCal::CalcCommon(f.ctx(), rec), c.result) << c.td << " " << int(c.tens);
    }
    // Types 5 and 6 test the tensile load only.
    Fixture f = commonFixture(0);
    typTENDON weakYield = strong(50);
    weakYield.TD_SURLD = {10000, 98066};
    typCALINF rec = f.recordOn(weakYield, 20.0f);
    EXPECT_EQ(basCal::CalcCommon(f.ctx(), rec), 1);
    rec.intCalType = CalType::Nm;
    EXPECT_EQ(basCal::CalcCommon(f.ctx(), rec), 0);
}

TEST(CalcCommon, AdoptedRowWithLengthsNotCalculable)
{
    Fixture f = commonFixture(0);
    typCALINF rec = f.recordOn(tendonRow(1, 1, 0, 0, 0, 100000, 980665, 90000, 882598, 0), 20.0f);
    ASSERT_EQ(basCal::CalcCommon(f.ctx(), rec), 0);
    EXPECT_EQ(rec.usrLsa.intErr, 1);
    EXPECT_EQ(rec.usrLa.intErr, 1);
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, 3.0f);
}
