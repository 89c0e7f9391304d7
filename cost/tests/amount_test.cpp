// Cost lines: the amount and days of one line, the numbering of the lines
// that the estimator base appends, sibling totals, stage totals and the
// searches the estimators and the summary windows use.

#include "cost/engine/devobase.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace qost {

using namespace qost;

namespace {

// Short names for the two "no value" markers, which keep the long argument lists below readable.
constexpr float U = kSglUnset;
constexpr int32_t L = kLngUnset;

// Sets the four inputs of KeisanKingaku and leaves the other fields at their initial values; the
// day rate is unset unless given.
clsAmount line(float q, int32_t t, int32_t k, float day = U)
{
    clsAmount a;
    a.sglSuryo = q;
    a.lngTanka = t;
    a.lngKingaku = k;
    a.sglDay = day;
    return a;
}

TEST(Amount, KeisanKingakuAmounts)
{
    // 2.5 x 1 = 2.5 is rounded half up to 3 and replaces the 77 given before.
    clsAmount a = line(2.5f, 1, 77);
    a.KeisanKingaku();
    EXPECT_EQ(a.lngKingaku, 3);
    EXPECT_EQ(a.sglConstruct, U); // no day rate: the days stay as given

    // The two missing inputs act differently. An unset quantity wipes the amount, while an unset
    // unit price, as in the next case, keeps the given 5000. Total lines rely on the second rule,
    // as they carry an amount without a price.
    clsAmount b = line(U, 1000, 5000);
    b.KeisanKingaku();
    EXPECT_EQ(b.lngKingaku, L);

    clsAmount c = line(2.0f, L, 5000);
    c.KeisanKingaku();
    EXPECT_EQ(c.lngKingaku, 5000);
}

TEST(Amount, KeisanKingakuDaysByLevel)
{
    // 12 x 0.0125 = 0.15 days. With item and class code 0 this is a general line, kept to 0.1: 0.2
    // days, and 0.2 x 1.5 = 0.3 calendar days.
    clsAmount general = line(12.0f, 100, L, 0.0125f);
    general.intClassCode = 0;
    general.intItemCode = 0;
    general.sglExchangeRate = 1.5f;
    general.KeisanKingaku();
    EXPECT_EQ(general.sglConstruct, 0.2f);
    EXPECT_EQ(general.sglCalendar, 0.3f);

    // The copy brings the days 0.2 and 0.3 along, so this also shows that they are worked out
    // anew. An item line is kept to 0.001: 0.15 and 0.225.
    clsAmount item = general;
    item.intItemCode = 1;
    item.sglDay = 0.0125f;
    item.KeisanKingaku();
    EXPECT_EQ(item.sglConstruct, 0.15f);
    EXPECT_EQ(item.sglCalendar, 0.225f);

    // kDayNone is a marker and not a rate: it is handed on to both day fields instead of being
    // multiplied by 5.
    clsAmount none = line(5.0f, 100, L, kDayNone);
    none.KeisanKingaku();
    EXPECT_EQ(none.sglConstruct, kDayNone);
    EXPECT_EQ(none.sglCalendar, kDayNone);

    // With a day rate but no quantity the old 3.0 days are cleared, whereas a missing day rate
    // leaves the days alone.
    clsAmount noQty = line(U, 100, L, 0.5f);
    noQty.sglConstruct = 3.0f;
    noQty.KeisanKingaku();
    EXPECT_EQ(noQty.sglConstruct, U);
}

// The line of a work item over all stages adds Singles of 0.001: the sum is
// kept to 0.001, as the stage quantities are.
TEST(Amount, RollUpQuantityIsKeptToTheStagesThousandths)
{
    EXPECT_EQ(RollUpQuantity(0.333f + 0.333f + 0.333f), 0.999f);
    EXPECT_EQ(RollUpQuantity(0.4f + 0.458f + 0.515f + 0.572f), 1.945f);
    EXPECT_EQ(RollUpQuantity(2469.134f), 2469.134f);
    // The marker has to come through the rounding unchanged.
    EXPECT_EQ(RollUpQuantity(U), U);
}

class BaseLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        typCOND_CHOICE choice;
        choice.WorkDay = 20;
        choice.CalendarDay = 30;
        base.SetCondChoice(choice);
        typCOND_COMM comm;
        comm.intStepNumAnc = 3;
        base.SetCondComm(comm);
        base.SetAmountColStep(0);
        // Needed by the tests that count lines: with 0 the base keeps none, see
        // WithItemZeroKeepsNoLines.
        base.WithItem = 1;
    }
    // The amount goes in unset, so the base works it out from quantity and price. Mind the order:
    // this helper takes kouhi before geo, AddAmt takes geo first.
    int32_t add(uint8_t level, const QString& name, float q, int32_t t, uint8_t zappi = 0, uint8_t kouhi = 0,
                int16_t geo = 0)
    {
        return base.AddAmt(level, zappi, name, QString(), QStringLiteral("m"), q, t, L, QString(), U, U, geo, kouhi);
    }
    clsAmountCol& col() { return *base.GetAmtCol(); }

    clsDevoBase base;
};

struct Codes {
    int16_t s, g, i, c, n, no;
};

// Lines arrive bottom-up: class lines (level 3) before their item (2), items before their general
// line (1). A class line therefore already carries the code of the item that follows it, and
// "next" after the general line opens general 2, item 1.
TEST_F(BaseLines, NumberingWithinAStage)
{
    base.curstep(1);
    add(3, QStringLiteral("a"), 1, 10);
    add(3, QStringLiteral("b"), 1, 20);
    add(2, QStringLiteral("item1"), 1, 30);
    add(3, QStringLiteral("c"), 1, 40);
    add(2, QStringLiteral("item2"), 1, 40);
    add(1, QStringLiteral("general"), 1, 70);
    add(3, QStringLiteral("next"), 1, 1);

    // The fifth value counts the direct children: 2 class lines for item1, 1 for item2, 2 items
    // for the general line. The last value runs on through the stage.
    const Codes expected[] = {{1, 1, 1, 1, 0, 1}, {1, 1, 1, 2, 0, 2}, {1, 1, 1, 0, 2, 3}, {1, 1, 2, 1, 0, 4},
                              {1, 1, 2, 0, 1, 5}, {1, 1, 0, 0, 2, 6}, {1, 2, 1, 1, 0, 7}};
    ASSERT_EQ(col().count(), 7);
    for (int k = 0; k < 7; ++k) {
        const clsAmount& a = *col().Item(k + 1);
        const Codes& e = expected[k];
        EXPECT_EQ(a.intStepCode, e.s) << k;
        EXPECT_EQ(a.intGeneralCode, e.g) << k;
        EXPECT_EQ(a.intItemCode, e.i) << k;
        EXPECT_EQ(a.intClassCode, e.c) << k;
        EXPECT_EQ(a.intItemNum, e.n) << k;
        EXPECT_EQ(a.intNo, e.no) << k;
    }
    EXPECT_EQ(col().StartIndex(1, 1), 1);
    // A group starts at its first line, here a class line, even though its general line has not
    // been added yet.
    EXPECT_EQ(col().StartIndex(1, 2), 7);
    EXPECT_EQ(col().SearchItem(1, 1, 2, 0)->strName, QStringLiteral("item2"));
    EXPECT_EQ(col().SearchItem(1, 2, 1, 1)->strName, QStringLiteral("next"));
    EXPECT_EQ(col().SearchItem(1, 1, 3, 0), nullptr);
}

TEST_F(BaseLines, RollUpLinesAfterTheStages)
{
    for (uint8_t s = 1; s <= 3; ++s) {
        base.curstep(s);
        add(1, QStringLiteral("work"), 1, 100 * s, 0, 1, -1);
    }
    // Level 0 lines belong to no stage: they get stage code 0, number -1 and the stage count 3 as
    // their item number. Their amounts are given, here 600 = 100 + 200 + 300.
    base.AddAmtGene(0, 0, QStringLiteral("work"), QString(), QString(), 3, L, 600, QString(), U, U, U, -1, 1);
    base.AddAmtGene(0, 0, QStringLiteral("misc"), QString(), QString(), 1, L, 60, QString(), U, U, U, -1, 2);
    const clsAmount& r1 = *col().Item(4);
    const clsAmount& r2 = *col().Item(5);
    EXPECT_EQ((std::array<int16_t, 5>{r1.intStepCode, r1.intGeneralCode, r1.intItemCode, r1.intClassCode,
                                      r1.intItemNum}),
              (std::array<int16_t, 5>{0, 1, 0, 0, 3}));
    EXPECT_EQ(r1.intNo, -1);
    EXPECT_EQ(r2.intGeneralCode, 2);
    EXPECT_EQ(r2.intItemNum, 3);
    EXPECT_EQ(col().StepNum(), 3);
    EXPECT_EQ(col().SearchItemDown(0, 2, 0, 0)->lngKingaku, 60);
    EXPECT_EQ(col().SearchGeneGeoItem(2, 1, -1)->lngKingaku, 200);
    EXPECT_EQ(col().SearchGeneGeoItem(2, 1, 5), nullptr);
}

TEST_F(BaseLines, TotalLineWithoutUnitLosesItsQuantity)
{
    base.curstep(1);
    add(2, QStringLiteral("labour"), 2, 500);
    // Quantity 4 and day rate 0.5 are passed without a unit, and both come out unset while the
    // amount stays.
    const int32_t amount = base.AddAmt(2, 0, QStringLiteral("      合　計"), QString(), QString(), 4, L, 1000,
                                       QString(), 0.5f, U, -1, 0);
    EXPECT_EQ(amount, 1000);
    const clsAmount& t = *col().LastItem();
    EXPECT_EQ(t.sglSuryo, U);
    EXPECT_EQ(t.sglDay, U);
    EXPECT_EQ(t.lngKingaku, 1000);
}

TEST_F(BaseLines, WithItemZeroKeepsNoLines)
{
    base.WithItem = 0;
    base.curstep(1);
    EXPECT_EQ(add(1, QStringLiteral("x"), 1, 10), L);
    EXPECT_EQ(base.AddAmtGene(0, 0, QStringLiteral("x"), QString(), QString(), 1, 1, 1, QString(), U, U, U, 0, 0), L);
    EXPECT_EQ(col().count(), 0);
    EXPECT_EQ(base.KoujiTanka(), L);
    base.WithItem = 1;
    // With lines switched on again, an empty name also keeps the line out and returns the marker.
    EXPECT_EQ(base.AddAmt(1, 0, QString(), QString(), QString(), 1, 1, L, QString(), U, U, 0, 0), L);
    EXPECT_EQ(col().count(), 0);
}

TEST_F(BaseLines, SubTotalsCountTheMiscBaseAndSkipSubtotalLines)
{
    base.curstep(1);
    add(2, QStringLiteral("a"), 1, 100, 0);
    add(2, QStringLiteral("b"), 1, 200, 1);
    add(2, QStringLiteral("      小　計"), 1, 300, 1);
    add(2, QStringLiteral("c"), 1, 400, 0);
    AmountPtr last;
    // Argument 1 adds just the lines flagged 1, argument 0 the others too: 100 + 200 + 400 = 700.
    // The subtotal line of 300 is left out of both. The pointer is reset between calls so that the
    // search starts at the last line again.
    EXPECT_EQ(base.GetSubTotal(1, last), 200);
    EXPECT_EQ(last, col().LastItem()); // the last line was written back
    last.reset();
    EXPECT_EQ(base.GetSubTotal(0, last), 700);

    // One sibling without an amount makes the whole sum unset, not smaller.
    add(2, QStringLiteral("undefined"), U, 100);
    last.reset();
    EXPECT_EQ(base.GetSubTotal(0, last), L);
}

TEST_F(BaseLines, StageDayTotalsRoundAfterEveryStage)
{
    for (uint8_t s = 1; s <= 2; ++s) {
        base.curstep(s);
        base.AddAmtGene(1, 0, QStringLiteral("g"), QString(), QString(), 1, L, 100, QString(), U, 1.5f, 2.25f, 0, 1);
    }
    // Working days: 1.5 -> 2, then 3.5 -> 4. Rounding the plain sum once would give 3.
    EXPECT_EQ(col().StepConstructDayTotal(), 4.0f);
    EXPECT_EQ(col().StepConstructCalenderTotal(), 4.0f); // 2.25 -> 2, 4.25 -> 4
    EXPECT_EQ(col().StepTotal(), 200);
    AmountPtr last;
    EXPECT_EQ(col().SubConstructDayTotal(0, last), 1.5f); // the siblings of stage 2's general line

    clsAmountCol empty;
    EXPECT_EQ(empty.StepTotal(), L);
    EXPECT_EQ(empty.StepConstructDayTotal(), U);
}

TEST_F(BaseLines, GeneralKindsAreCounted)
{
    base.curstep(1);
    // The fourth and ninth general lines get kind 2, the other seven kind 5, so the second line of
    // kind 2 is general 9.
    for (int g = 0; g < 9; ++g)
        add(1, QStringLiteral("g"), 1, 10, 0, g == 3 || g == 8 ? 2 : 5);
    EXPECT_EQ(col().GeneCount(1), 9);
    EXPECT_EQ(col().GeneKindCount(1, 5), 7);
    EXPECT_EQ(col().GeneKindCount(1, 2), 2);
    EXPECT_EQ(col().GeneKindCount(1, 9), 0);
    EXPECT_EQ(col().SearchItemGeneKind(1, 2, 2)->intGeneralCode, 9);
}

TEST_F(BaseLines, KoujiTankaAndCommCounts)
{
    base.curstep(1);
    add(1, QStringLiteral("g"), 4, 250);
    // The line's amount is 1000 for 4 units; the result is the price of one unit.
    EXPECT_EQ(base.KoujiTanka(), 250);

    typCOND_COMM comm;
    comm.intStepNumFrame = -5;
    comm.intStepNo = -2;
    // The record is corrected in place, so the caller's own copy shows -5 and -2 raised to -1.
    base.SetCondComm(comm);
    EXPECT_EQ(comm.intStepNumFrame, -1);
    EXPECT_EQ(comm.intStepNo, -1);
}

TEST(AmountCol, PositionsOutsideTheListRaise)
{
    clsAmountCol col;
    auto a = std::make_shared<clsAmount>();
    EXPECT_THROW(col.Add(a, 0), vb::VbError);
    // Position -1 appends, 1 inserts before the first line, 0 raises. After both calls b stands
    // before a, and position 3 is past the end.
    col.Add(a, -1);
    auto b = std::make_shared<clsAmount>();
    col.Add(b, 1);
    EXPECT_EQ(col.Item(1), b);
    EXPECT_THROW(col.Item(3), vb::VbError);
    EXPECT_THROW(col.Remove(0), vb::VbError);
    EXPECT_EQ(col.LastItem(), a);
}

} // namespace

} // namespace qost
