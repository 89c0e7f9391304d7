/*
 * Checks two steps that work on the section lines: recognising and checking the strata, and
 * replacing the slip surface by a single circle. The strata tests run StrataRecognition against a
 * view that records what it is told, so the screen side is seen without a dialog. ApplyTanenko
 * empties the old slip surface and writes three new points once two crossings with the ground are
 * settled, by itself or through a choice in the view; otherwise the surface stays empty. Message
 * boxes are caught by a responder created before the call.
 */
#include "main/section/strata.h"
#include "main/section/tanenko.h"

#include "platform/msg/messagebox.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

namespace tervan {

using namespace section;

namespace {

void setLineStrata(SectionLines& lines, int kind, const std::vector<typZAHYOU>& pts)
{
    lines.ZahyouCount[kind] = static_cast<int16_t>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i)
        lines.Zahyou(static_cast<int>(i), kind) = pts[i];
}

// A flat ground at 100 with `strata` horizontal strata lines below it.
SectionLines layered(int strata)
{
    // Strata lines are 4 apart: the twentieth lies at 95 - 76 = 19, so even the largest case stays
    // above Y 0.
    SectionLines lines;
    setLineStrata(lines, KindGround, {{0, 100}, {50, 100}});
    for (int k = 0; k < strata; ++k)
        setLineStrata(lines, KindFirstStratum + k, {{0, 95.0 - 4 * k}, {50, 95.0 - 4 * k}});
    return lines;
}

// The starting values are ones a call would change: drawn at -1 means nothing was drawn, and mouse
// at true shows whether it was switched off.
struct RecordingView : StrataView {
    std::vector<int> tabs;
    int drawn = -1;
    bool mouse = true;
    void showInputTab(int t) override { tabs.push_back(t); }
    void drawStrataPolygons(int n) override { drawn = n; }
    void setMouseInput(bool on) override { mouse = on; }
};

TEST(StrataCheck, CountsAndSoilClasses)
{
    struct Case {
        const char* what;
        int lines;         // strata lines under the ground
        int unsetStratum;  // 1-based stratum left without class, 0 none
        bool ok;
        QString message;
        int tab;
        int drawn;
    };
    const QString unset = QStringLiteral("未設定の地質があります。地質の設定を行ってください。");
    // There is one stratum more than there are lines, as the ground bounds the first. With 20
    // lines the message names 21, while the count kept and drawn stops at 20. A tab of -1 stands
    // for no tab opened.
    const Case cases[] = {
        {"one stratum", 0, 0, true, {}, -1, 1},
        {"twenty strata", 19, 0, true, {}, -1, 20},
        {"twenty-one strata", 20, 0, false,
         QStringLiteral("21 層の地層が作成されました。20層以下になるよう地層線を変更してください。"), TabStrataLines, 20},
        {"a stratum without class", 3, 3, false, unset, TabSoil, 4},
    };
    for (const Case& c : cases) {
        msg::ScriptedResponder responder;
        SectionLines lines = layered(c.lines);
        // Runs to c.lines inclusive to reach the lowest stratum; a class left at 0 there would
        // bring up the other message.
        for (int i = 0; i <= c.lines; ++i)
            lines.TisouDoshitu[i] = 1; // 削孔なし counts as set
        if (c.unsetStratum > 0)
            lines.TisouDoshitu[c.unsetStratum - 1] = 0;
        StblIn stbl;
        StrataRecognition rec;
        RecordingView view;
        EXPECT_EQ(rec.Tisou_Check(lines, 0, {}, stbl, view), c.ok) << c.what;
        EXPECT_EQ(rec.TisouCount, c.drawn) << c.what;
        EXPECT_EQ(view.drawn, c.drawn) << c.what;
        // Mouse input is off after success and failure alike; the missing ground line below leaves
        // it on.
        EXPECT_FALSE(view.mouse);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(responder.messages().isEmpty()) << c.what;
            EXPECT_TRUE(view.tabs.empty()) << c.what;
        } else {
            ASSERT_EQ(responder.messages().size(), 1) << c.what;
            EXPECT_EQ(responder.messages()[0].text, c.message) << c.what;
            EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
            EXPECT_EQ(view.tabs, std::vector<int>{c.tab}) << c.what;
        }
    }
}

TEST(StrataCheck, NoGroundLine)
{
    msg::ScriptedResponder responder;
    SectionLines lines = layered(2);
    // One point makes no line. Both calls below report it, hence two messages and two tabs.
    lines.ZahyouCount[KindGround] = 1;
    StblIn stbl;
    StrataRecognition rec;
    RecordingView view;
    EXPECT_EQ(rec.Tisou_Ninshiki(lines, 0, {}, stbl, view), 0);
    EXPECT_FALSE(rec.Tisou_Check(lines, 0, {}, stbl, view));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("地表線が入力されていません。"));
    EXPECT_EQ(view.tabs, (std::vector<int>{TabGround, TabGround}));
    EXPECT_TRUE(view.mouse);
}

// The single slip circle.

struct CircleView : TanenkoView {
    std::vector<typZAHYOU> grid;
    int failures = 0;
    int redraws = 0;
    int16_t answer = 0; // row to choose, 0 cancels
    std::vector<double> listedX;
    // Answers as the user would: a row counted from 1 and true, or false for cancel. listedX stays
    // empty if no list was asked for.
    bool chooseArc(const std::vector<double>& xs, const std::vector<double>&, int16_t& row) override
    {
        listedX = xs;
        row = answer;
        return answer > 0;
    }
    void fillSlipGrid(const std::vector<typZAHYOU>& pts) override { grid = pts; }
    void drawFailedCircle(double, double, double) override { ++failures; }
    void redraw() override { ++redraws; }
};

std::vector<typZAHYOU> slip(const SectionLines& lines)
{
    std::vector<typZAHYOU> pts;
    for (int i = 0; i < lines.ZahyouCount[KindSlip]; ++i) {
        pts.push_back(lines.Zahyou(i, KindSlip));
        EXPECT_EQ(lines.SuberimenKeijyou[i], ShapeCircleE);
    }
    return pts;
}

TEST(SingleCircle, TwoCrossingsGiveTheArcBelowTheChord)
{
    msg::ScriptedResponder responder;
    SectionLines lines;
    setLineStrata(lines, KindGround, {{0, 10}, {100, 10}});
    // Four old points against three new ones, so the fourth shows that the rest of the old surface
    // is cleared.
    setLineStrata(lines, KindSlip, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    TanenkoArray t;
    CircleView view;
    ApplyTanenko(50, 20, 15, lines, t, view);
    EXPECT_EQ(t, (TanenkoArray{50, 20, 15}));
    const auto pts = slip(lines);
    ASSERT_EQ(pts.size(), 3u);
    // The points are kept to the millimetre: 50 ± √125.
    EXPECT_EQ(pts[0], (typZAHYOU{38.82, 10}));
    // The middle point lies straight below the centre at 20 - 15 = 5; the ends are √(15² - 10²) =
    // 11.18 either side of 50.
    EXPECT_EQ(pts[1], (typZAHYOU{50, 5}));
    EXPECT_EQ(pts[2], (typZAHYOU{61.18, 10}));
    EXPECT_EQ(lines.Zahyou(3, KindSlip), (typZAHYOU{}));
    EXPECT_EQ(view.grid, pts);
    EXPECT_TRUE(view.listedX.empty());
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST(SingleCircle, SeveralCrossingsAreListedAsArcs)
{
    // A trench: the circle crosses both walls twice.
    struct Case {
        const char* what;
        std::vector<typZAHYOU> ground;
        int16_t answer;
        std::size_t listed; // crossings in the list, 0 no list
        double x0, x2;      // the arc's ends (X)
    };
    // The circle about (15,6) meets the wall at X 10 at Y 6 ± √(5.5² - 5²), about 8.29 and 3.71.
    // In the first case the right wall ends at Y 5, so only 3.71 is crossed there: three
    // crossings, no list, and the first two are used. With the full wall there are four, and
    // answer 2 takes the second pair, both at X 20.
    const Case cases[] = {
        {"three crossings: the first two", {{0, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 5}}, 0, 0, 10, 10},
        {"four crossings, the second arc", {{0, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 10}, {30, 10}}, 2, 4, 20, 20},
    };
    for (const Case& c : cases) {
        msg::ScriptedResponder responder;
        SectionLines lines;
        setLineStrata(lines, KindGround, c.ground);
        TanenkoArray t;
        CircleView view;
        view.answer = c.answer;
        ApplyTanenko(15, 6, 5.5, lines, t, view);
        EXPECT_EQ(view.listedX.size(), c.listed) << c.what;
        const auto pts = slip(lines);
        ASSERT_EQ(pts.size(), 3u) << c.what;
        EXPECT_NEAR(pts[0].X, c.x0, 1e-9) << c.what;
        EXPECT_NEAR(pts[2].X, c.x2, 1e-9) << c.what;
        // Both ends have the same X, so only Y shows that they are different crossings.
        EXPECT_NE(pts[0].Y, pts[2].Y) << c.what;
    }

    // Cancel in the list: the slip surface stays empty.
    SectionLines lines;
    setLineStrata(lines, KindGround, {{0, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 10}, {30, 10}});
    TanenkoArray t;
    CircleView view;
    ApplyTanenko(15, 6, 5.5, lines, t, view);
    EXPECT_EQ(view.listedX.size(), 4u);
    EXPECT_EQ(lines.ZahyouCount[KindSlip], 0);
    EXPECT_TRUE(view.grid.empty());
}

TEST(SingleCircle, FailuresLeaveTheSlipSurfaceEmpty)
{
    const QString failure = QStringLiteral("半径が足りない(もしくは範囲を超えた)か、地表面との交点が2点見つからなかったため、\r"
                                           "すべり面が決定しませんでした。\r\r[単円弧の設定]を見直して下さい。");
    struct Case {
        const char* what;
        double x, y, r;
        int messages;
    };
    // The ground is 10 below the centre: radius 5 does not reach it, and radius 10 touches it in
    // one point where two are needed. An empty box ends the run without a message, yet the old
    // surface is removed and the values are kept in t as in the other cases.
    const Case cases[] = {
        {"radius too small", 50, 20, 5, 1},
        {"tangent to the ground", 50, 20, 10, 1},
        {"a box left empty", 50, vb::UnsetDouble, 10, 0},
    };
    for (const Case& c : cases) {
        msg::ScriptedResponder responder;
        SectionLines lines;
        setLineStrata(lines, KindGround, {{0, 10}, {100, 10}});
        setLineStrata(lines, KindSlip, {{1, 1}, {2, 2}});
        TanenkoArray t;
        CircleView view;
        ApplyTanenko(c.x, c.y, c.r, lines, t, view);
        EXPECT_EQ(lines.ZahyouCount[KindSlip], 0) << c.what;
        EXPECT_EQ(lines.Zahyou(1, KindSlip), (typZAHYOU{})) << c.what;
        EXPECT_EQ(t, (TanenkoArray{c.x, c.y, c.r})) << c.what;
        ASSERT_EQ(responder.messages().size(), c.messages) << c.what;
        EXPECT_EQ(view.failures, c.messages) << c.what;
        if (c.messages) {
            EXPECT_EQ(responder.messages()[0].text, failure);
            EXPECT_EQ(responder.messages()[0].icon(), msg::vbExclamation);
        } else {
            EXPECT_EQ(view.redraws, 0);
        }
    }
}

TEST(SingleCircle, CrossingsFollowTheGroundLine)
{
    SectionLines lines;
    setLineStrata(lines, KindGround, {{0, 10}, {50, 10}, {100, 10}});
    // Through a ground point: found on both pieces, in ground order.
    const CircleCrossings c = FindCircleCrossings(40, 10, 10, lines);
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_EQ(c.points[0], (typZAHYOU{30, 10}));
    EXPECT_EQ(c.points[1], (typZAHYOU{50, 10}));
    EXPECT_EQ(c.points[2], (typZAHYOU{50, 10}));
    // (50,10) belongs to both pieces and counts twice, so three crossings give 2. Radius 5 crosses
    // at 35 and 45 and gives 1; a centre 20 above the ground is out of reach and gives 0.
    EXPECT_EQ(c.result, 2);
    EXPECT_EQ(FindCircleCrossings(40, 10, 5, lines).result, 1);
    EXPECT_EQ(FindCircleCrossings(40, 30, 5, lines).result, 0);
}

} // namespace

} // namespace tervan
