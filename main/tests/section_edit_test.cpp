/*
 * Exercises the edits of a section's lines: inserting, typing, deleting, copying and clearing
 * points, and the check for coinciding neighbours. Rows and slope range ends count from 1, while
 * the point and code arrays are indexed from 0. Each edit works on the shared line record, where a
 * line is its point count plus its points, and the slip and anchorage lines also carry a shape
 * code per point. Edits of the ground line must in addition renumber the slope range ends, in the
 * working and the stored copy alike, so both are handed to every edit that can shift rows.
 */
#include "main/section/sectionedit.h"

#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tervan {

using namespace section;

namespace {

using Points = std::vector<typZAHYOU>;
using Codes = std::vector<int16_t>;

struct FixtureEdit {
    std::unique_ptr<SectionLines> lines = std::make_unique<SectionLines>();
    RangeEnds work;
    RangeEnds stored;

    // The edits write through this pair into work and stored, so a test reads the outcome from
    // those two members afterwards.
    RangeEndsRef ends() { return {work, stored}; }

    // Replaces the count and the first points only: whatever lay beyond the new count stays in the
    // array. Codes are written only for a line that has them, and codes not passed keep their old
    // values, so a second call on the same line can inherit some.
    void setLine(int kind, const Points& pts, const Codes& codes = {})
    {
        lines->ZahyouCount[size_t(kind)] = int16_t(pts.size());
        for (size_t i = 0; i < pts.size(); ++i)
            lines->Zahyou(int(i), kind) = pts[i];
        if (auto* c = shapeCodes(*lines, kind))
            for (size_t i = 0; i < codes.size(); ++i)
                (*c)[i] = codes[i];
    }
    // Reads up to the current count, so comparing the result checks the number of points as well
    // as their values.
    Points line(int kind) const
    {
        Points p;
        for (int i = 0; i < lines->ZahyouCount[size_t(kind)]; ++i)
            p.push_back(lines->Zahyou(i, kind));
        return p;
    }
    // The line must be one that has shape codes, since the pointer is used unchecked. The caller
    // gives n because the count of the line is not consulted.
    Codes codes(int kind, int n)
    {
        Codes c;
        for (int i = 0; i < n; ++i)
            c.push_back((*shapeCodes(*lines, kind))[size_t(i)]);
        return c;
    }
    // The 99 is no valid end on the five-point line, so a stored end that was not rewritten shows
    // up.
    void setRange(int n, int upper, int lower)
    {
        work(0, n) = int16_t(upper);
        work(1, n) = int16_t(lower);
        stored(0, n) = 99; // the stored ends follow the working copy
        stored(1, n) = 99;
    }
};

// A ground line of five points, 1 m apart.
Points ground5() { return {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}}; }

} // namespace

TEST(SectionEdit, InsertPutsTheMidpointBeforeTheRowAndMovesTheRest)
{
    FixtureEdit f;
    f.setLine(KindGround, {{10, 20}, {30, 40}});
    // Row 1 has no point before it, and the new point is halfway between (0, 0) and the first
    // point: (10, 20) gives (5, 10).
    ASSERT_TRUE(InsertZahyou(*f.lines, f.ends(), KindGround, 1));
    EXPECT_EQ(f.line(KindGround), (Points{{5, 10}, {10, 20}, {30, 40}}));
    ASSERT_TRUE(InsertZahyou(*f.lines, f.ends(), KindGround, 3));
    EXPECT_EQ(f.line(KindGround), (Points{{5, 10}, {10, 20}, {20, 30}, {30, 40}}));

    // A strata line takes only its own points into account.
    f.setLine(KindFirstStratum + 4, {{0, 0}, {8, 4}});
    // The neighbouring line holds far larger values, so a midpoint that reached into it would not
    // come out as (4, 2).
    f.setLine(KindFirstStratum + 3, {{100, 100}, {200, 200}});
    ASSERT_TRUE(InsertZahyou(*f.lines, f.ends(), KindFirstStratum + 4, 2));
    EXPECT_EQ(f.line(KindFirstStratum + 4), (Points{{0, 0}, {4, 2}, {8, 4}}));
    EXPECT_EQ(f.line(KindFirstStratum + 3).size(), 2u);
}

TEST(SectionEdit, InsertAndDeleteMoveTheShapeCodesWithTheirPoints)
{
    for (int kind : {KindSlip, KindAnchorage}) {
        FixtureEdit f;
        f.setLine(kind, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, {1, 3, 2, 4, 5});
        ASSERT_TRUE(InsertZahyou(*f.lines, f.ends(), kind, 3));
        // The new point and the one after it are straight; later codes move.
        EXPECT_EQ(f.codes(kind, 6), (Codes{1, 3, 0, 0, 4, 5}));
        // Removes (1, 1) together with its code 3; the inserted (1.5, 1.5) moves down to row 2
        // with its code 0.
        DeleteZahyou(*f.lines, f.ends(), kind, 2);
        EXPECT_EQ(f.codes(kind, 5), (Codes{1, 0, 0, 4, 5}));
        EXPECT_EQ(f.line(kind), (Points{{0, 0}, {1.5, 1.5}, {2, 2}, {3, 3}, {4, 4}}));
    }
}

TEST(SectionEdit, DeleteMovesLaterPointsDownAndZeroesTheVacatedOne)
{
    FixtureEdit f;
    f.setLine(KindGround, ground5());
    DeleteZahyou(*f.lines, f.ends(), KindGround, 2);
    EXPECT_EQ(f.line(KindGround), (Points{{0, 10}, {2, 8}, {3, 7}, {4, 6}}));
    // Index 4 is the fifth slot, now beyond the count of 4, so it is read directly; line() would
    // not show it.
    EXPECT_EQ(f.lines->Zahyou(4, KindGround), (typZAHYOU{0, 0}));

    // Rows outside the line change nothing.
    for (int row : {0, 5, -1}) {
        DeleteZahyou(*f.lines, f.ends(), KindGround, row);
        EXPECT_EQ(f.line(KindGround).size(), 4u) << row;
    }
}

TEST(SectionEdit, GroundEditsRenumberTheSlopeRangeEnds)
{
    // An end of 0 means that the range has no such end. Both ends become 0 when the range is
    // cleared.
    struct Case {
        const char* what;
        bool insert;
        int row;
        int upper, lower;         // before, on ground5
        int newUpper, newLower;
    };
    // An insert moves every end at or after its row up by one. A delete lowers the ends after its
    // row; an end on the row itself depends on its side and on whether the point was the last.
    // Upper 5 and lower 4 with row 5 deleted would both be 4, so the range is cleared, while upper
    // 5 and lower 2 still span two points and become 4 and 2.
    const Case cases[] = {
        {"insert at an end's row keeps the range on its points", true, 2, 2, 4, 3, 5},
        {"insert after both ends changes nothing", true, 5, 2, 4, 2, 4},
        {"delete the last point, the lower end: cleared", false, 5, 2, 5, 0, 0},
        {"delete the point before the lower end", false, 3, 1, 4, 1, 3},
        {"delete a lower end that is not last: previous point", false, 4, 1, 4, 1, 3},
        {"delete an upper end that is not last: number kept", false, 2, 2, 4, 2, 3},
        {"delete the last point, the upper end", false, 5, 5, 2, 4, 2},
        {"delete the last point, upper end, range shrinks to one point", false, 5, 5, 4, 0, 0},
        {"delete after both ends changes nothing", false, 5, 1, 3, 1, 3},
        {"delete before both ends", false, 1, 2, 4, 1, 3},
    };
    for (const Case& c : cases) {
        FixtureEdit f;
        f.setLine(KindGround, ground5());
        f.setRange(3, c.upper, c.lower);
        f.setRange(10, 0, 0); // an entry without ends is never touched
        // Must follow setRange, which puts 99 here. The 7 has to survive because the working ends
        // of this entry are 0.
        f.stored(0, 10) = 7;
        if (c.insert)
            ASSERT_TRUE(InsertZahyou(*f.lines, f.ends(), KindGround, c.row)) << c.what;
        else
            DeleteZahyou(*f.lines, f.ends(), KindGround, c.row);
        EXPECT_EQ(f.work(0, 3), c.newUpper) << c.what;
        EXPECT_EQ(f.work(1, 3), c.newLower) << c.what;
        // The stored end is compared only where the working end changed; for an unchanged end the
        // test accepts either outcome.
        if (f.work(0, 3) != c.upper)
            EXPECT_EQ(f.stored(0, 3), c.newUpper) << c.what;
        if (f.work(1, 3) != c.lower)
            EXPECT_EQ(f.stored(1, 3), c.newLower) << c.what;
        EXPECT_EQ(f.stored(0, 10), 7) << c.what;
    }

    // Edits of other lines never touch the ranges.
    FixtureEdit f;
    f.setLine(KindSlip, ground5());
    // Under the ground line's rules the two edits below would turn 1 and 5 into 1 and 4, then into
    // 2 and 5, so the upper end would give a wrong renumbering away.
    f.setRange(0, 1, 5);
    DeleteZahyou(*f.lines, f.ends(), KindSlip, 1);
    ASSERT_TRUE(InsertZahyou(*f.lines, f.ends(), KindSlip, 1));
    EXPECT_EQ(f.work(0, 0), 1);
    EXPECT_EQ(f.work(1, 0), 5);
}

TEST(SectionEdit, BlockDeleteAndDeleteLast)
{
    FixtureEdit f;
    f.setLine(KindGround, ground5());
    // Both bounds are included: rows 3, 4 and 5 go and two points remain.
    DeleteRows(*f.lines, f.ends(), KindGround, 3, 5);
    EXPECT_EQ(f.line(KindGround), (Points{{0, 10}, {1, 9}}));
    // Rows that no longer exist are skipped.
    f.setLine(KindGround, ground5());
    // Only rows 4 and 5 exist, so three points are left.
    DeleteRows(*f.lines, f.ends(), KindGround, 4, 9);
    EXPECT_EQ(f.line(KindGround).size(), 3u);

    EXPECT_TRUE(DeleteLast(*f.lines, f.ends(), KindGround));
    EXPECT_EQ(f.line(KindGround), (Points{{0, 10}, {1, 9}}));
    f.setLine(KindSlip, {});
    EXPECT_FALSE(DeleteLast(*f.lines, f.ends(), KindSlip));
}

TEST(SectionEdit, NoLineTakesA502ndPoint)
{
    FixtureEdit f;
    Points full;
    for (int i = 0; i < PointCount; ++i)
        full.push_back({double(i), double(-i)});
    // Every code is 2, so an insert that cleared a code before refusing would be seen in the first
    // one.
    f.setLine(KindSlip, full, Codes(PointCount, 2));

    // The last point a line can hold is the 501st.
    EXPECT_TRUE(lineIsFull(*f.lines, KindSlip));
    // A full line is refused before anything changes; otherwise the shift would push the last
    // point out of the array.
    EXPECT_FALSE(InsertZahyou(*f.lines, f.ends(), KindSlip, 1));
    EXPECT_EQ(f.line(KindSlip), full);
    EXPECT_EQ(f.lines->SuberimenKeijyou[0], 2);
    EXPECT_FALSE(SetRowPoint(*f.lines, KindSlip, PointCount + 1, 1, 1));
    EXPECT_EQ(f.line(KindSlip), full);

    // One deletion brings the count to 500, which is enough for the next insert to succeed and
    // fill the line again.
    DeleteZahyou(*f.lines, f.ends(), KindSlip, 1);
    EXPECT_TRUE(InsertZahyou(*f.lines, f.ends(), KindSlip, 1));
    EXPECT_EQ(f.line(KindSlip).size(), size_t(PointCount));

    // A typed row: the point takes the values and the line grows to the row.
    FixtureEdit g;
    g.setLine(KindGround, {{1, 1}, {2, 2}});
    EXPECT_TRUE(SetRowPoint(*g.lines, KindGround, 3, 5, 6));
    EXPECT_TRUE(SetRowPoint(*g.lines, KindGround, 1, 7, 8));
    EXPECT_EQ(g.line(KindGround), (Points{{7, 8}, {2, 2}, {5, 6}}));
    // The row need not be the next free one: the count jumps from 3 straight to 501.
    EXPECT_TRUE(SetRowPoint(*g.lines, KindGround, PointCount, 9, 9));
    EXPECT_EQ(g.line(KindGround).size(), size_t(PointCount));
}

TEST(SectionEdit, CopiesBetweenLines)
{
    FixtureEdit f;
    f.setLine(KindSlip, {{0, 0}, {5, 5}, {9, 1}}, {0, 1, 1});
    f.setLine(KindAnchorage, {{7, 7}, {8, 8}, {9, 9}, {10, 10}}, {3, 3, 3, 3});
    // Unlike the point copy below, this one carries the shape codes along, so the 3s of the old
    // anchorage line are replaced.
    CopySlipToAnchorage(*f.lines);
    EXPECT_EQ(f.line(KindAnchorage), f.line(KindSlip));
    EXPECT_EQ(f.codes(KindAnchorage, 3), (Codes{0, 1, 1}));

    // A point copy leaves the destination's codes; a longer old line is cut.
    f.setLine(KindGround, {{1, 2}, {3, 4}});
    CopyLinePoints(*f.lines, KindGround, KindAnchorage);
    EXPECT_EQ(f.line(KindAnchorage), (Points{{1, 2}, {3, 4}}));
    EXPECT_EQ(f.codes(KindAnchorage, 2), (Codes{0, 1}));
    CopyLinePoints(*f.lines, KindGround, KindFirstStratum + 2);
    EXPECT_EQ(f.line(KindFirstStratum + 2), f.line(KindGround));
    // An empty source empties the destination; a line onto itself stays.
    CopyLinePoints(*f.lines, KindFirstStratum, KindGround);
    EXPECT_TRUE(f.line(KindGround).empty());
    CopyLinePoints(*f.lines, KindSlip, KindSlip);
    EXPECT_EQ(f.line(KindSlip).size(), 3u);
}

TEST(SectionEdit, ClearingTheSection)
{
    FixtureEdit f;
    f.setLine(KindGround, ground5());
    f.setLine(KindAnchorage, ground5(), {1, 2, 3, 4, 5});
    // A value other than 0 in every entry makes an entry missed by the clearing visible.
    f.lines->TisouDoshitu.fill(4);
    f.setRange(2, 1, 5);
    ClearTisouDoshitu(*f.lines);
    EXPECT_EQ(f.lines->TisouDoshitu, (std::array<int16_t, StrataSoilCount>{}));
    EXPECT_EQ(f.line(KindGround).size(), 5u);

    EraseSectionData(*f.lines, f.ends());
    // Comparing with a fresh record also covers the codes and the points beyond the counts, not
    // just the visible lines.
    EXPECT_EQ(*f.lines, SectionLines{});
    EXPECT_EQ(f.work, RangeEnds{});
    EXPECT_EQ(f.stored, RangeEnds{});
}

TEST(SectionEdit, DuplicatePointCheckNamesTheFirstCoincidingPair)
{
    // The expected number is the row of the second point of the pair. In the last case rows 3 and
    // 4 coincide as well as rows 5 and 6, and the answer is 4.
    struct Case {
        Points pts;
        std::optional<int> first;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{{1, 1}}, std::nullopt},
        {{{1, 1}, {1, 2}, {1, 1}}, std::nullopt}, // only consecutive points count
        {{{1, 1}, {1, 1}}, 2},
        {{{0, 0}, {1, 1}, {2, 2}, {2, 2}, {3, 3}, {3, 3}}, 4},
    };
    for (const Case& c : cases) {
        FixtureEdit f;
        f.setLine(KindFirstStratum + 7, c.pts);
        EXPECT_EQ(FirstDuplicatePoint(*f.lines, KindFirstStratum + 7), c.first) << c.pts.size();
    }

    FixtureEdit f;
    f.setLine(KindSlip, {{0, 0}, {4, 2}, {4, 2}});
    // The responder has to exist before the checks run, as it takes the messages they raise. One
    // recorded message after both calls shows that the empty ground line passes silently.
    msg::ScriptedResponder responder;
    EXPECT_FALSE(CheckDuplicatePoint(*f.lines, KindSlip));
    EXPECT_TRUE(CheckDuplicatePoint(*f.lines, KindGround));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("3番目の点が重複しています。"));
    EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
}

} // namespace tervan
