#include "anchor/entry/anchorstate.h"
#include "anchor/entry/reportselection.h"
#include "common/vb/vberror.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::basAnchor;

using testsupport::errorOf;

TEST(ReportSelection, FreeLengthsUpToTheFirstZero)
{
    state().entry = {};
    EXPECT_EQ(CopyFreeLengthList({3.5, 4.0, 0, 9.0}), 2);
    EXPECT_EQ(state().entry.intFreeLenInCount, 2);
    EXPECT_EQ(state().entry.dblFreeLen[1], 4.0);

    std::vector<double> full(101, 7.5);
    full.push_back(0);
    EXPECT_EQ(CopyFreeLengthList(full), 101);
    EXPECT_EQ(state().entry.dblFreeLen[100], 7.5);
    state().entry = {};
}

TEST(ReportSelection, MissingTerminatorOrTooManyStagesRaiseAndChangeNothing)
{
    state().entry = {};
    CopyFreeLengthList({5.0, 0});
    EXPECT_EQ(errorOf([] { CopyFreeLengthList({3.5, 4.0}); }), 9);
    EXPECT_EQ(errorOf([] { CopyFreeLengthList({}); }), 9);
    EXPECT_EQ(errorOf([] { CopyFreeLengthList(std::vector<double>(102, 1.0)); }), 9);
    std::vector<double> tooMany(102, 1.0);
    tooMany.push_back(0);
    EXPECT_EQ(errorOf([&] { CopyFreeLengthList(tooMany); }), 9);
    EXPECT_EQ(state().entry.intFreeLenInCount, 1);
    EXPECT_EQ(state().entry.dblFreeLen[0], 5.0);
    EXPECT_EQ(state().entry.dblFreeLen[1], 0.0);
    state().entry = {};
}

TEST(ReportSelection, OutputFlagMapping)
{
    int16_t mode = 7;
    EXPECT_EQ(MapReportOutFlag(2, mode), 1);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(MapReportOutFlag(1, mode), 0);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(MapReportOutFlag(0, mode), 0);
    EXPECT_EQ(mode, 1);
}
