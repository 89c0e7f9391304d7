// The cost arithmetic: roundings at the units the estimators use, money and
// days with their markers, Single products, texts of the grids, names and
// classes, and the defaults and conversions of the choice record.

#include "cost/engine/basdorered.h"
#include "cost/engine/basmath.h"
#include "cost/records/condchoice.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace qost {

using namespace qost;
using namespace qost::basMath;

namespace {

// The "no value" markers of Singles and Longs. They compare equal to themselves, so EXPECT_EQ can
// check for them.
constexpr float kU = kSglUnset;
constexpr int32_t kL = kLngUnset;

// Mode 0 rounds half up, mode 2 cuts off: 1.29 at 0.1 gives 1.2 with mode 2.
struct RoundCase {
    float value;
    float unit;
    uint8_t mode;
    float expected;
};

TEST(BasMath, RoundUnitTable)
{
    const RoundCase cases[] = {
        {1.25f, 0.1f, 0, 1.3f},
        {1.29f, 0.1f, 2, 1.2f},
        {0.0014999f, 0.001f, 0, 0.002f}, // cleaned to 1.5 thousandths before the half-up step
        {0.0014f, 0.001f, 0, 0.001f},
        {2.5f, 1.0f, 0, 3.0f},
        {2.4f, 1.0f, 0, 2.0f},
        {-2.5f, 1.0f, 0, -2.0f},         // half up is towards plus infinity
        {3.3333f, 0.01f, 0, 3.33f},
        {0.15f, 0.1f, 0, 0.2f},
        {0.225f, 0.001f, 0, 0.225f},
        {kU, 0.1f, 0, kU},
        {kU, 1.0f, 2, kU},
    };
    // The comparison is exact, so a result one Single step away from the literal fails. The
    // rounding has to end on the Single nearest to the decimal value.
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundUnit(c.mode, c.value, c.unit), c.expected) << c.value << " at " << c.unit;
    EXPECT_EQ(RoundAtUnit(1.25f, 0.1f), 1.3f);
    EXPECT_EQ(RoundDownAtUnit(1.29f, 0.1f), 1.2f);
}

TEST(BasMath, RoundUpDigitsGoesTowardsPlusInfinity)
{
    // For these numbers below 10 a digit count of 2 keeps one decimal and 1 keeps none. Up means
    // towards plus infinity, so -1.29 becomes -1.2, and a value that already fits, such as 2.0, is
    // not raised.
    EXPECT_DOUBLE_EQ(RoundUpDigits(1.21, 2), 1.3);
    EXPECT_DOUBLE_EQ(RoundUpDigits(-1.29, 2), -1.2);
    EXPECT_DOUBLE_EQ(RoundUpDigits(2.0001, 1), 3.0);
    EXPECT_DOUBLE_EQ(RoundUpDigits(2.0, 1), 2.0);
}

TEST(BasMath, MoneyTable)
{
    // The limit is tested on the exact product, before it becomes a Single. That is why
    // 999,999,999 passes and comes back as 1,000,000,000, while a product of 1,000,000,000 is
    // refused with the marker.
    struct Case {
        float q;
        int32_t t;
        int32_t amount;
    } cases[] = {
        {2.5f, 1, 3},
        {2.4f, 1, 2},
        {1.0f, 999999999, 1000000000}, // accepted, then the nearest Single
        {1.0f, 1000000000, kL},
        {1.5f, 666666667, kL},          // 1,000,000,000.5 in double precision
        {kU, 100, kL},
        {3.0f, kL, kL},
        {0.5f, -3, -1},                                  // -1.5 half up
        {1.0f, 16777217, 16777216},    // the product passes through a Single
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetKingaku(c.q, c.t), c.amount) << c.q << " x " << c.t;

    // Amount over quantity, 10 / 4 = 2.5. A quantity of zero or less gives the marker, so there is
    // no division by zero.
    EXPECT_EQ(GetTanka(4.0f, 10), 3);      // 2.5 half up
    EXPECT_EQ(GetTanka(0.0f, 10), kL);
    EXPECT_EQ(GetTanka(-1.0f, 10), kL);
    EXPECT_EQ(GetTanka(2.0f, kL), kL);
}

TEST(BasMath, DaysAndConversionRate)
{
    // The last argument is the rounding unit: 12 x 0.0125 = 0.15 becomes 0.2 at 0.1 and stays 0.15
    // at 0.001. These are the units KeisanKingaku shows for general and item lines.
    EXPECT_EQ(GetConstructDay(12.0f, 0.0125f, 0.1f), 0.2f);
    EXPECT_EQ(GetConstructDay(12.0f, 0.0125f, 0.001f), 0.15f);
    EXPECT_EQ(GetConstructDay(12.0f, kU, 0.1f), kU);
    EXPECT_EQ(GetCalendarDay(0.2f, 1.5f, 0.1f), 0.3f);
    EXPECT_EQ(GetCalendarDay(0.15f, 1.5f, 0.001f), 0.225f);
    EXPECT_EQ(GetCalendarDay(kU, 1.5f, 0.1f), kU);
    // A rate that was never entered gives no calendar days.
    EXPECT_EQ(GetCalendarDay(2.0f, kRateUnset, 0.1f), kU);

    // With 0 the rate is calendar days over working days, to three decimals (30 / 21 = 1.429), and
    // the given 9.0 is ignored. With 1 the given rate is returned, even when it is unset. Zero
    // working days give the marker.
    EXPECT_EQ(GetExchangeRate(0, 30, 20, 9.0f), 1.5f);
    EXPECT_EQ(GetExchangeRate(0, 30, 21, 9.0f), 1.429f);
    EXPECT_EQ(GetExchangeRate(1, 30, 20, kRateUnset), kRateUnset);
    EXPECT_EQ(GetExchangeRate(0, 30, 0, 1.0f), kU);
}

TEST(BasMath, ProductsCarryTheMarker)
{
    EXPECT_EQ(Multiply2(1.5f, 2.0f), 3.0f);
    EXPECT_EQ(Multiply2(kU, 2.0f), kU);
    EXPECT_EQ(Multiply3(1.0f, 2.0f, kU), kU);
    EXPECT_EQ(Multiply2By4(0.5f, 0.5f), 1.0f);
    // A negative product counts as no value here, unlike in Multiply2By4 or GetKingaku, which have
    // no such case in these tests.
    EXPECT_EQ(MultiplyPositive(-0.1f, 2.0f), kU);
    // Four sides and the top, no bottom: 2 x (1 + 2) x 3 + 1 x 2 = 20.
    EXPECT_EQ(GetSideAndTopArea(1.0f, 2.0f, 3.0f), 20.0f);
    EXPECT_EQ(GetSideAndTopArea(1.0f, kU, 3.0f), kU);
    // Pi / 4 x 0.1 x 0.1 x 2 x 10. Pi makes the last digits uncertain, hence the comparison with a
    // tolerance.
    EXPECT_FLOAT_EQ(GetCylinderVolume(0.1f, 2.0f, 10.0f), 0.1570796f);
    EXPECT_EQ(GetCylinderVolume(0.1f, -1.0f, 10.0f), kU);
    EXPECT_EQ(Reciprocal(kU), kU);
    EXPECT_EQ(Reciprocal(4.0f), 0.25f);
    // Zero raises an error, while the unset marker above is simply handed on.
    EXPECT_THROW(Reciprocal(0.0f), vb::VbError);
    // -1 with mode 1 and the marker with mode 2 come back undivided; 1500 mm become 1.5 m.
    EXPECT_EQ(MmToM(-1.0f, 1), -1.0f);
    EXPECT_EQ(MmToM(kU, 2), kU);
    EXPECT_EQ(MmToM(1500.0f, 2), 1.5f);

    // Unset elements are skipped: 1.1 + 2.2 = 3.3. An upper index past the end gives 0 instead of
    // a partial sum. The optional last argument is the lower bound, so 1 to 3 with bound 1 covers
    // the same three elements.
    const std::array<float, 3> values{1.1f, kU, 2.2f};
    EXPECT_EQ(SumSglArray(values, 0, 2), 3.3f);
    EXPECT_EQ(SumSglArray(values, 0, 3), 0.0f);
    EXPECT_EQ(SumSglArray(values, 1, 3, 1), 3.3f);
}

TEST(BasMath, GridTexts)
{
    // An empty cell and the marker stand for each other in both directions, but text that is no
    // number raises an error and is not taken as empty.
    EXPECT_EQ(TextToSgl(QString()), kU);
    EXPECT_EQ(TextToSgl(QStringLiteral("2.5")), 2.5f);
    EXPECT_THROW(TextToSgl(QStringLiteral("abc")), vb::VbError);
    EXPECT_EQ(TextToLng(QString()), kL);
    // 2.5 gives 2 here, not the 3 of the half-up money rounding.
    EXPECT_EQ(TextToLng(QStringLiteral("2.5")), 2);
    EXPECT_EQ(SglToText(kU), QString());
    EXPECT_EQ(LngToText(kL), QString());
    EXPECT_EQ(LngToText(-12), QStringLiteral("-12"));
    // The text must carry enough digits to read back as the same Single, also for values without a
    // short decimal form such as 1/3.
    for (float v : {0.1f, 1.0f / 3.0f, 123456.7f, 1e-5f, -2.5f})
        EXPECT_EQ(TextToSgl(SglToText(v)), v) << v;
}

TEST(BasMath, NamesCountsAndClasses)
{
    // Index 0 has a name of its own for the soil, while for the drill diameter it is empty. An
    // index past the end gives an empty name and no error.
    EXPECT_EQ(GetGeoName(0), QStringLiteral("未設定"));
    EXPECT_EQ(GetGeoName(10), QStringLiteral("硬岩"));
    EXPECT_EQ(GetGeoName(11), QString());
    EXPECT_EQ(GetDigFaiName(0), QString());
    EXPECT_EQ(GetDigFaiName(6), QStringLiteral("φ999"));

    // The counts agree with the table MakeItemTable builds, its five shared rows included: 9 + 5 =
    // 14 for kind 18 and 3 + 5 = 8 for kind 27. A row added there has to be counted here as well.
    const std::pair<int, int> items[] = {{0, 0}, {1, 9}, {5, 12}, {15, 5}, {18, 14}, {27, 8}, {28, 4}, {29, 0}};
    for (const auto& [kind, n] : items)
        EXPECT_EQ(GetDevoItemCount(static_cast<uint8_t>(kind)), n) << kind;

    EXPECT_EQ(GetPlateSizeClass(0.15f, 0.15f), 1);
    EXPECT_EQ(GetPlateSizeClass(0.25f, 0.25f), 3);
    // Class 0 means no class: a plate that is too large, or one with a zero or unset side.
    EXPECT_EQ(GetPlateSizeClass(0.6f, 0.61f), 0);
    EXPECT_EQ(GetPlateSizeClass(0.0f, 0.3f), 0);
    EXPECT_EQ(GetPlateSizeClass(kU, 0.3f), 0);
}

TEST(BasDorEred, FrameNames)
{
    // The blank at the end is part of the name.
    EXPECT_EQ(basDorEred::GetFrameKindName(12), QStringLiteral("PCフレーム "));
    EXPECT_EQ(basDorEred::GetFrameKindName(7), QStringLiteral("現場打ちコンクリート枠"));
    EXPECT_EQ(basDorEred::GetFrameKindName(28), QString());
    EXPECT_EQ(basDorEred::GetFrameTypeName(7, 13), QStringLiteral("セミスクエア(軽量コンクリート)"));
    EXPECT_EQ(basDorEred::GetFrameTypeName(8, 5), QString());
    EXPECT_EQ(basDorEred::GetFrameTypeName(17, 2), QStringLiteral("クロス(組立型)"));
    EXPECT_EQ(basDorEred::GetFrameTypeIndex(6, 9), 3);
    // 0 is the answer for a type that the kind does not have, so valid indexes start at 1.
    EXPECT_EQ(basDorEred::GetFrameTypeIndex(6, 10), 0);
    EXPECT_EQ(basDorEred::GetFrameShapeClass(11, 1), 3);
    EXPECT_EQ(basDorEred::GetFrameShapeClass(13, 3), 2);
    EXPECT_EQ(basDorEred::GetFrameShapeClass(14, 1), 0);
}

TEST(CondChoice, DefaultsAndDdeDefaults)
{
    typCOND_CHOICE c;
    FillDefaultCondChoice(c, false);
    EXPECT_EQ(c.bytDigTypeANC, 1);
    EXPECT_EQ(c.strFileNameB, QStringLiteral("Bugakari.b130"));
    EXPECT_EQ(c.strFileNameT, QStringLiteral("Tanka.t131"));
    EXPECT_EQ(c.LiftoffHonsu, kCountUnset);
    EXPECT_EQ(c.LiftoffRitu, kDblUnset);
    EXPECT_EQ(c.FixRitu, 100.0);
    EXPECT_EQ(c.LiftoffZairyoumei, QStringLiteral("緊張用治具"));
    EXPECT_EQ(c.ExchangeRate, kRateUnset);
    EXPECT_EQ(c.AshibaHaba, 4.5);
    EXPECT_TRUE(c.IsIsetu && c.IsAshiba && c.IsDayConstruct);

    typCOND_CHOICE d;
    FillDefaultCondChoice(d, true);
    EXPECT_FALSE(d.IsIsetu || d.IsAshiba || d.IsDayConstruct || d.IsIjikanri);
    // Setting three flags back makes both records equal, so IsIjikanri is off in the ordinary
    // defaults too.
    d.IsIsetu = d.IsAshiba = d.IsDayConstruct = true;
    EXPECT_EQ(d, c);
}

TEST(CondChoice, OldLayoutsKeepTheFileNamesInTheirPlaces)
{
    // The old layout has the price file name before the labour-rate one; swapping them would go
    // unnoticed by the compiler, as both are strings. The 0 for the drill type shows that an old
    // value wins over the default 1.
    typOLD_COND_CHOICE old{1, 0, QStringLiteral("A.t131"), QStringLiteral("B.b130")};
    const typCOND_CHOICE c = ConvertCondChoice(old);
    EXPECT_EQ(c.strFileNameT, QStringLiteral("A.t131"));
    EXPECT_EQ(c.strFileNameB, QStringLiteral("B.b130"));
    EXPECT_EQ(c.bytMethodANC, 1);
    EXPECT_EQ(c.bytDigTypeANC, 0);
    EXPECT_EQ(c.bytAssembleType, 1); // default

    // Fields the old record has are copied over the defaults, and those it lacks keep them.
    typOLD_COND_CHOICE_V1300 v1300;
    v1300.strFileNameB = QStringLiteral("X.b130");
    v1300.WorkDay = 22;
    v1300.ExchangeRate = 1.4f;
    const typCOND_CHOICE n = ConvertCondChoice(v1300);
    EXPECT_EQ(n.strFileNameB, QStringLiteral("X.b130"));
    EXPECT_EQ(n.WorkDay, 22);
    EXPECT_EQ(n.ExchangeRate, 1.4f);
    EXPECT_TRUE(n.IsIsetu); // not in the old layout: default
    EXPECT_EQ(n.AshibaHaba, 4.5);
}

TEST(DevoResult, InitialValuesLeaveTheArrays)
{
    typDEVO_RESULT r;
    // InitDevoResult resets the single values but not the arrays, so a caller that wants an array
    // empty has to clear it itself.
    r.lngSumAncStep = {0, 5, 6};
    r.bytDevoKind = 3;
    InitDevoResult(r);
    EXPECT_EQ(r.bytDevoKind, 0);
    EXPECT_EQ(r.sglFreeL, kU);
    EXPECT_EQ(r.lngSumIjikanri, kL);
    EXPECT_EQ(r.lngSumAncStep, (std::vector<int32_t>{0, 5, 6}));
}

} // namespace

} // namespace qost
