// Rules of the method detail settings that decide results: KUSABI friction
// strength, RSI increased skin friction, SSL-M/P safety factors and k0, and
// the plate kind of a calculation type.

#include "anchor/calc/detailrules.h"
#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

using namespace lumo;

TEST(CalcDetailRules, KusabiFrictionStrength)
{
    struct Case {
        uint8_t kType;
        float k;
        float tau;
        float expected;
    };
    const Case cases[] = {
        {0, vb::UnsetSingle, 0.5f, 1.72f}, // qu 5.0, k 917.10, k r 343.9
        {1, 300.0f, 0.5f, 0.56f},          // k r 112.5, 0.5625
        {0, vb::UnsetSingle, 0.0f, 0.0f},
        {1, 300.0f, -0.1f, 0.0f},
        {0, vb::UnsetSingle, 0.004f, 0.0f}, // qu rounds to 0: no logarithm
        {1, vb::UnsetSingle, 0.5f, 0.0f},   // test value chosen, none entered
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(basCal::KusabiFrictionStrength(c.kType, c.k, c.tau), c.expected) << c.tau << " " << c.k;
    EXPECT_FLOAT_EQ(basCal::KusabiK(0, vb::UnsetSingle, 5.0f), 917.10f);
    EXPECT_FLOAT_EQ(basCal::KusabiKs(917.10f), 343.9f);
}

TEST(CalcDetailRules, RsiIncreasedSkinFriction)
{
    EXPECT_FLOAT_EQ(basCal::RsiIncreasedTau(0.4f, 1.5f), 0.60f);
    EXPECT_FLOAT_EQ(basCal::RsiIncreasedTau(0.0f, 1.5f), 0.0f);
    EXPECT_FLOAT_EQ(basCal::RsiIncreasedTau(0.35f, 1.3f), 0.46f); // 0.455 rounds away from zero
}

TEST(CalcDetailRules, SslSafetyFactorsAndK0)
{
    struct Case {
        int16_t kind, test, ultimate, soil;
        float failure, blocking;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1.5f, 1.5f}, // SSL-M without a test
        {1, 0, 0, 0, 2.5f, 3.0f}, // SSL-P without a test, clayey
        {1, 0, 0, 1, 2.5f, 1.5f}, // weathered rock
        {0, 1, 0, 0, 2.5f, 1.5f}, // test reached the ultimate force
        {1, 1, 1, 0, 1.5f, 3.0f}, // test did not
    };
    for (const Case& c : cases) {
        const auto f = basCal::SslPMSafetyFactors(c.kind, c.test, c.ultimate, c.soil);
        EXPECT_FLOAT_EQ(f[0], c.failure);
        EXPECT_FLOAT_EQ(f[1], c.blocking);
    }
    EXPECT_FLOAT_EQ(basCal::SslK0(0.25f), 0.333f);
    EXPECT_FLOAT_EQ(basCal::SslK0(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(basCal::SslK0(1.0f), 0.0f);
}

TEST(CalcDetailRules, PlateKindOfTheCalculationType)
{
    const int16_t expected[24] = {0, 1, 1, 2, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 1, 0, 3};
    for (int16_t t = 0; t < 24; ++t)
        EXPECT_EQ(basCal::GetPlateKind(t), expected[t]) << t;
}
