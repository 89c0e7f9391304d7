// The back-fill settings: defaults, Copy sharing the lists, replacing a list
// after a copy, and CheckModify on every member.

#include "reaction/section/datauragome.h"

#include "common/vb/vbnum.h"

#include <functional>

#include <gtest/gtest.h>

namespace kovo {

TEST(BackFill, DefaultsAndInitDataReplaceTheLists)
{
    // No InitData call comes before these checks, so they hold construction itself to the
    // defaults.
    CDataUragome u;
    EXPECT_FALSE(u.IsUragome);
    EXPECT_EQ(u.TankaType, 0);
    EXPECT_EQ(u.RegMortarHIndex, -1);
    EXPECT_EQ(u.SetMortarH, -32768);
    EXPECT_EQ(u.Ritu, 100);
    EXPECT_FALSE(u.IsAddPlate);
    EXPECT_EQ(u.MortarHType, 0);
    EXPECT_EQ(u.MortarH, -32768);
    EXPECT_EQ(*u.SetSizeList, CDataUragome::LongList(5, INT32_MIN));
    EXPECT_EQ(*u.SetPriceList, CDataUragome::LongList(5, INT32_MIN));
    EXPECT_EQ(*u.SetDayList, CDataUragome::SingleList(5, vb::UnsetSingle));

    // InitData gives new lists; a holder of the old list keeps its entries.
    const auto held = u.SetSizeList;
    (*u.SetSizeList)[0] = 120;
    // Ritu leaves its default here so that the last check can tell a reset from a value never
    // touched.
    u.Ritu = 40;
    u.InitData();
    // This compares the pointers. Refilling the old list in place would still pass the entry check
    // on u, but would wipe the 120 seen through held.
    EXPECT_NE(u.SetSizeList, held);
    EXPECT_EQ((*held)[0], 120);
    EXPECT_EQ((*u.SetSizeList)[0], INT32_MIN);
    EXPECT_EQ(u.Ritu, 100);
}

TEST(BackFill, CopySharesListsUntilOneIsReplaced)
{
    CDataUragome a, b;
    b.IsUragome = true;
    b.TankaType = 1;
    b.SetMortarH = 20;
    b.MortarHType = 1;
    b.MortarH = 150;
    a.Copy(b);
    EXPECT_TRUE(a.IsUragome);
    EXPECT_EQ(a.MortarH, 150);
    EXPECT_EQ(a.SetPriceList, b.SetPriceList); // the very list object of b
    EXPECT_FALSE(a.CheckModify(b));
    EXPECT_FALSE(b.CheckModify(a));

    // Replacing a list in the copy, as the settings page does, leaves b alone.
    a.SetPriceList = std::make_shared<CDataUragome::LongList>(CDataUragome::LongList{1, 2, 3, 4, 5});
    // Writing through a.SetPriceList instead would have reached b too, since Copy left both with
    // one list.
    EXPECT_EQ((*b.SetPriceList)[0], INT32_MIN);
    EXPECT_TRUE(a.CheckModify(b));
}

TEST(BackFill, CheckModifyFindsEveryMember)
{
    using Change = std::function<void(CDataUragome&)>;
    // Each row makes one change to a copy. The table is kept by hand, so a member added to the
    // class is tested only once it has a row here.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"IsUragome", [](CDataUragome& u) { u.IsUragome = true; }},
        {"TankaType", [](CDataUragome& u) { u.TankaType = 1; }},
        {"RegMortarHIndex", [](CDataUragome& u) { u.RegMortarHIndex = 3; }},
        {"SetMortarH", [](CDataUragome& u) { u.SetMortarH = 10; }},
        {"size entry", [](CDataUragome& u) {
             // The list is cloned before the write because Copy has left a and b with the same
             // one. Without the clone the 300 would land in both, and CheckModify would have no
             // difference to find.
             u.SetSizeList = std::make_shared<CDataUragome::LongList>(*u.SetSizeList);
             (*u.SetSizeList)[4] = 300;
         }},
        {"price entry", [](CDataUragome& u) {
             u.SetPriceList = std::make_shared<CDataUragome::LongList>(*u.SetPriceList);
             (*u.SetPriceList)[0] = 5000;
         }},
        {"third day entry", [](CDataUragome& u) {
             u.SetDayList = std::make_shared<CDataUragome::SingleList>(*u.SetDayList);
             (*u.SetDayList)[2] = 8.5f;
         }},
        {"four entries against five", [](CDataUragome& u) {
             // The four entries equal the first four of the other list, so only the length
             // differs. The two calls below meet the short list once on each side.
             u.SetDayList = std::make_shared<CDataUragome::SingleList>(4, vb::UnsetSingle);
         }},
        {"Ritu", [](CDataUragome& u) { u.Ritu = 80; }},
        {"IsAddPlate", [](CDataUragome& u) { u.IsAddPlate = true; }},
        {"MortarHType", [](CDataUragome& u) { u.MortarHType = 1; }},
        {"MortarH", [](CDataUragome& u) { u.MortarH = 100; }},
    };
    for (const auto& [what, change] : changes) {
        CDataUragome a, b;
        a.Copy(b);
        change(a);
        EXPECT_TRUE(a.CheckModify(b)) << what;
        EXPECT_TRUE(b.CheckModify(a)) << what;
    }
    // Equal lists held apart are not a change.
    CDataUragome a, b;
    // The pointers differ but the entries match, so CheckModify has to compare contents.
    a.SetDayList = std::make_shared<CDataUragome::SingleList>(*b.SetDayList);
    EXPECT_FALSE(a.CheckModify(b));
}

} // namespace kovo
