// Inclination list and design anchor force per inclination.

#include "anchor/calc/designforce.h"
#include "anchor/entry/anchorstate.h"
#include "calc_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumo;
using namespace lumo::calctest;

namespace {

std::vector<float> incList(Fixture& f, float a, float e, float p)
{
    const int16_t n = basCal::MakeIncList(f.ctx(), a, e, p);
    const auto& list = state().calc.sngIncList;
    return std::vector<float>(list.begin(), list.begin() + n);
}

// Td of inclination alpha for the fixture's record.
int16_t tdAt(Fixture& f, float alpha, typCALINF& rec)
{
    basCal::MakeIncList(f.ctx(), alpha, alpha, 0);
    rec.intIncNo = 0;
    return basCal::CalcTd(f.ctx(), rec);
}

} // namespace

TEST(CalcIncList, RunsFromStartByPitchAndEndsWithTheEnd)
{
    struct Case {
        float a, e, p;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {20, 45, 10, {20, 30, 40, 45}},
        {20, 20, 5, {20}},
        {20, 21, 0, {20, 21}},
        {20.0f, 21.0f, 0.3f, {20.0f, 20.3f, 20.6f, 20.9f, 21.0f}},
        {21, 20, 1, {}},
        {20, 30, -1, {}},
        // A pitch below the list's one decimal cannot move on: straight to the end.
        {20, 21, 0.04f, {20, 21}},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_EQ(incList(f, c.a, c.e, c.p), c.expected) << c.a << " " << c.e << " " << c.p;
    }
}

TEST(CalcIncList, GrowsBeyondThirtyOneEntriesByFifty)
{
    Fixture f;
    const auto list = incList(f, 0, 40, 1);
    EXPECT_EQ(list.size(), 41u);
    EXPECT_EQ(state().calc.sngIncList.size(), 81u);
}

TEST(CalcTd, LandslideForceWithAndWithoutThePrFloor)
{
    Fixture f;
    typCALINF rec;
    ASSERT_EQ(tdAt(f, 30, rec), basCal::kTdUsable);
    EXPECT_DOUBLE_EQ(rec.usrTd.dblAngle, 50.0);
    EXPECT_FLOAT_EQ(rec.usrTd.sngTm0, 9.75f);
    EXPECT_FLOAT_EQ(rec.usrTd.sngTm, 9.75f);
    EXPECT_FLOAT_EQ(rec.usrTd.sngTd, 12.19f);

    f.criteria.pusrM1.intRe = 1;
    typCALINF floored;
    ASSERT_EQ(tdAt(f, 30, floored), basCal::kTdUsable);
    EXPECT_FLOAT_EQ(floored.usrTd.sngTm0, 9.75f);
    EXPECT_FLOAT_EQ(floored.usrTd.sngTm, 10.0f);
    EXPECT_FLOAT_EQ(floored.usrTd.sngTd, 12.5f);
}

TEST(CalcTd, FixedForceOnlyOutsideTheAutomaticDesign)
{
    Fixture f;
    f.anc.IsFixTd = true;
    f.anc.sngFixTd = 33.3f;
    typCALINF rec;
    ASSERT_EQ(tdAt(f, 45, rec), basCal::kTdUsable);
    EXPECT_FLOAT_EQ(rec.usrTd.sngTd, 33.3f);
    EXPECT_EQ(rec.usrTd.dblAngle, 0);

    state().calc.intAutoCalc = 1;
    typCALINF autoRec;
    ASSERT_EQ(tdAt(f, 30, autoRec), basCal::kTdUsable);
    EXPECT_FLOAT_EQ(autoRec.usrTd.sngTd, 12.19f);
}

TEST(CalcTd, UnusableInclinationsAndErrorNumber)
{
    {
        Fixture f; // neither effect: no restraint factor
        f.anc.bytEffPul = 0;
        f.anc.bytEffClamp = 0;
        typCALINF rec;
        EXPECT_EQ(tdAt(f, 30, rec), basCal::kTdUnusable);
        EXPECT_EQ(state().calc.intResErrorNumber, 2);
    }
    {
        Fixture f; // no stages
        f.anc.intGPlateNum = 0;
        typCALINF rec;
        EXPECT_EQ(tdAt(f, 30, rec), basCal::kTdUnusable);
        EXPECT_EQ(state().calc.intResErrorNumber, 0);
    }
    {
        Fixture f; // force per anchor count with a count of 0: no usable force, no infinity
        f.anc.intPrType = 1;
        f.anc.sngAncNum = 0;
        typCALINF rec;
        EXPECT_EQ(tdAt(f, 30, rec), basCal::kTdUnusable);
        EXPECT_EQ(rec.usrTd.sngTd, 0.0f);
    }
    {
        Fixture f; // earth-retaining anchor at 90 degrees
        f.anc.bytExtType = 1;
        f.anc.usrHor[0] = {1, 10.0f};
        typCALINF rec;
        EXPECT_EQ(tdAt(f, 90, rec), basCal::kTdUnusable);
    }
}

TEST(CalcTd, RoundingUpToTheDisplayStep)
{
    struct Case {
        int16_t unit;
        float h;
        float td;
        int16_t code;
    };
    const Case cases[] = {
        {0, 12.3412f, 12.35f, basCal::kTdUsable},
        {0, 12.3401f, 12.34f, basCal::kTdUsable},
        {0, 999.99f, 999.99f, basCal::kTdUsable},
        {0, 1000.0f, 1000.0f, basCal::kTdUnusable},
        {1, 1234.56f, 1234.6f, basCal::kTdUsable},
        {1, 10000.0f, 10000.0f, basCal::kTdUnusable},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.unit = c.unit;
        f.anc.bytExtType = 1;
        f.anc.usrHor[0].bytHorUnit = 1; // force per anchor: Td = H / cos 0
        f.anc.usrHor[static_cast<size_t>(c.unit)].sngHori = c.h;
        typCALINF rec;
        EXPECT_EQ(tdAt(f, 0, rec), c.code) << c.h;
        EXPECT_FLOAT_EQ(rec.usrTd.sngTd, c.td) << c.h;
        EXPECT_FLOAT_EQ(rec.usrTd.sngTm, c.h);
    }
}

TEST(CalcTd, EarthRetainingForcePerMetreUsesTheSpacing)
{
    Fixture f;
    f.anc.bytExtType = 1;
    f.anc.usrHor[0] = {0, 10.0f};
    f.anc.sngHInterval = 2.0f;
    typCALINF rec;
    ASSERT_EQ(tdAt(f, 60, rec), basCal::kTdUsable);
    EXPECT_FLOAT_EQ(rec.usrTd.sngTd, 40.0f); // 2 x 10 / cos 60
}

TEST(CalcTd, LimitOfTheAutomaticDesign)
{
    Fixture f;
    f.anc.IsTdLimit = true;
    f.anc.sngTdLimit = 12.0f;
    typCALINF rec;
    ASSERT_EQ(tdAt(f, 30, rec), basCal::kTdUsable) << "the limit applies in the automatic design only";

    state().calc.intAutoCalc = 1;
    typCALINF limited;
    EXPECT_EQ(tdAt(f, 30, limited), basCal::kTdLimit);
    EXPECT_FLOAT_EQ(limited.usrTd.sngTd, 12.2f); // one decimal in both unit systems
    EXPECT_EQ(state().calc.intResErrorNumber, 1);
}
