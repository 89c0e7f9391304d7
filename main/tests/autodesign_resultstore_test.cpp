/*
 * Checks how the result store moves between the order a run wrote its rows in and the order the
 * list shows them in. The Copy arrays hold the run order, and restoreRunOrder brings them back
 * over the listed arrays unless the listed count is 0. The tests expect one spare element behind
 * the rows, so an emptied store has size 1, not 0. The second test goes through InitProjectData,
 * where the range picks are reset together with the results.
 */
#include "main/autodesign/autoresultstore.h"
#include "main/project/projectdata.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tervan::autodesign;

namespace {

lumo::TypKekka row(int16_t stages, const char* tendon)
{
    lumo::TypKekka k;
    k.Dansuu = stages;
    k.Tendon = QString::fromUtf8(tendon);
    return k;
}

} // namespace

TEST(AutoResultStore, ListTakesTheRunOrderBackOnlyAfterRows)
{
    AutoResultStore s;
    ASSERT_EQ(s.AutoKekka.size(), 1u);
    ASSERT_EQ(s.AutoPatternSumCopy.size(), 1u);

    // A run of two rows sized 0..2; the list sorted its rows and priced them.
    s.AutoKekkaCopy = {row(2, "A"), row(3, "B"), {}};
    s.AutoKekka = {row(3, "B"), row(2, "A"), {}};
    s.AutoPatternSumCopy = {{1, 2, 3, 4}, {5, 6, 7, 8}, {}};
    s.AutoPatternSum = {{5, 6, 7, 8, 120}, {1, 2, 3, 4, 90}, {}};
    s.AutoKekkaSaveNum = 2;
    s.AutoKekkaNum = 2;
    s.AutoKekkaIndex = 1;
    s.restoreRunOrder();
    EXPECT_EQ(s.AutoKekka[0].Tendon, QStringLiteral("A"));
    EXPECT_EQ(s.AutoKekka[1].Dansuu, 3);
    // The listed sum of row A carried a fifth value, 90, that its copy lacks. Equality here shows
    // that the whole record is replaced, not just moved back to its place.
    EXPECT_EQ(s.AutoPatternSum[0], (typPatternSum{1, 2, 3, 4}));
    EXPECT_EQ(s.AutoKekkaNum, 2);

    // No rows written (a stopped run before its first row): the list stays,
    // the count still comes from the last run.
    s.AutoKekka[0] = row(9, "Z");
    // The zero listed count is what keeps row Z in place. AutoKekkaSaveNum is still 2, and the
    // count is taken from it.
    s.AutoKekkaNum = 0;
    s.restoreRunOrder();
    EXPECT_EQ(s.AutoKekka[0].Tendon, QStringLiteral("Z"));
    EXPECT_EQ(s.AutoKekkaNum, 2);

    s.clear();
    EXPECT_EQ(s.AutoKekka.size(), 1u);
    EXPECT_EQ(s.AutoKekkaCopy.size(), 1u);
    EXPECT_EQ(s.AutoPatternSum.size(), 1u);
    EXPECT_EQ(s.AutoPatternSumCopy.size(), 1u);
    EXPECT_TRUE(s.AutoKekka[0].Tendon.isEmpty());
    EXPECT_EQ(s.AutoKekkaNum, 0);
    EXPECT_EQ(s.AutoKekkaSaveNum, 0);
}

TEST(AutoResultStore, NewProjectEmptiesTheResultsAndTheRangePicks)
{
    auto p = std::make_unique<tervan::prj::ProjectData>();
    p->AutoResults.AutoKekka.resize(5);
    p->AutoResults.AutoKekkaSaveNum = 4;
    p->RangesWk.NoriIdxWk(0, 2) = 6;
    p->RangesWk.NoriPointSet = {true, true};
    p->RangesWk.NoriMemoWk[2] = QStringLiteral("残る");
    tervan::prj::InitProjectData(*p);
    EXPECT_EQ(p->AutoResults.AutoKekka.size(), 1u);
    EXPECT_EQ(p->AutoResults.AutoKekkaSaveNum, 0);
    EXPECT_EQ(p->RangesWk.NoriIdxWk(0, 2), 0);
    EXPECT_FALSE(p->RangesWk.NoriPointSet[0] || p->RangesWk.NoriPointSet[1]);
    EXPECT_EQ(p->RangesWk.NoriMemoWk[2], QStringLiteral("残る")) << "the working copy loads the rest when shown";
}
