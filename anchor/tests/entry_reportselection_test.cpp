/*
 * Tests how a free length list and an output flag are prepared for a report, and how the entry
 * class opens the report window. CopyFreeLengthList stores the lengths up to a terminating 0, and
 * MapReportOutFlag turns the flag into a window argument and an output mode. The last test runs
 * both through clsAnchor, with a recording window object in place of the real windows.
 */
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/reportselection.h"
#include "anchor/entry/reportwindows.h"
#include "common/vb/vberror.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::basAnchor;

using testsupport::errorOf;

TEST(ReportSelection, FreeLengthsUpToTheFirstZero)
{
    state().entry = {};
    // The 0 ends the list and is not counted, so 9.0 behind it is ignored and 2 is returned.
    EXPECT_EQ(CopyFreeLengthList({3.5, 4.0, 0, 9.0}), 2);
    EXPECT_EQ(state().entry.intFreeLenInCount, 2);
    EXPECT_EQ(state().entry.dblFreeLen[1], 4.0);

    // 101 lengths fill indexes 0 to 100; the terminating 0 comes on top and needs no place of its
    // own.
    std::vector<double> full(101, 7.5);
    full.push_back(0);
    EXPECT_EQ(CopyFreeLengthList(full), 101);
    EXPECT_EQ(state().entry.dblFreeLen[100], 7.5);
    state().entry = {};
}

TEST(ReportSelection, MissingTerminatorOrTooManyStagesRaiseAndChangeNothing)
{
    state().entry = {};
    // Stores a valid one-entry list first, so the checks at the end can show that the failing
    // calls left it alone.
    CopyFreeLengthList({5.0, 0});
    EXPECT_EQ(errorOf([] { CopyFreeLengthList({3.5, 4.0}); }), 9);
    EXPECT_EQ(errorOf([] { CopyFreeLengthList({}); }), 9);
    EXPECT_EQ(errorOf([] { CopyFreeLengthList(std::vector<double>(102, 1.0)); }), 9);
    std::vector<double> tooMany(102, 1.0);
    // Here the terminator is present, but 102 lengths are one more than can be stored, so error 9
    // is raised all the same.
    tooMany.push_back(0);
    EXPECT_EQ(errorOf([&] { CopyFreeLengthList(tooMany); }), 9);
    EXPECT_EQ(state().entry.intFreeLenInCount, 1);
    EXPECT_EQ(state().entry.dblFreeLen[0], 5.0);
    EXPECT_EQ(state().entry.dblFreeLen[1], 0.0);
    state().entry = {};
}

TEST(ReportSelection, OutputFlagMapping)
{
    // 7 is a value the mapping does not produce, which shows that flag 2 leaves the mode as it
    // was.
    int16_t mode = 7;
    EXPECT_EQ(MapReportOutFlag(2, mode), 1);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(MapReportOutFlag(1, mode), 0);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(MapReportOutFlag(0, mode), 0);
    EXPECT_EQ(mode, 1);
}

namespace {

// Records what the entry class opens instead of showing it.
struct RecordedReportWindows : ReportWindows {
    std::vector<int16_t> lengths;
    int previews = 0;
    int16_t autoCalcSeen = -1;
    void ShowLength(int16_t wordFlag) override
    {
        lengths.push_back(wordFlag);
        // The automatic calculation flag is back to 0 once the call returns, so it has to be
        // captured while the window is being opened.
        autoCalcSeen = state().calc.intAutoCalc;
    }
    void ShowPreview() override { ++previews; }
};

} // namespace

TEST(ReportSelection, ReportOfAnAutomaticDesignRow)
{
    resetState();
    RecordedReportWindows windows;
    // The previous window object is kept and put back at the end, because the recorder is local to
    // this test.
    ReportWindows* before = setReportWindows(&windows);
    clsAnchor anchor;
    typANCINF anc = DefaultAncInf();
    anc.intGPlateNum = 2;

    struct Case {
        int16_t outFlg;
        int16_t wordFlag;
        int16_t mode;
    };
    // The mode is the reverse of the output flag: flag 0 gives mode 1 and flag 1 gives mode 0,
    // while the window receives 0 both times.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 0}}) {
        anchor.DataSet_hanRept(anc, 3, {3.5, 4.0, 0}, 1, c.outFlg);
        EXPECT_EQ(windows.lengths.back(), c.wordFlag);
        EXPECT_EQ(state().report.intOutMode, c.mode);
        EXPECT_EQ(windows.autoCalcSeen, 1);
        EXPECT_EQ(state().calc.intAutoCalc, 0);
        EXPECT_EQ(state().entry.PosCheckNo, 3);
        EXPECT_EQ(state().entry.intFreeLenInCount, 2);
        EXPECT_EQ(state().entry.intFreeLenInFlag, 1);
    }
    // A list without its terminating 0 raises and still clears the flag.
    EXPECT_THROW(anchor.DataSet_hanRept(anc, 1, {3.5}, 1, 0), vb::VbError);
    EXPECT_EQ(state().calc.intAutoCalc, 0);
    // Still the two openings from the loop: the bad list raised its error before a window was
    // opened.
    EXPECT_EQ(windows.lengths.size(), 2u);
    setReportWindows(before);
}
