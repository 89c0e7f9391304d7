/*
 * Checks how a click on the section drawing finds a point and what releasing the mouse button
 * leads to. The nearest-point searches overwrite the click with the point found, while
 * findSelectedPoint returns an index or -1. A MouseClickState collects down and move, and mouseUp
 * combines it with the other inputs into a result and updates it.
 */
#include "main/section/picking.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace tervan::section;

namespace {

// Points stored earlier beyond a shorter list are not cleared, so only the count marks the line's
// end.
void setLine(SectionLines& lines, int kind, std::vector<std::pair<double, double>> points)
{
    lines.ZahyouCount[static_cast<std::size_t>(kind)] = static_cast<int16_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        lines.Zahyou(static_cast<int>(i), kind) = typZAHYOU{points[i].first, points[i].second};
}

} // namespace

TEST(SectionPicking, NearestPointOfALineAndOfEveryOtherLine)
{
    SectionLines lines;
    setLine(lines, KindGround, {{0, 10}, {10, 10}, {20, 0}});
    setLine(lines, KindSlip, {{10, 8}, {20, 5}});
    setLine(lines, KindFirstStratum, {{12, 8}});

    // Equal distances: the lowest index of a line wins.
    double x = 5, y = 10;
    // (5, 10) lies 5 from both (0, 10) and (10, 10).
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
    // The limit is exclusive and applies to X and Y separately: 0.99 is taken and exactly 1 is
    // not, while (19.01, 20.99) is 0.99 off on each axis and is taken although it lies about 1.4
    // from (20, 20).
    for (const Case& c : {Case{10.99, 10, 0}, Case{11.0, 10, -1}, Case{10, 9.0, -1}, Case{19.01, 20.99, 1}})
        EXPECT_EQ(findSelectedPoint(lines, KindGround, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(roundToMillimetre(12.34549), 12.345);
    EXPECT_DOUBLE_EQ(roundToMillimetre(12.3455), 12.346);
}

TEST(SectionPicking, MouseUpFollowsTheOrderOfItsChecks)
{
    struct Case {
        const char* name;
        MouseUpInput in;
        bool click;
        MouseUpResult expected;
    };
    // The first and last cases are both on tab 4, but the last gives the same result as a pending
    // zoom on tab 0, so a pending zoom takes precedence over the tab.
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
        // mouseUp changes the state, so this follows the call: the button counts as held unless
        // the result asks for release.
        EXPECT_EQ(state.IsMouseDown, !c.expected.release) << c.name;
    }
    // A move without zoom is still a click.
    MouseClickState s;
    s.down(1, 1);
    // This move is longer than the drag above, 4 on each axis against 1 on X; the zero zoom
    // argument keeps it a click.
    s.move(5, 5, 0);
    EXPECT_TRUE(s.IsClick);
}
