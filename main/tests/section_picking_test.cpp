#include "main/section/picking.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace tervan::section;

namespace {

void setLine(SectionLines& lines, int kind, std::vector<std::pair<double, double>> points)
{
    lines.ZahyouCount[static_cast<std::size_t>(kind)] = static_cast<int16_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        lines.Zahyou(static_cast<int>(i), kind) = typZAHYOU{points[i].first, points[i].second};
}

// The range dialog as the pick sees it: a 3-row grid, the active cell, the
// messages and the calls in order.
struct FakeRangeDialog : RangePickTarget {
    int range = 0;
    int row = 1;
    int column = 1;
    std::map<std::pair<int, int>, double> cells; // (column, row)
    QStringList messages;
    QStringList calls;

    int currentRange() const override { return range; }
    int activeRow() const override { return row; }
    int activeColumn() const override { return column; }
    void setCell(int c, int r, double v) override { cells[{c, r}] = v; }
    void clearCell(int c, int r) override { cells.erase({c, r}); }
    void moveActiveCell(int c, int r) override
    {
        column = c;
        row = r;
    }
    void SetPointBackColor(int newRow, int oldRow) override { calls << QStringLiteral("back %1 %2").arg(newRow).arg(oldRow); }
    void SetDataNorinaga(int n) override { calls << QStringLiteral("norinaga %1").arg(n); }
    void showMessage(const QString& text) override { messages << text; }
    void redraw() override { calls << QStringLiteral("redraw"); }
};

struct SectionRangePick : ::testing::Test {
    SectionLines lines;
    vb::Grid<int16_t, 2, SlopeRanges::RangeCount> idx{};
    std::array<bool, 2> set{};
    FakeRangeDialog dialog;

    RangePickState state() { return RangePickState{&idx, &set}; }
    void pick(double x, double y, bool typed = false, double tolerance = 2.0, bool fallsRight = false)
    {
        pickRangeEnd(lines, state(), dialog, x, y, typed, tolerance, fallsRight);
    }
};

} // namespace

TEST(SectionPicking, NearestPointOfALineAndOfEveryOtherLine)
{
    SectionLines lines;
    setLine(lines, KindGround, {{0, 10}, {10, 10}, {20, 0}});
    setLine(lines, KindSlip, {{10, 8}, {20, 5}});
    setLine(lines, KindFirstStratum, {{12, 8}});

    // Equal distances: the lowest index of a line wins.
    double x = 5, y = 10;
    EXPECT_EQ(GetNearestPoint(lines, KindGround, x, y), 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0, 10.0));

    // An empty line: -1 and the point unchanged.
    x = 3, y = 4;
    EXPECT_EQ(GetNearestPoint(lines, KindAnchorage, x, y), -1);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3.0, 4.0));

    // Editing the slip surface: its own points are skipped; the ground point
    // (10,10) and the stratum point (12,8) both lie √2 from (11,9), and the
    // lower line kind wins.
    x = 11, y = 9;
    GetNearestPointAll(lines, KindSlip, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(10.0, 10.0));

    // No other line with points: the click itself is kept.
    SectionLines only;
    setLine(only, KindSlip, {{1, 1}});
    x = 7.25, y = 3.5;
    GetNearestPointAll(only, KindSlip, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(7.25, 3.5));
}

TEST(SectionPicking, PointSelectionTakesPointsWithinOneMetreWhateverTheScale)
{
    SectionLines lines;
    setLine(lines, KindGround, {{10, 10}, {20, 20}});
    struct Case { double x, y; int expected; };
    for (const Case& c : {Case{10.99, 10, 0}, Case{11.0, 10, -1}, Case{10, 9.0, -1}, Case{19.01, 20.99, 1}})
        EXPECT_EQ(findSelectedPoint(lines, KindGround, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(roundToMillimetre(12.34549), 12.345);
    EXPECT_DOUBLE_EQ(roundToMillimetre(12.3455), 12.346);
}

TEST_F(SectionRangePick, AClickWithinTheToleranceTakesTheGroundPointAndMovesToTheOtherEnd)
{
    setLine(lines, KindGround, {{0, 20}, {10, 15}, {20, 10}});
    // Scale 50: tolerance 2 m; 1.9 m off in X and Y picks, 2.0 m does not.
    pick(12.0, 15.0);
    EXPECT_EQ(idx(0, 0), 0);
    EXPECT_EQ(dialog.row, 1);
    pick(11.9, 16.9);
    EXPECT_EQ(idx(0, 0), 2);
    EXPECT_TRUE(set[0]);
    EXPECT_EQ(dialog.cells[std::make_pair(1, 1)], 10.0);
    EXPECT_EQ(dialog.cells[std::make_pair(2, 1)], 15.0);
    EXPECT_EQ(dialog.row, 2);
    EXPECT_EQ(dialog.column, 1);
    EXPECT_EQ(dialog.calls, (QStringList{"redraw", "norinaga 0", "back 2 0", "redraw", "norinaga 0"}));
}

TEST_F(SectionRangePick, TwoCandidatesWithinTheToleranceFollowTheSlipDirection)
{
    setLine(lines, KindGround, {{0, 10}, {1, 10}, {2, 10}});
    pick(1.5, 10, false, 2.0, false);
    EXPECT_EQ(idx(0, 0), 1);
    dialog.row = 1;
    pick(1.5, 10, false, 2.0, true);
    EXPECT_EQ(idx(0, 0), 3);
}

TEST_F(SectionRangePick, TypedCoordinatesMustBeAGroundPoint)
{
    setLine(lines, KindGround, {{12.5, 3.25}, {20, 1}});
    pick(12.5, 3.25, true);
    EXPECT_EQ(idx(0, 0), 1);
    EXPECT_TRUE(dialog.messages.isEmpty());
    EXPECT_EQ(dialog.row, 1) << "a typed point leaves the active cell where it is";

    // The lower end had no point yet: message, both cells emptied.
    dialog.row = 2;
    dialog.cells[{1, 2}] = 12.6;
    dialog.cells[{2, 2}] = 3.25;
    dialog.cells[{1, 3}] = 9.9;
    pick(12.6, 3.25, true);
    EXPECT_EQ(dialog.messages, QStringList{MsgNotGroundPoint});
    EXPECT_FALSE(dialog.cells.count({1, 2}) || dialog.cells.count({2, 2}) || dialog.cells.count({1, 3}));
    EXPECT_EQ(idx(1, 0), 0);

    // The upper end had a point: no message; the other coordinate cell and
    // the length are emptied and the end is unset, its "picked" flag kept.
    dialog.messages.clear();
    dialog.row = 1;
    dialog.column = 1;
    dialog.cells[{1, 1}] = 12.7;
    dialog.cells[{2, 1}] = 3.25;
    pick(12.7, 3.25, true);
    EXPECT_TRUE(dialog.messages.isEmpty());
    EXPECT_TRUE(dialog.cells.count({1, 1}));
    EXPECT_FALSE(dialog.cells.count({2, 1}));
    EXPECT_EQ(idx(0, 0), 0);
    EXPECT_TRUE(set[0]);
}

TEST_F(SectionRangePick, TheSamePointTwiceIsRefusedAndEndsInTheWrongOrderAreExchanged)
{
    setLine(lines, KindGround, {{0, 20}, {10, 10}, {20, 30}});
    pick(0, 20);  // upper: point 1
    pick(0, 20);  // lower: the same point
    EXPECT_EQ(dialog.messages, QStringList{MsgEndsOverlap});
    EXPECT_EQ(idx(1, 0), 0);
    EXPECT_FALSE(set[1]);
    EXPECT_FALSE(dialog.cells.count({1, 2}));

    dialog.messages.clear();
    dialog.row = 2;
    pick(20, 30); // lower end above the upper end
    EXPECT_EQ(dialog.messages, QStringList{MsgEndsExchanged});
    EXPECT_EQ(idx(0, 0), 3);
    EXPECT_EQ(idx(1, 0), 1);
    EXPECT_EQ(dialog.cells[std::make_pair(2, 1)], 30.0);
    EXPECT_EQ(dialog.cells[std::make_pair(2, 2)], 20.0);
}

TEST(SectionPicking, MouseUpFollowsTheOrderOfItsChecks)
{
    struct Case {
        const char* name;
        MouseUpInput in;
        bool click;
        MouseUpResult expected;
    };
    const std::vector<Case> cases = {
        {"soil tab", {1, 0, 4, false, true, true}, true, {}},
        {"shift with mouse input", {1, 1, 0, false, true, true}, true, {true, false, false, false, false}},
        {"shift without mouse input", {1, 1, 0, false, true, false}, true, {false, false, true, false, true}},
        {"right button", {2, 0, 0, false, true, false}, true, {false, true, false, false, true}},
        {"click on the result side", {1, 0, 0, false, false, false}, true, {false, false, false, false, true}},
        {"drag on a zoomed drawing", {1, 0, 0, false, true, false}, false, {false, false, false, false, true}},
        {"pending zoom", {1, 0, 0, true, true, false}, true, {false, false, false, true, true}},
        {"pending zoom on the soil tab", {1, 0, 4, true, true, false}, true, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        MouseClickState state;
        state.down(10, 10);
        if (!c.click)
            state.move(11, 10, 1);
        EXPECT_EQ(mouseUp(c.in, state), c.expected) << c.name;
        EXPECT_EQ(state.IsMouseDown, !c.expected.release) << c.name;
    }
    // A move without zoom is still a click.
    MouseClickState s;
    s.down(1, 1);
    s.move(5, 5, 0);
    EXPECT_TRUE(s.IsClick);
}
