#include "common/vb/dynarray.h"
#include "common/vb/sharedlist.h"
#include "common/vb/vbarray.h"
#include "common/vb/vblist.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::errorOf;

namespace {

// The VB error number a call raises, or 0 when it returns.

struct Bounds {
    const char* what;
    std::function<void()> access;
    int error;
};

TEST(VbContainers, IndexesOutsideTheBoundsRaiseSubscriptOutOfRange)
{
    vb::Array<int, -1, 2> a;
    vb::Matrix<int, 2, 3> m;
    vb::Grid<int, 3, 2> g;
    vb::DynArray<int, 2> d;
    d.redim({2, 3});
    vb::DynArray<int, 1> empty;
    vb::List<int> list;
    list.append(1);
    list.append(2);
    const Bounds cases[] = {
        {"array lower bound", [&] { a[-1]; }, 0},
        {"array upper bound", [&] { a[2]; }, 0},
        {"array below", [&] { a[-2]; }, 9},
        {"array above", [&] { a[3]; }, 9},
        {"matrix corners", [&] { m(1, 1); m(2, 3); }, 0},
        {"matrix direction 0", [&] { m(0, 1); }, 9},
        {"matrix direction above", [&] { m(3, 1); }, 9},
        {"matrix item 0", [&] { m(1, 0); }, 9},
        {"matrix item above", [&] { m(1, 4); }, 9},
        {"grid corners", [&] { g(0, 0); g(2, 1); }, 0},
        {"grid first index -1", [&] { g(-1, 0); }, 9},
        {"grid first index at extent", [&] { g(3, 0); }, 9},
        {"grid second index at extent", [&] { g(0, 2); }, 9},
        {"redimmed corners", [&] { d(0, 0); d(1, 2); }, 0},
        {"redimmed first index at count", [&] { d(2, 0); }, 9},
        {"redimmed second index at count", [&] { d(0, 3); }, 9},
        {"redimmed negative index", [&] { d(-1, 0); }, 9},
        {"never dimensioned", [&] { empty(0); }, 9},
        {"list first and last", [&] { list[1]; list[2]; }, 0},
        {"list 0", [&] { list[0]; }, 9},
        {"list past its count", [&] { list[3]; }, 9},
    };
    for (const Bounds& c : cases)
        EXPECT_EQ(errorOf(c.access), c.error) << c.what;
}

TEST(VbContainers, StorageOrderIsTheFileOrder)
{
    vb::Array<int, 1, 3> a;
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a.items, (std::array<int, 3>{10, 0, 30}));

    // Direction by direction: the second index runs fastest.
    vb::Matrix<int, 2, 3> m;
    m(1, 3) = 13;
    m(2, 1) = 21;
    EXPECT_EQ(m.items, (std::array<int, 6>{0, 0, 13, 21, 0, 0}));

    // As VB lays a(0 To 2, 0 To 1) out: the first index runs fastest.
    vb::Grid<int, 3, 2> g;
    g(2, 0) = 20;
    g(0, 1) = 1;
    EXPECT_EQ(g.items, (std::array<int, 6>{0, 0, 20, 1, 0, 0}));

    // The first index outermost.
    vb::DynArray<int, 2> d;
    d.redim({2, 3});
    d(0, 2) = 2;
    d(1, 0) = 10;
    EXPECT_EQ(d.items(), (std::vector<int>{0, 0, 2, 10, 0, 0}));
}

TEST(VbContainers, RedimPreserveKeepsTheCommonElements)
{
    vb::DynArray<int, 2> d;
    d.redim({2, 2});
    d(0, 0) = 1;
    d(0, 1) = 2;
    d(1, 1) = 4;
    d.redimPreserve({3, 1});
    EXPECT_EQ(d.count(0), 3u);
    EXPECT_EQ(d.count(1), 1u);
    EXPECT_EQ(d.items(), (std::vector<int>{1, 0, 0}));
    d.redim({1, 1});
    EXPECT_EQ(d(0, 0), 0);
}

// A list item with the members the list calls.
struct Item {
    int value = 0;
    void Copy(const Item& other) { value = other.value; }
    bool CheckModify(const Item& other) const { return value != other.value; }
};

class List : public vb::SharedList<List, Item> {};

class AppendingList : public vb::SharedList<AppendingList, Item> {
public:
    void Copy(const AppendingList& other) { AppendCopies(other); }
};

template <class L> std::shared_ptr<Item> add(L& list, int value)
{
    auto item = list.AddNew();
    item->value = value;
    return item;
}

TEST(VbSharedList, ItemsAreSharedAndNumberedFromOne)
{
    List list;
    auto mine = std::make_shared<Item>();
    list.Add(mine);
    add(list, 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(1), mine);
    list.item(1)->value = 7;
    EXPECT_EQ(mine->value, 7);

    EXPECT_EQ(errorOf([&] { list.item(0); }), 9);
    EXPECT_EQ(errorOf([&] { list.item(3); }), 9);
    EXPECT_EQ(errorOf([&] { list.setItem(3, mine); }), 9);
    list.setItem(2, mine);
    EXPECT_EQ(list.item(2), mine);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Clear();
}

TEST(VbSharedList, CopyMakesNewObjects)
{
    List source;
    add(source, 1);
    add(source, 2);

    List target;
    add(target, 9);
    target.Copy(source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_NE(target.item(1), source.item(1));
    EXPECT_FALSE(target.CheckModify(source));
    target.item(2)->value = 3;
    EXPECT_TRUE(target.CheckModify(source));

    // Copying a list from itself keeps its items, as new objects.
    const auto first = source.item(1);
    source.Copy(source);
    ASSERT_EQ(source.Count(), 2);
    EXPECT_NE(source.item(1), first);
    EXPECT_EQ(source.item(1)->value, 1);

    const auto clone = source.GetClone();
    EXPECT_FALSE(clone->CheckModify(source));

    // A list whose Copy appends keeps what it held; so does copying itself.
    AppendingList more;
    add(more, 1);
    AppendingList other;
    add(other, 2);
    more.Copy(other);
    more.Copy(more);
    ASSERT_EQ(more.Count(), 4);
    EXPECT_EQ(more.item(4)->value, 2);
    EXPECT_EQ(more.GetClone()->Count(), 4);
}

TEST(VbSharedList, AMissingItemRaisesObjectNotSet)
{
    List list;
    list.Add(nullptr);
    List other;
    add(other, 1);
    EXPECT_EQ(errorOf([&] { list.CheckModify(other); }), 91);
    EXPECT_EQ(errorOf([&] { other.Copy(list); }), 91);
    EXPECT_EQ(errorOf([] { vb::need(std::shared_ptr<Item>()); }), 91);
}
} // namespace
