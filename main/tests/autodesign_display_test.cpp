// A pattern on the section window: the result sheets, the anchors drawn, and
// a stored row shown again.

#include "main/tests/autodesignfakes.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

namespace tervan::autodesign {

using namespace testing;

TEST(AutoDesignDisplay, SheetsColourTheFreeLengthsAndTotalPer10m)
{
    EngineFixture f;
    f.engine.Limits.pusrM3.sngUpp = 20;
    LayoutState& L = f.engine.Layout;
    const double free[] = {21, 4, 5}; // above the upper limit, raised to the lower, plain
    const double total[] = {26, 9, 10};
    for (std::size_t i = 0; i < 3; ++i) {
        L.AncJiyuutyou[i] = free[i];
        f.engine.AncZentyou[i] = total[i];
        L.SuberiAngle[i] = 20 + double(i);
    }
    std::array<int16_t, kRowSlots> flags{};
    flags[1] = 1;
    grid::SheetModel& rows = f.view.kekkaSheet();
    grid::SheetModel& sum = f.view.summarySheet();
    rows.setText(1, 9, QStringLiteral("old"));
    f.engine.SetKekkaSheet(rows, sum, 3, 2.5, 26.57, QStringLiteral("作図平均"), flags);

    EXPECT_EQ(rows.cell(1, 1).foreColor, draw::Red);
    EXPECT_EQ(rows.cell(1, 2).foreColor, draw::Blue);
    EXPECT_EQ(rows.cell(1, 3).foreColor, draw::Black);
    EXPECT_EQ(rows.text(2, 1), QStringLiteral("26"));
    EXPECT_EQ(rows.text(3, 3), QStringLiteral("22.00"));
    EXPECT_TRUE(rows.text(1, 9).isEmpty());
    EXPECT_EQ(sum.text(1, 1), QStringLiteral("30"));
    EXPECT_EQ(sum.text(2, 1), QStringLiteral("45"));
    EXPECT_EQ(sum.text(1, 2), QStringLiteral("120.00"));
    EXPECT_EQ(sum.text(2, 2), QStringLiteral("180.00"));
    EXPECT_EQ(sum.text(3, 1), QStringLiteral("26.57"));
    EXPECT_EQ(sum.text(3, 2), QStringLiteral("作図平均"));
    EXPECT_TRUE(rows.redraw());

    f.engine.SetKekkaSheet(rows, sum, 3, 0, 0, QString(), flags);
    EXPECT_EQ(sum.text(1, 2), QStringLiteral("0"));
}

// The slip-surface angles of the rows and the θ of the summary are shown with
// two decimals, as the simple report prints them.
TEST(AutoDesignDisplay, SlipAnglesAndThetaShowTwoDecimals)
{
    struct Case {
        double angle;
        double theta;
        const char* angleText;
        const char* thetaText;
    };
    const Case cases[] = {
        {21.80140543, 21.8, "21.80", "21.80"},
        {-5.125, -5.13, "-5.13", "-5.13"},
        {30, 0, "30.00", "0.00"},
        {0.004, 7.5, "0.00", "7.50"},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.engine.Layout.SuberiAngle[0] = c.angle;
        f.engine.Layout.AncJiyuutyou[0] = 5;
        f.engine.AncZentyou[0] = 10;
        grid::SheetModel& rows = f.view.kekkaSheet();
        grid::SheetModel& sum = f.view.summarySheet();
        f.engine.SetKekkaSheet(rows, sum, 1, 2.5, c.theta, QStringLiteral("作図平均"), {});
        EXPECT_EQ(rows.text(3, 1), QLatin1String(c.angleText)) << c.angle;
        EXPECT_EQ(sum.text(3, 1), QLatin1String(c.thetaText)) << c.theta;
    }
}

TEST(AutoDesignDisplay, AnAnchorIsItsFreeLengthLineAndItsBodyOutline)
{
    struct CadView : RecordingView {
        section::CadCollector cad;
        section::CadCollector* cadCollector() override { return &cad; }
    };
    EngineFixture f;
    CadView view;
    AnchorDrawModule engine{f.p, f.anc, f.han, f.layout, f.hanStep, f.dorEred, f.strata, view};
    f.setRanges({2.5, 2.5, 1}, {1, 1, 1}, {30, 30, 5});
    f.layout.heads = {{10, 100}};
    engine.ExecAutoCalc();

    // Straight down from the ground point (10, 100): the head 0.2 above it,
    // free length 5.5, body 5 m long and 0.5 m wide.
    ASSERT_EQ(view.lines.size(), 5u);
    const DrawnLine& freeLine = view.lines[0];
    EXPECT_NEAR(freeLine.p.X, 10, 1e-9);
    EXPECT_NEAR(freeLine.p.Y, 100.2, 1e-9);
    EXPECT_NEAR(freeLine.q.Y, 94.7, 1e-9);
    double bottom = 1e9;
    for (const DrawnLine& l : view.lines) {
        EXPECT_EQ(l.pen, draw::Blue);
        bottom = std::min({bottom, l.p.Y, l.q.Y});
    }
    EXPECT_NEAR(bottom, 89.7, 1e-9);
    ASSERT_EQ(view.cad.entities().size(), 2u);
    EXPECT_EQ(view.cad.entities()[1].points.size(), 5u);
    EXPECT_EQ(view.cad.entities()[1].points.front(), view.cad.entities()[1].points.back());
}

TEST(AutoDesignDisplay, ShowPatternRecalculatesAStoredRow)
{
    EngineFixture f;
    f.p.gAncInf.intTendonNum = 2;
    f.setRanges({2, 4, 1}, {3, 3, 1}, {30, 30, 5});
    f.engine.ExecAutoCalc();
    AutoResultStore& s = f.store();
    ASSERT_EQ(s.AutoKekkaSaveNum, 6);
    s.AutoKekka[5].Kettei_La = 6.27f;
    const typAutoHanSize sizeBefore = s.AutoHanSize[5];
    f.hanStep.calls.clear();

    const lumo::TypKekka& kept = s.AutoKekkaCopy[5];
    f.engine.ShowPattern(5, kept.Kankaku, kept.Dansuu, kept.Anckeikaku);

    EXPECT_EQ(f.engine.KekkaIndex, 1);
    EXPECT_FLOAT_EQ(s.AutoKekka[5].Kettei_La, 6.3f);
    EXPECT_DOUBLE_EQ(f.view.lastNumber(ResultBox::BodyLength), double(6.3f));
    EXPECT_FLOAT_EQ(f.anc.calls.back().a, 4.0f);
    ASSERT_EQ(f.hanStep.calls.size(), 3u); // once per laid-out anchor row
    EXPECT_EQ(f.hanStep.calls[0].KekkaIndex, 1);
    // Totals from the rounded body length and the free length 5 + 0.2 → 5.5.
    EXPECT_EQ(f.view.kekkaSheet().text(2, 1), vb::CStr(double(6.3f) + 5.5));
    EXPECT_EQ(s.AutoHanSize[5], sizeBefore);
    EXPECT_EQ(s.LastHaichiCount, 3);
    EXPECT_EQ(f.engine.Layout.HaichiCount, 0);
    // The shown pattern's cost records are the first of the list now.
    EXPECT_EQ(f.dorEred.DorEredPatternCount, 1);

    // With SkipDorEred the run's list stays.
    EngineFixture g;
    g.setRanges({2, 4, 1}, {3, 3, 1}, {30, 30, 5});
    g.engine.ExecAutoCalc();
    g.store().SkipDorEred = 1;
    g.engine.ShowPattern(1, 3.0f, 3, 30.0f);
    EXPECT_EQ(g.dorEred.DorEredPatternCount, 3);
    // A row outside the store is ignored.
    g.engine.ShowPattern(7, 3.0f, 3, 30.0f);
    EXPECT_EQ(g.anc.calls.size(), 4u);
}

} // namespace tervan::autodesign
