/*
 * Checks the recent-files menu together with the settings store that keeps it between runs. Menu
 * and store location are global, so the fixture points the store at an ini file in a temporary
 * folder and empties the menu before each test, and resets both afterwards. The tests add paths,
 * read the visible captions in menu order and compare them with the stored keys.
 */
#include "main/app/recentfiles.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan::app;

namespace {

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecentStoreFileForTests(dir.filePath(QStringLiteral("recent.ini")));
        recentMenu() = RecentMenu();
    }
    void TearDown() override
    {
        setRecentStoreFileForTests(QString());
        recentMenu() = RecentMenu();
    }

    static QStringList shown()
    {
        QStringList out;
        // Slot 0 is skipped because it holds no path; the tests check separately that it is
        // visible only while the list has entries.
        for (int i = 1; i <= 10; ++i)
            if (recentMenu()[size_t(i)].visible)
                out << recentMenu()[size_t(i)].caption;
        return out;
    }

    QTemporaryDir dir;
};

QString p(int n) { return QStringLiteral("/home/u/現場%1.qv13").arg(n); }

} // namespace

TEST_F(RecentFiles, NewestFirstTenAtMostKnownPathsKeepTheirPlace)
{
    for (int n = 1; n <= 3; ++n)
        AddRecentFile(p(n));
    EXPECT_EQ(shown(), (QStringList{p(3), p(2), p(1)}));
    EXPECT_TRUE(recentMenu()[0].visible);

    AddRecentFile(p(1)); // already shown: the order stays
    EXPECT_EQ(shown(), (QStringList{p(3), p(2), p(1)}));

    for (int n = 4; n <= 11; ++n)
        AddRecentFile(p(n));
    QStringList expected;
    // Eleven different paths have gone in, so the oldest, p(1), drops out and p(11) down to p(2)
    // remain.
    for (int n = 11; n >= 2; --n)
        expected << p(n);
    // Ten paths, in the order of their numbers (RecentFile10 last, not second).
    EXPECT_EQ(shown(), expected);
    auto store = recentStore();
    EXPECT_EQ(store->value("Recent Files/RecentFile10").toString(), p(2));

    // A new run shows the same list from the store.
    recentMenu() = RecentMenu();
    // The menu was just emptied, so the list can come only from the store.
    ShowRecentFiles();
    EXPECT_EQ(shown(), expected);
}

TEST_F(RecentFiles, ClearingHidesTheItemsAndDeletesTheGroup)
{
    AddRecentFile(p(1));
    AddRecentFile(p(2));
    ClearRecentFiles();
    EXPECT_FALSE(recentMenu()[0].visible);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(recentStore()->childGroups().contains(QStringLiteral("Recent Files")));

    // After clearing, numbering starts again at RecentFile1.
    AddRecentFile(p(3));
    EXPECT_EQ(shown(), QStringList{p(3)});
    EXPECT_EQ(recentStore()->value("Recent Files/RecentFile1").toString(), p(3));
}

TEST_F(RecentFiles, AnEmptyStoreShowsNothing)
{
    ShowRecentFiles();
    ClearRecentFiles();
    EXPECT_FALSE(recentMenu()[0].visible);
    EXPECT_TRUE(shown().isEmpty());
}
