// Appending the anchor cost records of each calculated pattern to the
// pattern list: blocks per pattern, the counts, and an append that would run
// past the list.

#include "main/glue/dorered.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace tervan::bas_hensu {

namespace {

// A filler that writes `rows` records whose Int_Stdd1 is tag * 100 + row.
JoyFill rowsTagged(int tag, int rows)
{
    return [tag, rows](std::vector<lumo::typ_Anc>& work) {
        for (int i = 1; i <= rows; ++i)
            work[size_t(i)].Int_Stdd1 = int16_t(tag * 100 + i);
    };
}

} // namespace

TEST(GlueDorEred, PatternsAppendInBlocksOfTheirTendons)
{
    DorEredLists lists;
    lists.DorEredWork[7].Int_Stdd2 = 9; // left over from an earlier design
    AddDorEredData(lists, rowsTagged(1, 3), 3);
    EXPECT_EQ(lists.DorEredWork[7].Int_Stdd2, 0) << "the work area is cleared first";
    AddDorEredData(lists, rowsTagged(2, 3), 3);

    const int expected[] = {101, 102, 103, 201, 202, 203, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lists.DorEredList[size_t(i)].Int_Stdd1, expected[i]) << "entry " << i;
    EXPECT_EQ(lists.DorEredPatternCount, 2);
    EXPECT_EQ(lists.DorEredOffset, 6);
}

TEST(GlueDorEred, NoTendonCopiesNothingButCountsThePattern)
{
    DorEredLists lists;
    AddDorEredData(lists, rowsTagged(1, 2), 0);
    EXPECT_EQ(lists.DorEredList[0].Int_Stdd1, 0);
    EXPECT_EQ(lists.DorEredPatternCount, 1);
    EXPECT_EQ(lists.DorEredOffset, 0);
}

TEST(GlueDorEred, AnAppendPastTheLastEntryIsRefusedWithoutWriting)
{
    DorEredLists lists;
    lists.DorEredOffset = 498;
    lists.DorEredPatternCount = 166;
    lists.DorEredList[498].Int_Stdd1 = -5;
    try {
        AddDorEredData(lists, rowsTagged(1, 3), 3);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), int(vb::ErrNo::SubscriptOutOfRange));
    }
    EXPECT_EQ(lists.DorEredList[498].Int_Stdd1, -5);
    EXPECT_EQ(lists.DorEredPatternCount, 166);
    EXPECT_EQ(lists.DorEredOffset, 498);

    // The last two entries still take a pattern of two.
    AddDorEredData(lists, rowsTagged(1, 2), 2);
    EXPECT_EQ(lists.DorEredList[499].Int_Stdd1, 102);
}

} // namespace tervan::bas_hensu
