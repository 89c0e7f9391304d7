#include "common/numeric/commonevent.h"
#include "common/numeric/fixedpoint.h"
#include "common/numeric/projectformat.h"
#include "common/numeric/roundhalfup.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using testsupport::errorOf;

TEST(CommonEvent, CompareByOperatorIsTolerant)
{
    struct Case { double a; const char* op; double b; bool result; };
    const Case cases[] = {
        {1.0000005, ">", 1.0, false},  {1.0000005, ">=", 1.0, true},
        {1.000002, ">", 1.0, true},    {0.9999995, "<", 1.0, false},
        {0.9999995, "<=", 1.0, true},  {0.999998, "<", 1.0, true},
        {1.0000005, "=", 1.0, true},   {1.000002, "=", 1.0, false},
        {2.0, "<=", 1.0, false},       {0.0, ">=", 1.0, false},
        {1.0, " <=", 2.0, false},      {1.0, "=<", 2.0, false},
        {1.0, "", 1.0, false},         {1.0, "==", 1.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonEvent::CompareByOperator(c.a, QString::fromLatin1(c.op), c.b), c.result)
            << c.a << ' ' << c.op << ' ' << c.b;
}

TEST(CommonEvent, IsNearlyEqualIsStrict)
{
    EXPECT_FALSE(CommonEvent::IsNearlyEqual(1.0, 1.0, 0.0));
    EXPECT_TRUE(CommonEvent::IsNearlyEqual(1.0, 1.0, 1E-6));
    EXPECT_FALSE(CommonEvent::IsNearlyEqual(0.5, 0.25, 0.25)); // difference equal to the tolerance
    EXPECT_TRUE(CommonEvent::IsNearlyEqual(0.5, 0.25, 0.2500001));
}

TEST(CommonEvent, DirectedRoundings)
{
    struct Case { float x; int16_t n; float up; float down; };
    const Case cases[] = {
        {1.21f, 1, 1.3f, 1.2f},   {-1.21f, 1, -1.3f, -1.2f}, {1.2f, 1, 1.2f, 1.2f},
        {0.1f, 1, 0.1f, 0.1f},    {1.29f, 1, 1.3f, 1.2f},    {-1.29f, 1, -1.3f, -1.2f},
        {-0.5f, 0, -1.0f, 0.0f},  {0.5f, 0, 1.0f, 0.0f},     {0.0f, 2, 0.0f, 0.0f},
        {2.00004f, 0, 2.0f, 2.0f},  // below half a ten-thousandth above a grid line
        {2.00006f, 0, 3.0f, 2.0f},
        {123.456f, 2, 123.46f, 123.45f}, {1234.5f, -1, 1240.0f, 1230.0f},
        {-1234.5f, -2, -1300.0f, -1200.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CommonEvent::RoundUpDigits(c.x, c.n), c.up) << c.x << " at " << c.n;
        EXPECT_FLOAT_EQ(CommonEvent::RoundDownDigits(c.x, c.n), c.down) << c.x << " at " << c.n;
    }
    EXPECT_FALSE(std::signbit(CommonEvent::RoundDownDigits(-0.5f, 0)));

    // Unset markers and products beyond the fixed-point range overflow.
    EXPECT_EQ(errorOf([] { CommonEvent::RoundUpDigits(vb::UnsetSingle, 2); }), 6);
    EXPECT_EQ(errorOf([] { CommonEvent::RoundDownDigits(vb::UnsetSingle, 2); }), 6);
    EXPECT_EQ(errorOf([] { CommonEvent::RoundUpDigits(1E+10f, 6); }), 6);
    EXPECT_EQ(errorOf([] { CommonEvent::RoundDownDigits(1.0f, 20); }), 6);
}

TEST(FixedPoint, ProductsRoundHalfToEvenAndOverflowIsReported)
{
    EXPECT_EQ(numeric::fixedMul(12100, 100000), 121000);        // 1.21 × 10
    EXPECT_EQ(numeric::fixedMul(5, 5000), 2);                   // 0.0005 × 0.5 = 0.00025
    EXPECT_EQ(numeric::fixedMul(15, 5000), 8);                  // 0.00075
    EXPECT_EQ(numeric::fixedMul(-15, 5000), -8);
    EXPECT_EQ(numeric::fixedFloor(-121000), -130000);
    EXPECT_EQ(numeric::fixedFloor(120000), 120000);
    EXPECT_EQ(numeric::fixedFloor(-1), -10000);
    EXPECT_EQ(errorOf([] { numeric::fixedMul(INT64_MAX, 20000); }), 6);
    EXPECT_EQ(errorOf([] { numeric::fixedNeg(INT64_MIN); }), 6);
    EXPECT_EQ(errorOf([] { numeric::fixedFloor(INT64_MIN); }), 6);
}

TEST(RoundHalfUp, HalvesGoTowardPlusInfinity)
{
    struct Case { float x; int16_t n; float r; };
    const Case cases[] = {
        {1.25f, 1, 1.3f},   {-1.25f, 1, -1.2f}, {-1.26f, 1, -1.3f}, {2.45f, 1, 2.5f},
        {1.24f, 1, 1.2f},   {-1.24f, 1, -1.2f}, {0.0f, 2, 0.0f},    {12.345f, 2, 12.35f},
        {1.2449f, 2, 1.24f}, {0.125f, 2, 0.13f}, {-0.125f, 2, -0.12f},
        {1.23456f, 3, 1.235f}, {155.0f, -1, 160.0f}, {-155.0f, -1, -150.0f},
        {99.95f, 1, 100.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(numeric::RoundHalfUp(c.x, c.n), c.r) << c.x << " at " << c.n;

    EXPECT_EQ(errorOf([] { numeric::RoundHalfUp(vb::UnsetSingle, 2); }), 6);
    EXPECT_EQ(errorOf([] { numeric::RoundHalfUp(1.0f, 32767); }), 6);
    EXPECT_EQ(errorOf([] { numeric::RoundHalfUp(1.0f, 400); }), 6);
}

// A decimal half goes up however the single holds it (64.35 is held as
// 64.3499985, 0.4595 as 0.45949998), and a value is rounded once: 0.45946 is
// below the half at three decimals and stays 0.459 (rounding it first to
// 0.4595 would give 0.460).
TEST(RoundHalfUp, DecimalHalvesAndOneRounding)
{
    struct Case { float x; int16_t n; float r; };
    const Case cases[] = {
        {257.4f * 0.25f, 1, 64.4f}, {64.35f, 1, 64.4f},     {0.4595f, 3, 0.46f},   {0.45946f, 3, 0.459f},
        {0.54054f, 3, 0.541f},      {0.4594999f, 3, 0.459f}, {1.0049f, 2, 1.0f},   {1.005f, 2, 1.01f},
        {2.675f, 2, 2.68f},         {0.285f, 2, 0.29f},     {1.49996f, 0, 1.0f},   {0.12345f, 3, 0.123f},
        {-64.35f, 1, -64.3f},       {-0.4595f, 3, -0.459f}, {-2.675f, 2, -2.67f},  {-1.49996f, 0, -1.0f},
        {-64.36f, 1, -64.4f},       {118.1466f, 2, 118.15f}, {139.2534f, 2, 139.25f},
        {1234.499f, 0, 1234.0f},    {1234.5f, 0, 1235.0f},  {45.0f, -1, 50.0f},    {-45.0f, -1, -40.0f},
        {0.00125f, 4, 0.0013f},     {0.1f, 6, 0.1f},       {5000000.0f, 0, 5000000.0f}, {16777215.0f, 0, 16777215.0f},
        {8000.125f, 2, 8000.13f},  {8000.12f, 2, 8000.12f},   {132.855f, 2, 132.86f},  {98.425f, 2, 98.43f},
        {-132.855f, 2, -132.85f}, {0.24947439f, 3, 0.249f}, {1e-7f, 2, 0.0f},         {-0.001f, 2, 0.0f},        {1.99499989f, 2, 2.0f},  {98.4249954f, 2, 98.43f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(numeric::RoundHalfUp(c.x, c.n), c.r) << c.x << " at " << c.n;
}

TEST(RoundHalfUp, CorrectedAnchorForce)
{
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(100.0f, 60.0f, 0.0f, 0), 50.0f);
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(100.0f, 60.0f, 0.0f, 1), 50.0f);
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(100.0f, 0.0f, 60.0f, 1), 50.0f);
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(123.456f, 0.0f, 0.0f, 0), 123.46f);
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(123.456f, 0.0f, 0.0f, 1), 123.5f);
    // cos 30° × cos 10° × 200 = 170.5737...
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(200.0f, 30.0f, 10.0f, 0), 170.57f);
    EXPECT_FLOAT_EQ(numeric::CalcHoseiAnchor(200.0f, 30.0f, 10.0f, 1), 170.6f);
    EXPECT_EQ(errorOf([] { numeric::CalcHoseiAnchor(vb::UnsetSingle, 0.0f, 0.0f, 1); }), 6);
}

TEST(ProjectFormat, DecimalPlacesOfAPattern)
{
    struct Case { const char* pattern; int16_t places; };
    const Case cases[] = {
        {"###0.00", 2}, {"0.00000", 5}, {"##0", 0}, {"", 0}, {"0.", 0}, {"0.0.0", 3}, {"0.0 kN", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectFormat::GetDecimalPoint(QString::fromLatin1(c.pattern)), c.places) << c.pattern;

    const ProjectFormat& f = ProjectFormat::instance();
    EXPECT_EQ(&f, &ProjectFormat::instance());
    EXPECT_EQ(ProjectFormat::GetDecimalPoint(f.Mud()), 2);
    EXPECT_EQ(ProjectFormat::GetDecimalPoint(f.p()), 5);
}

TEST(ProjectFormat, RoundingThroughAPattern)
{
    const ProjectFormat& f = ProjectFormat::instance();
    EXPECT_EQ(vb::Format(2.25f, f.beta()), QStringLiteral("2.3"));
    EXPECT_EQ(vb::Format(0.5f, f.Honsuu()), QStringLiteral("1"));
    EXPECT_EQ(vb::Format(0.25f, f.beta()), QStringLiteral("0.3"));
    EXPECT_EQ(vb::Format(0.68f, f.Alpha()), QStringLiteral("0.68"));
    EXPECT_EQ(vb::Format(0.68f, f.fcd()), QStringLiteral("0.68"));
    EXPECT_FLOAT_EQ(vb::RoundByFormat(0.0123456f, f.p()), 0.01235f);
    EXPECT_FLOAT_EQ(vb::RoundByFormat(387.04f, f.DanMenseki()), 387.0f);
    // A Single is taken at 7 significant digits first: 387.04999 is 387.0500.
    EXPECT_FLOAT_EQ(vb::RoundByFormat(387.04999f, f.DanMenseki()), 387.1f);
    EXPECT_FLOAT_EQ(vb::RoundByFormat(387.05f, f.DanMenseki()), 387.1f);
}
