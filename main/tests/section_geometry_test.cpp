#include "main/section/planegeometry.h"
#include "main/section/sectionmeasure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace tervan {

using namespace section;

namespace {

constexpr double Eps = 1e-12;

TEST(PlaneGeometry, VectorAnglesCoverTheFourQuadrantsAndTheAxes)
{
    struct Case {
        double dy, dx, angle;
    };
    const Case cases[] = {
        {0, 0, 3 * Pi / 2}, // the zero vector
        {0, -1, Pi},
        {-1, 1, 7 * Pi / 4},
        {1, 1, Pi / 4},
        {1, -1, 3 * Pi / 4},
        {-1, -1, 5 * Pi / 4},
        {1, 0, Pi / 2},
        {-1, 0, 3 * Pi / 2},
        {0, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetVectorAngle(c.dy, c.dx), c.angle, Eps) << c.dy << "," << c.dx;

    EXPECT_EQ(GetAngle({0, 0}, {1, 1}), RoundTo15(std::atan(1.0)));
    EXPECT_NEAR(NormalizeAngle(-Pi / 2), 3 * Pi / 2, Eps);
    EXPECT_NEAR(NormalizeAngle(5 * Pi), Pi, 1e-12);
    EXPECT_EQ(RoundTo15(0.1 + 0.2), 0.3); // 0.30000000000000004 loses its last digits
}

// RoundTo15 gives, bit for bit, the value printed with printf's "%.15g" and
// read back with strtod: over random values of every size, random bit
// patterns, values a few units from a half in the 15th digit, and the ends
// of the Double range.
TEST(PlaneGeometry, RoundTo15IsThePrintedValueReadBack)
{
    auto textRoute = [](double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15g", v);
        return std::strtod(buf, nullptr);
    };
    std::vector<double> values = {0.0, -0.0, 1.0, -2.5, 0.1 + 0.2, DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324,
                                  1.7976931348623e308, 2.2250738585072e-308, 1e-320,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    std::mt19937_64 gen(15);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(mant(gen) * std::pow(10.0, expo(gen)));
        const double bits = std::bit_cast<double>(gen());
        if (std::isfinite(bits))
            values.push_back(bits);
        // A half in the 15th significant digit, and a few units either side.
        const double half = (std::floor(mant(gen) * 1e14) + 0.5) * std::pow(10.0, expo(gen) - 14);
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e300));
    }
    for (double v : values)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundTo15(v)), std::bit_cast<std::uint64_t>(textRoute(v))) << v;
    EXPECT_TRUE(std::isnan(RoundTo15(std::nan(""))));
}

TEST(PlaneGeometry, PolarPointsAndPointsAlongASegment)
{
    // Inclinations point below the horizontal for positive angles.
    const typZAHYOU p = GetPolarPoint({1, 1}, Pi / 2, 2);
    EXPECT_NEAR(p.X, 1, Eps);
    EXPECT_NEAR(p.Y, -1, Eps);

    const typZAHYOU q = GetPointOnLine({0, 0, 3, 4}, 10);
    EXPECT_NEAR(q.X, 6, Eps);
    EXPECT_NEAR(q.Y, 8, Eps);
    const typZAHYOU back = GetPointOnLine({0, 0, 3, 4}, -5);
    EXPECT_NEAR(back.X, -3, Eps);
    EXPECT_NEAR(back.Y, -4, Eps);
    // A segment of zero length has the direction 3 pi / 2.
    const typZAHYOU z = GetPointOnLine({2, 2, 2, 2}, 1);
    EXPECT_NEAR(z.X, 2, Eps);
    EXPECT_NEAR(z.Y, 1, Eps);

    EXPECT_EQ(GetDistance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(GetLineLength({1, 1, 4, 5}), 5);

    std::array<typZAHYOU, 4> r;
    EXPECT_EQ(GetRectPoints({0, 0}, 0, 2, 10, r), 0);
    const typZAHYOU expected[] = {{0, 1}, {0, -1}, {10, -1}, {10, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r[i].X, expected[i].X, 1e-12) << i;
        EXPECT_NEAR(r[i].Y, expected[i].Y, 1e-12) << i;
    }
}

TEST(PlaneGeometry, FootPointsCountOnlyStrictlyInsideTheSegment)
{
    struct Case {
        typZAHYOU p;
        SegRec s;
        int result;
        typZAHYOU foot;
    };
    const Case cases[] = {
        {{5, 5}, {0, 0, 10, 0}, 1, {5, 0}},
        {{10, 5}, {0, 0, 10, 0}, 0, {10, 0}}, // level with an end
        {{3, 10}, {0, 0, 0, 10}, 0, {0, 10}}, // vertical: level with an end
        {{3, 4}, {0, 0, 0, 10}, 1, {0, 4}},
        {{0, 2}, {0, 0, 2, 2}, 1, {1, 1}},
        {{5, 0}, {0, 0, 2, 2}, 0, {2.5, 2.5}},
    };
    for (const Case& c : cases) {
        typZAHYOU out{-1, -1};
        EXPECT_EQ(GetFootPoint(c.p, c.s, out), c.result) << c.p.X << "," << c.p.Y;
        EXPECT_NEAR(out.X, c.foot.X, Eps);
        EXPECT_NEAR(out.Y, c.foot.Y, Eps);
    }
}

TEST(PlaneGeometry, SegmentCrossingsByMode)
{
    const typZAHYOU untouched{-7, -7};
    struct Case {
        const char* what;
        int16_t mode;
        SegRec s1, s2;
        int result;
        typZAHYOU out;
    };
    const Case cases[] = {
        {"cross", 1, {0, 0, 10, 0}, {5, -1, 5, 1}, 3, {5, 0}},
        {"cross, mode 0", 0, {0, 0, 10, 0}, {5, -1, 5, 1}, 3, {5, 0}},
        {"touch", 1, {0, 0, 10, 0}, {5, 0, 5, 1}, 3, {5, 0}},
        {"touch, mode 0", 0, {0, 0, 10, 0}, {5, 0, 5, 1}, 0, {5, 0}},
        {"beyond s2", 1, {0, 0, 10, 0}, {5, 1, 5, 2}, 2, {5, 0}},
        {"beyond s1", 1, {5, 1, 5, 2}, {0, 0, 10, 0}, 1, {5, 0}},
        {"beyond both", 1, {0, 0, 1, 1}, {5, 0, 6, -1}, 0, {2.5, 2.5}},
        {"shared end", 1, {0, 0, 10, 5}, {10, 5, 20, 0}, 3, {10, 5}},
        {"shared end, mode 0", 0, {0, 0, 10, 5}, {10, 5, 20, 0}, 0, {10, 5}},
        {"parallel", 1, {0, 0, 10, 5}, {0, 1, 10, 6}, 0, untouched},
        {"collinear horizontal", 1, {0, 0, 10, 0}, {5, 0, 20, 0}, 0, untouched},
        {"both vertical", 1, {0, 0, 0, 10}, {0, 5, 0, 20}, 0, untouched},
    };
    for (const Case& c : cases) {
        typZAHYOU out = untouched;
        EXPECT_EQ(GetCrossPoint(c.mode, c.s1, c.s2, out), c.result) << c.what;
        EXPECT_NEAR(out.X, c.out.X, 1e-12) << c.what;
        EXPECT_NEAR(out.Y, c.out.Y, 1e-12) << c.what;
    }
}

TEST(PlaneGeometry, ArcCrossings)
{
    const ArcRec circle{0, 0, 5, 0, 360};
    typZAHYOU a{-9, -9}, b{-9, -9};

    // Through the whole circle: both crossings, the nearer to the start first.
    EXPECT_EQ(GetArcCross(circle, {-10, 0, 10, 0}, a, b), 2);
    EXPECT_EQ(a, (typZAHYOU{-5, 0}));
    EXPECT_EQ(b, (typZAHYOU{5, 0}));

    // A tangent counts twice with the same point.
    EXPECT_EQ(GetArcCross(circle, {-10, 5, 10, 5}, a, b), 2);
    EXPECT_EQ(a, (typZAHYOU{0, 5}));
    EXPECT_EQ(b, (typZAHYOU{0, 5}));

    // From the centre outwards: one crossing, in both outputs.
    EXPECT_EQ(GetArcCross(circle, {0, 0, 10, 0}, a, b), 1);
    EXPECT_EQ(a, (typZAHYOU{5, 0}));
    EXPECT_EQ(b, (typZAHYOU{5, 0}));

    // Out of reach, and a segment of zero length: nothing written.
    a = b = {-9, -9};
    EXPECT_EQ(GetArcCross(circle, {-10, 6, 10, 6}, a, b), 0);
    EXPECT_EQ(GetArcCross(circle, {1, 1, 1, 1}, a, b), 0);
    EXPECT_EQ(a, (typZAHYOU{-9, -9}));

    // An arc from 350 to 10 degrees contains direction 0, not direction pi.
    const double deg = Pi / 180;
    const ArcRec wrap{0, 0, 5, 350 * deg, 10 * deg};
    EXPECT_EQ(GetArcCross(wrap, {-10, 0, 10, 0}, a, b), 1);
    EXPECT_EQ(a, (typZAHYOU{5, 0}));

    // The lower half only: a vertical segment through the centre meets it once.
    const ArcRec lower{0, 0, 5, Pi, 2 * Pi};
    EXPECT_EQ(GetArcCross(lower, {0, 10, 0, -10}, a, b), 1);
    EXPECT_NEAR(a.Y, -5, Eps);
}

TEST(PlaneGeometry, RayCrossesAnArcOnlyOnce)
{
    const ArcRec lower{0, 10, 10, Pi, 2 * Pi}; // the lower half of a circle round (0, 10)
    typZAHYOU p{-1, -1};
    double a = -1;
    // Straight down from the centre: the bottom of the circle, tangent level.
    ASSERT_TRUE(GetRayCross({0, 10}, Pi / 2, lower, 1, p, a));
    EXPECT_NEAR(p.X, 0, 1e-9);
    EXPECT_NEAR(p.Y, 0, 1e-9);
    EXPECT_NEAR(a, 0, 1e-9);

    // A horizontal ray through the lower half enters and leaves: refused.
    p = {-1, -1};
    EXPECT_FALSE(GetRayCross({-20, 5}, 0, lower, 1, p, a));
    EXPECT_EQ(p, (typZAHYOU{-1, -1}));

    // Down at 45 degrees to the right from the centre: the tangent rises by
    // 45 degrees to the right; mirrored, the ray meets the left side.
    ASSERT_TRUE(GetRayCross({0, 10}, Pi / 4, lower, 1, p, a));
    EXPECT_NEAR(p.X, 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a, Pi / 4, 1e-9);
    ASSERT_TRUE(GetRayCross({0, 10}, Pi / 4, lower, 0, p, a));
    EXPECT_NEAR(p.X, -10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a, Pi / 4, 1e-9);
}

TEST(PlaneGeometry, OffsetLines)
{
    std::vector<typZAHYOU> q;
    // The middle vertex is the crossing of the two offset lines.
    ASSERT_EQ(GetOffsetLine({{0, 0}, {10, 0}, {20, 10}}, 3, 1, 1, q), 3);
    const double s45 = std::sin(Pi / 4);
    EXPECT_NEAR(q[0].X, 0, 1e-9);
    EXPECT_NEAR(q[0].Y, 1, 1e-9);
    EXPECT_NEAR(q[1].X, 10 - std::tan(Pi / 8), 1e-9);
    EXPECT_NEAR(q[1].Y, 1, 1e-9);
    EXPECT_NEAR(q[2].X, 20 - s45, 1e-9);
    EXPECT_NEAR(q[2].Y, 10 + s45, 1e-9);

    // Side 0 goes to the right; repeated points give one offset point each.
    ASSERT_EQ(GetOffsetLine({{0, 0}, {0, 0}, {10, 0}, {10, 0}}, 4, 2, 0, q), 2);
    EXPECT_NEAR(q[0].Y, -2, 1e-12);
    EXPECT_NEAR(q[1].X, 10, 1e-12);
    EXPECT_NEAR(q[1].Y, -2, 1e-12);

    // A line that turns straight back: the vertex is the first offset segment's end.
    ASSERT_EQ(GetOffsetLine({{0, 0}, {10, 0}, {5, 0}}, 3, 1, 1, q), 3);
    EXPECT_NEAR(q[1].X, 10, 1e-12);
    EXPECT_NEAR(q[1].Y, 1, 1e-12);

    // A whole section line of 501 points keeps every point.
    std::vector<typZAHYOU> full;
    for (int i = 0; i < PointCount; ++i)
        full.push_back({double(i), (i % 2) * 0.5});
    ASSERT_EQ(GetOffsetLine(full, PointCount, 0.5, 1, q), PointCount);
    EXPECT_EQ(q.size(), std::size_t(PointCount));
    EXPECT_NEAR(q.back().X, 500 + std::sin(std::atan(0.5)) * 0.5, 1e-9);

    // One distinct point: the count, nothing written.
    q.clear();
    EXPECT_EQ(GetOffsetLine({{1, 1}, {1, 1}}, 2, 1, 1, q), 1);
    EXPECT_TRUE(q.empty());
}

TEST(PlaneGeometry, RestLengthsKeepTheirPrecision)
{
    // Single-precision parts round before the subtraction.
    EXPECT_FLOAT_EQ(CalcRestLen1(0.5f, 0.5f, 2.0f, 3, 10.0), 30.0f);
    EXPECT_FLOAT_EQ(CalcRestLen2(10.0, 2.0, 3, 1.0), 30.0f);
    EXPECT_FLOAT_EQ(CalcRestLen3(10.0, 2.0, 3, 0.5f, 0.5f), 30.0f);
    EXPECT_FLOAT_EQ(CalcRestLen4(10.0, 2.0, 3, 1.0f), 30.0f);
    EXPECT_EQ(CalcRestLen4(1.0, 0.0, 0, 0.1f), static_cast<float>((1.0 - double(0.1f)) * 10));
}

TEST(SectionMeasure, SlopeDirectionLengthsAndDegrees)
{
    SectionLines lines;
    EXPECT_FALSE(IsRightDown(lines));
    struct Case {
        typZAHYOU first, last;
        bool reverse, rightDown;
    };
    const Case cases[] = {
        {{0, 10}, {10, 0}, false, true},  // entered left to right, falling
        {{0, 0}, {10, 10}, false, false}, // rising
        {{10, 0}, {0, 10}, true, true},   // entered right to left, higher at its end
        {{10, 10}, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        lines.ZahyouCount[KindSlip] = 2;
        lines.Zahyou(0, KindSlip) = c.first;
        lines.Zahyou(1, KindSlip) = c.last;
        EXPECT_EQ(IsReverseLine(lines, KindSlip), c.reverse);
        EXPECT_EQ(IsRightDown(lines), c.rightDown);
    }

    EXPECT_EQ(GetLength3({0, 0}, {1, 1}), 1.414);
    EXPECT_EQ(GetLength3({0, 0}, {0.0005, 0}), 0.001); // a 5 goes up
    EXPECT_DOUBLE_EQ(RadToDeg(Pi), 180);
}

TEST(SectionMeasure, DrawRangeWidensToWholeGridSteps)
{
    struct Case {
        double x1, x2, step, r1, r2;
    };
    const Case cases[] = {
        {3.0, 97.0, 10, 0, 100},
        {3.0, 100.04, 10, 0, 100},
        {3.0, 100.06, 10, 0, 110},
        {97.0, 3.0, 10, 100, 0},  // the bounds stay in their places
        {-3.0, 5.0, 10, -10, 10},
        {55, 55, 10, 60, 50},     // equal: the first counts as the larger
        {3.0, 97.0, 0, 3.0, 97.0}, // no grid step: left alone
        {3.0, 97.0, -5, 3.0, 97.0},
    };
    for (const Case& c : cases) {
        typDRAWRANGE r;
        r.XMin = c.x1;
        r.XMax = c.x2;
        r.GridStepX = c.step;
        r.YMin = 1;
        r.YMax = 19;
        r.GridStepY = 5;
        RoundDrawRange(r);
        EXPECT_DOUBLE_EQ(r.XMin, c.r1) << c.x1 << ".." << c.x2 << " / " << c.step;
        EXPECT_DOUBLE_EQ(r.XMax, c.r2) << c.x1 << ".." << c.x2 << " / " << c.step;
        EXPECT_DOUBLE_EQ(r.YMin, 0);
        EXPECT_DOUBLE_EQ(r.YMax, 20);
    }
}

} // namespace

} // namespace tervan
