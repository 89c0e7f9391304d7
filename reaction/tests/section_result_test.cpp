// Limit-state result classes: defaults, the derived bar members, the
// one-sided comparison of stored against derived values, deep list copies.

#include <gtest/gtest.h>

#include <functional>

#include "common/vb/vberror.h"
#include "reaction/section/resseinou.h"
#include "section_fixture.h"
#include "testsupport/vberrorof.h"

namespace kovo {

using testsupport::errorOf;

namespace {

TEST(SectionResult, NewObjectsCompareEqualAndMarkersDiffer)
{
    EXPECT_FALSE(CResMoment{}.CheckModify(CResMoment{}));
    EXPECT_FALSE(CResSeinouList{}.CheckModify(CResSeinouList{}));
    EXPECT_FALSE(CResSeinou{}.CheckModify(CResSeinou{}));
    CResMoment a, b;
    // Zero is a real result, while a new Mu holds the unset marker, so the two must not compare
    // equal.
    b.Mu = 0;
    EXPECT_TRUE(a.CheckModify(b));
    CResSendan s1, s2;
    s2.SyousaVdFugou = QStringLiteral("≦");
    EXPECT_TRUE(s1.CheckModify(s2));
    CResSeinou r1, r2;
    r2.Vd_SendanHibi = 1; // a force alone makes the results differ
    EXPECT_TRUE(r1.CheckModify(r2));
}

TEST(SectionResult, TekkinInfDerivesNameDiameterAndArea)
{
    sectiontest::BarTableScope bars;
    bars.table.row(2).Area = 1.5;
    CResTekkinInf t;
    EXPECT_EQ(t.TekkinAs(), 0.0f); // n unset: no table read
    EXPECT_EQ(errorOf([&] { t.Yobikei(); }), 9);
    EXPECT_EQ(errorOf([&] { t.Phai(); }), 9);

    t.YobikeiIndex = 2;
    t.n = 0;
    EXPECT_EQ(t.TekkinAs(), 0.0f);
    // The table area is in cm2 and the result in mm2: 4 x 1.5 x 100 = 600.
    t.n = 4;
    EXPECT_EQ(t.TekkinAs(), 600.0f);
    EXPECT_EQ(t.Yobikei(), QStringLiteral("D13"));
    // A stored diameter does not replace the derived one: with a valid YobikeiIndex, Phai still
    // answers 12.7 from row 2 of the table.
    t.setPhai(5.0f);
    EXPECT_FLOAT_EQ(t.Phai(), 12.7f);

    bars.table.row(4).Area = 2.865;
    t.YobikeiIndex = 4;
    t.n = 3; // 859.5 mm2 at one decimal
    EXPECT_FLOAT_EQ(t.TekkinAs(), 859.5f);
}

TEST(SectionResult, TekkinInfFilledByTheCheckDiffersFromItsCopyOneWay)
{
    sectiontest::BarTableScope bars;
    CResTekkinInf filled;
    filled.YobikeiIndex = 3;
    filled.n = 4;
    CResTekkinInf copy;
    // Copy reads the source through its deriving getters and stores the results. The copy thus
    // holds real values where the source still holds markers, which makes the comparison depend on
    // its direction.
    copy.Copy(filled);
    EXPECT_TRUE(filled.CheckModify(copy));  // stored markers against derived values
    EXPECT_FALSE(copy.CheckModify(filled)); // stored copies against derived values

    CResTekkinInf unsetRow;
    unsetRow.Zaishitu = QStringLiteral("SD345");
    CResTekkinInf target;
    // Copy is not all or nothing. With YobikeiIndex unset the table lookup raises error 9 halfway,
    // and members assigned before that keep their new values.
    EXPECT_EQ(errorOf([&] { target.Copy(unsetRow); }), 9);
    EXPECT_EQ(target.Zaishitu, QStringLiteral("SD345")); // assigned before the failure
}

TEST(SectionResult, ListCopyItemSetAndShared)
{
    sectiontest::BarTableScope bars;
    CResSeinouList src;
    for (int16_t i = 1; i <= 3; ++i) {
        auto it = src.AddNew();
        // Each item needs a valid bar index, because copying an item looks its bar up in the table
        // and would raise error 9 otherwise.
        it->ResTekkinInf->YobikeiIndex = i;
        it->ResMoment->Mu = i;
    }
    CResSeinouList dst;
    // The target starts longer than the source, so Copy has to drop the two surplus items as well
    // as overwrite the rest.
    for (int i = 0; i < 5; ++i)
        dst.AddNew();
    dst.Copy(src);
    ASSERT_EQ(dst.Count(), 3);
    dst.item(2)->ResMoment->Mu = 99;
    EXPECT_EQ(src.item(2)->ResMoment->Mu, 2.0f);

    auto clone = src.GetClone();
    EXPECT_EQ(clone->Count(), 3);
    EXPECT_NE(clone->item(1), src.item(1));

    auto replacement = std::make_shared<CResSeinouItem>();
    auto third = src.item(3);
    src.setItem(2, replacement);
    EXPECT_EQ(src.Count(), 3);
    EXPECT_EQ(src.item(2), replacement);
    EXPECT_EQ(src.item(3), third);
    EXPECT_EQ(errorOf([&] { src.item(0); }), 9);

    CResSeinouList shared;
    auto one = std::make_shared<CResSeinouItem>();
    shared.Add(one);
    // The list accepts the same object twice and holds it by pointer, so a change made through
    // position 1 is seen at position 2.
    shared.Add(one);
    shared.item(1)->IsSougouHantei = true;
    EXPECT_TRUE(shared.item(2)->IsSougouHantei);
    CResSeinouList empty;
    empty.Clear();
    EXPECT_EQ(empty.Count(), 0);
}
} // namespace

} // namespace kovo
