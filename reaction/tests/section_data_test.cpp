// Section data classes, limit-state coefficients and back-fill settings:
// defaults, validity checks, deep copies, exact comparison and list rules.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/vb/vberror.h"
#include "reaction/section/datacontener.h"
#include "reaction/section/resseinou.h"
#include "testsupport/vberrorof.h"

namespace kovo {

using testsupport::errorOf;

namespace {

// A selected section with every value the checks demand.
std::shared_ptr<CDataDanmen> completeSection()
{
    // b, HaitiLen and ShinKaburi stay unset, so the section passes for a value type other than 1
    // and tests add just what their case demands. The stirrups are switched off so that their
    // missing values do not count.
    auto s = std::make_shared<CDataDanmen>();
    s->IsSelect = true;
    s->h = 500;
    s->d = 420;
    s->TekkinRange->IndexMin = 2;
    s->TekkinRange->IndexMax = 4;
    s->StirrupRange->IsSelect = false;
    return s;
}

TEST(SectionData, DanmenCheckItemDataByValueTypeAndPlacementInput)
{
    CDataDanmen fresh;
    EXPECT_TRUE(fresh.CheckItemData(0)); // unselected passes with every size unset
    fresh.IsSelect = true;
    EXPECT_FALSE(fresh.CheckItemData(0));

    // The three flags say which of the optional sizes are filled in; a flag left false keeps that
    // size at its unset marker.
    struct Case { int16_t valueType, haitiLenType; bool haitiLen, shinKaburi, width; bool ok; };
    const Case cases[] = {
        {0, 0, false, false, false, true},   // type other than 1: b and placement not demanded
        {1, 0, false, true, true, false},    // entered length demanded
        {1, 0, true, false, true, true},
        {1, 1, true, false, true, false},    // centre cover demanded
        {1, 1, false, true, true, true},
        {1, -1, false, false, true, true},   // neither demanded
        {1, -1, false, false, false, false}, // b demanded
    };
    // Third case traced: value type 1 demands b, which is 500, and placement type 0 demands
    // HaitiLen, which is 400. ShinKaburi is unset but not asked for, so the check passes. With
    // placement type 1 the same section fails.
    for (const Case& c : cases) {
        auto s = completeSection();
        s->CheckValueType = c.valueType;
        if (c.haitiLen) s->HaitiLen = 400;
        if (c.shinKaburi) s->ShinKaburi = 50;
        if (c.width) s->b = 500;
        EXPECT_EQ(s->CheckItemData(c.haitiLenType), c.ok)
            << c.valueType << " " << c.haitiLenType << " " << c.haitiLen << c.shinKaburi << c.width;
    }
    auto noDepth = completeSection();
    // d is demanded whatever the value type, so removing it alone is enough to fail.
    noDepth->d = section::UnsetLong;
    EXPECT_FALSE(noDepth->CheckItemData(0));
}

TEST(SectionData, RangeAndCommonChecks)
{
    CDataTekkinRange r;
    EXPECT_FALSE(r.CheckItemData());
    r.IndexMin = 5;
    r.IndexMax = 3; // order not tested
    EXPECT_TRUE(r.CheckItemData());

    CDataStirrupRange st;
    // Stirrups are selected by default, so a new range fails until its values are entered, while a
    // deselected one passes with all of them missing.
    EXPECT_TRUE(st.IsSelect);
    EXPECT_FALSE(st.CheckItemData());
    st.IsSelect = false;
    EXPECT_TRUE(st.CheckItemData());
    st.IsSelect = true;
    st.IndexTekkin = 1;
    st.num = 2;
    st.MinLen = 200;
    // Equal limits are allowed; only a minimum above the maximum fails, as 201 against 200 does
    // below.
    st.MaxLen = 200;
    EXPECT_TRUE(st.CheckItemData());
    st.MinLen = 201;
    EXPECT_FALSE(st.CheckItemData());

    CDataDanmenCommon c;
    EXPECT_FALSE(c.CheckItemData());
    c.StirrupMarume = 25;
    c.SuiheiAki = 25;
    c.MinKaburi = 0; // 0 is a value, only the marker is missing
    EXPECT_TRUE(c.CheckItemData());
}

TEST(SectionData, ListCheckHandsValueTypeToSectionsUpToFirstFailure)
{
    CDataDanmenList list;
    // A list without sections has nothing to fail.
    EXPECT_TRUE(list.CheckItemData(0));
    list.CheckValueType = 1;
    auto first = completeSection();
    first->b = 500;
    first->HaitiLen = 400;
    auto failing = completeSection(); // lacks b
    auto third = completeSection();
    // 7 is a mark: it would be overwritten with 1 if the loop went on past the failing second
    // section.
    third->CheckValueType = 7;
    list.Add(first);
    list.Add(failing);
    list.Add(third);
    EXPECT_FALSE(list.CheckItemData(0));
    EXPECT_EQ(first->CheckValueType, 1);
    EXPECT_EQ(failing->CheckValueType, 1);
    EXPECT_EQ(third->CheckValueType, 7);

    CDataGenbaFrame frame;
    // This section has b and HaitiLen, so it passes with placement type 0 whichever value type the
    // frame's list hands to it. The result then depends on the common settings alone.
    frame.DanmenList->Add(first);
    EXPECT_FALSE(frame.CheckItemData(0)); // common settings unset
    frame.DanmenCommon->StirrupMarume = 25;
    frame.DanmenCommon->SuiheiAki = 25;
    frame.DanmenCommon->MinKaburi = 40;
    EXPECT_TRUE(frame.CheckItemData(0));
}

TEST(SectionData, CheckModifyIsExactAndCopyIsDeep)
{
    CDataDanmen a, b;
    EXPECT_FALSE(a.CheckModify(b));
    // The nearest float to the unset marker, one step towards zero. A comparison with any
    // tolerance would miss it.
    b.HaitiLen = std::nextafter(vb::UnsetSingle, 0.0f);
    EXPECT_TRUE(a.CheckModify(b));
    b.HaitiLen = a.HaitiLen;
    b.CheckValueType = 1; // not compared
    EXPECT_FALSE(a.CheckModify(b));
    // A change inside a held object counts as a change of the section.
    b.StirrupRange->MaxLen = 300;
    EXPECT_TRUE(a.CheckModify(b));

    a.Copy(b);
    EXPECT_FALSE(a.CheckModify(b));
    // The copy takes CheckValueType along although the comparison ignores it.
    EXPECT_EQ(a.CheckValueType, 1);
    // The held objects stay separate after the copy, so editing a's stirrups must leave b's at
    // 300.
    EXPECT_NE(a.StirrupRange, b.StirrupRange);
    a.StirrupRange->MaxLen = 100;
    EXPECT_EQ(b.StirrupRange->MaxLen, 300);

    CDataSeinouKeisuu s1, s2;
    EXPECT_FALSE(s1.CheckModify(s2));
    // The bar names differ only in case, and that counts as a change.
    s1.Tekkin = QStringLiteral("sd345");
    s2.Tekkin = QStringLiteral("SD345");
    EXPECT_TRUE(s1.CheckModify(s2));
    s2.GammaKeisuu->setGammab(5, 1.0f);
    s1.Copy(s2);
    EXPECT_FALSE(s1.CheckModify(s2));
    s1.GammaKeisuu->setGammab(5, 1.3f);
    EXPECT_EQ(s2.GammaKeisuu->Gammab(5), 1.0f);
    EXPECT_TRUE(s1.CheckModify(s2));
}

TEST(SectionData, ListsCopyCloneAndItemSet)
{
    CDataDanmenList src;
    for (int i = 0; i < 3; ++i)
        src.AddNew()->h = 100 * (i + 1);
    CDataDanmenList dst;
    // The target starts longer than the source, so the copy must also drop the surplus: 5 items
    // become 3.
    for (int i = 0; i < 5; ++i)
        dst.AddNew();
    // Holding the old item keeps it alive, so a new object cannot get the same address and the
    // comparison of pointers below is reliable.
    auto oldFirst = dst.item(1);
    dst.Copy(src);
    ASSERT_EQ(dst.Count(), 3);
    EXPECT_FALSE(dst.CheckModify(src));
    for (int16_t i = 1; i <= 3; ++i)
        EXPECT_NE(dst.item(i), src.item(i));
    EXPECT_NE(dst.item(1), oldFirst);

    auto clone = src.GetClone();
    EXPECT_FALSE(clone->CheckModify(src));
    EXPECT_NE(clone->item(2), src.item(2));
    EXPECT_EQ(src.Count(), 3);

    auto fresh = std::make_shared<CDataDanmen>();
    // Replaces the item in its place and stores the very object passed in, not a copy. Neighbours
    // and count stay as they were.
    src.setItem(1, fresh);
    EXPECT_EQ(src.Count(), 3);
    EXPECT_EQ(src.item(1), fresh);
    EXPECT_EQ(src.item(2)->h, 200);
    // Positions run from 1 to Count, here 3. Both 4 and 0 raise error 9, subscript out of range,
    // and the failed calls leave the list unchanged.
    EXPECT_EQ(errorOf([&] { src.item(4); }), 9);
    EXPECT_EQ(errorOf([&] { src.setItem(0, fresh); }), 9);
    EXPECT_EQ(src.Count(), 3);

    src.Add(fresh); // the same object twice
    // Position 4 and position 1 hold one object, so a change made through either shows in both.
    src.item(4)->h = 7;
    EXPECT_EQ(src.item(1)->h, 7);

    CDataGenbaFrameList frames;
    frames.AddNew()->DanmenList->AddNew()->b = 300;
    auto frames2 = frames.GetClone();
    EXPECT_FALSE(frames2->CheckModify(frames));
    // The clone goes down through both levels: changing b of a section inside the cloned frame
    // must not reach the original.
    frames2->item(1)->DanmenList->item(1)->b = 301;
    EXPECT_TRUE(frames2->CheckModify(frames));
    EXPECT_EQ(frames.item(1)->DanmenList->item(1)->b, 300);
    frames.Clear();
    EXPECT_EQ(frames.Count(), 0);
}

// The lists share one implementation; each keeps what is its own.
TEST(SectionData, ListsKeepTheirOwnMembersThroughCopyAndClone)
{
    CDataDanmenList src;
    src.CheckValueType = 2;
    src.AddNew()->h = 100;
    src.AddNew()->h = 200;
    const auto clone = src.GetClone();
    EXPECT_EQ(clone->CheckValueType, 2);
    ASSERT_EQ(clone->Count(), 2);
    EXPECT_EQ(clone->item(2)->h, 200);

    const auto first = src.item(1);
    // A copy that emptied its own items before reading the source would end with nothing here.
    src.Copy(src); // from itself: the same values in new objects
    ASSERT_EQ(src.Count(), 2);
    EXPECT_NE(src.item(1), first);
    EXPECT_EQ(src.item(1)->h, 100);

    CResSeinouList results;
    const auto item = results.AddNew();
    EXPECT_EQ(results.item(1), item);
    EXPECT_EQ(errorOf([&] { results.item(2); }), 9);

    // A list holding no object at a position fails on use, not on storing.
    CDataGenbaFrameList frames;
    frames.AddNew();
    // The clone is taken while the list is still whole, so it has one item and the list gets its
    // empty position afterwards.
    const auto copied = frames.GetClone();
    frames.Add(nullptr);
    EXPECT_EQ(frames.Count(), 2);
    // Error 91 is the one for an object variable that is not set.
    EXPECT_EQ(errorOf([&] { copied->Copy(frames); }), 91);
    EXPECT_TRUE(copied->CheckModify(frames)); // counts differ before any item is read
    // The failed copy left one item, so this brings the count to 2. With equal counts the
    // comparison goes on to the items and meets the empty position.
    copied->Add(std::make_shared<CDataGenbaFrame>());
    EXPECT_EQ(errorOf([&] { copied->CheckModify(frames); }), 91);
}

TEST(SectionData, MissingHeldObjectRaisesError91)
{
    CDataDanmen a, b;
    a.TekkinRange = nullptr;
    // Here the target lacks the range and the source is whole. Copying writes into the object
    // already held, so it fails too.
    EXPECT_EQ(errorOf([&] { a.Copy(b); }), 91);
    EXPECT_EQ(errorOf([&] { b.CheckModify(a); }), 91);
    a.IsSelect = true;
    // An unselected section passes at once and unset sizes fail by themselves; these values are
    // filled in so that the result depends on the missing range.
    a.h = a.d = 1;
    EXPECT_EQ(errorOf([&] { a.CheckItemData(0); }), 91);
}

TEST(SectionData, SeinouKeisuuDefaultsAndFactorIndices)
{
    CDataSeinouKeisuu s;
    EXPECT_EQ(s.k1, 1.0f);
    EXPECT_EQ(s.k2, 0.9f);
    EXPECT_EQ(s.Ecsd, 150.0f);
    EXPECT_EQ(s.Sigmaa, 120.0f);
    EXPECT_EQ(s.TypeWa, 0);
    EXPECT_TRUE(s.Tekkin.isEmpty());
    EXPECT_TRUE(s.Stirrup.isEmpty());
    for (float v : {s.fck, s.Ec, s.fyk, s.Es, s.fwyk, s.k4})
        EXPECT_EQ(v, vb::UnsetSingle);
    const CDataGammaKeisuu& g = *s.GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i)
        for (float v : {g.GammaS(i), g.GammaC(i), g.Gammaf(i), g.Gammaa(i), g.Gammai(i)})
            EXPECT_EQ(v, vb::UnsetSingle);
    // Gammab has five positions where the other factors have two; all are counted from 1.
    for (int16_t i = 1; i <= 5; ++i)
        EXPECT_EQ(g.Gammab(i), vb::UnsetSingle);

    CDataGammaKeisuu k;
    // The positions tried, 0, 3 and 6, lie just outside the valid ones, and both reading and
    // writing are covered.
    EXPECT_EQ(errorOf([&] { k.GammaS(0); }), 9);
    EXPECT_EQ(errorOf([&] { k.setGammaS(3, 1.0f); }), 9);
    EXPECT_EQ(errorOf([&] { k.Gammab(6); }), 9);
    EXPECT_FALSE(k.CheckModify(CDataGammaKeisuu{}));
}

TEST(SectionData, ContainerAndBackFill)
{
    DataContener c;
    for (bool held : {bool(c.DanmenCommon), bool(c.TekkinRange), bool(c.StirrupRange),
                      bool(c.GenbaFrameTBL), bool(c.SeinouKeisuu), bool(c.Uragome)})
        EXPECT_TRUE(held);
    auto mine = std::make_shared<CDataTekkinRange>();
    // The container holds the assigned object itself, so later changes made through mine would
    // show in it.
    c.TekkinRange = mine;
    EXPECT_EQ(c.TekkinRange, mine);

    CDataUragome a, b;
    EXPECT_EQ(a.Ritu, 100);
    EXPECT_EQ(a.RegMortarHIndex, -1);
    EXPECT_EQ(a.SetDayList->size(), 5u);
    a.Copy(b);
    EXPECT_EQ(a.SetPriceList, b.SetPriceList); // lists taken over as the same objects
    EXPECT_FALSE(a.CheckModify(b));
    // After the copy both objects share one list, so an entry changed in it would change on both
    // sides and no difference would be found. a gets its own list first.
    a.SetDayList = std::make_shared<CDataUragome::SingleList>(*b.SetDayList);
    (*a.SetDayList)[2] = 3.0f;
    EXPECT_TRUE(a.CheckModify(b));
    a.SetDayList->pop_back();
    // The edited third entry goes back to unset, which leaves the length as the difference to be
    // found.
    a.SetDayList->at(2) = vb::UnsetSingle;
    EXPECT_TRUE(a.CheckModify(b)); // four entries against five
    // Copying again makes the lists equal, so the next check can only react to Ritu, 50 against
    // the default 100.
    a.Copy(b);
    a.Ritu = 50;
    EXPECT_TRUE(a.CheckModify(b));
}
} // namespace

} // namespace kovo
