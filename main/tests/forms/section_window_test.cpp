#include "main/forms/coordinate_input.h"
#include "main/forms/norimenselect.h"
#include "main/forms/sectioninputtabs.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::section;

namespace {

struct SectionWindow : ::testing::Test {
    prj::ProjectData p;
    std::array<int32_t, 11> colors = DoshituColorDefaults;
    QStringList calls;
    bool startRun = false;
    msg::ScriptedResponder boxes;
    std::unique_ptr<coordinate_INPUT> w;

    void SetUp() override
    {
        SectionWindowHost host;
        host.ShowConditions = [this] {
            calls << "conditions";
            return startRun;
        };
        host.ExecAutoCalc = [this] { calls << "engine"; };
        host.ShowResultList = [this] { calls << "results"; };
        host.SaveAs = [this] { calls << "save"; };
        host.Closed = [this](int returnTo) { calls << QStringLiteral("closed %1").arg(returnTo); };
        host.FileName = [] { return QStringLiteral("斜面.qv13"); };
        w = std::make_unique<coordinate_INPUT>(p, colors, host);
    }

    void setLine(int kind, std::vector<typZAHYOU> points)
    {
        p.Section.Lines.ZahyouCount[size_t(kind)] = int16_t(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            p.Section.Lines.Zahyou(int(i), kind) = points[i];
    }

    // A ground line over one strata line, both strata with a soil class.
    void strata()
    {
        setLine(KindGround, {{0, 30}, {40, 30}, {100, 10}});
        setLine(KindFirstStratum, {{0, 15}, {100, 5}});
        p.Section.Lines.TisouDoshitu[0] = 2;
        p.Section.Lines.TisouDoshitu[1] = 8;
    }

    // A click on the drawing at a section point.
    void clickAt(double x, double y)
    {
        const DrawTransform& t = w->transform();
        w->DRAW_Picture_Aria(float(basDrawAshiba::ToDrawX(t, x)), float(basDrawAshiba::ToDrawY(t, y)), false);
    }
};

} // namespace

TEST_F(SectionWindow, OpeningTakesBackupsAndClosingRestoresTheRecordsAfterARun)
{
    p.gHanInf.Siji = 200;
    w->Open(false, false, false);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("自動計算の地形条件 - [斜面.qv13]"));
    w->guard().runStarted();
    p.gHanInf.Siji = 300;
    ASSERT_TRUE(testsupport::click(w.get(), "Command24"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(p.gHanInf.Siji, 200);
    EXPECT_TRUE(p.AutoFormOpened);
    EXPECT_EQ(calls, QStringList{"closed 2"});
}

TEST_F(SectionWindow, TheRangeStepNeedsTheStrataThenTheSlipSurfaceAndTheAnchorageGround)
{
    strata();
    w->Open(false, false, false);
    boxes.clear();
    w->VmFBFlow_Click(1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, MsgNoSlipSurface);
    EXPECT_EQ(w->inputTabs()->currentTab(), SectionInputTabs::TabSlip);

    boxes.clear();
    p.Section.Lines.TisouDoshitu[1] = 0; // a stratum without its soil class
    w->VmFBFlow_Click(1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_NE(boxes.messages()[0].text, MsgNoSlipSurface) << "the strata check comes first";
}

TEST_F(SectionWindow, RangeEndsArePickedOnTheDrawingWhileTheRangeDialogIsOpen)
{
    strata();
    setLine(KindSlip, {{10, 30}, {90, 5}});
    setLine(KindAnchorage, {{20, 20}, {95, 0}});
    w->Open(false, false, false);
    boxes.clear();
    w->VmFBFlow_Click(1);
    ASSERT_TRUE(boxes.messages().isEmpty()) << boxes.messages().value(0).text.toStdString();
    Norimen_Select* dlg = w->rangeDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(w->BusyFlag());

    clickAt(40.5, 29.5); // near ground point 2: the upper end
    clickAt(99.0, 10.5); // near ground point 3: the lower end
    EXPECT_EQ(p.RangesWk.NoriIdxWk(0, 0), 2);
    EXPECT_EQ(p.RangesWk.NoriIdxWk(1, 0), 3);

    ASSERT_TRUE(testsupport::click(dlg, "CmdOK"));
    QApplication::processEvents();
    EXPECT_FALSE(w->BusyFlag());
    EXPECT_EQ(w->rangeDialog(), nullptr);
    EXPECT_EQ(p.Section.Ranges.NoriIdx(0, 0), 2);
    EXPECT_EQ(p.Section.Ranges.NoriIdx(1, 0), 3);

    // With a range the conditions step asks the conditions form; a run
    // clears the keep flags, runs the engine and opens the result list.
    w->VmFBFlow_Click(2);
    EXPECT_EQ(calls, QStringList{"conditions"});
    startRun = true;
    w->VmFBFlow_Click(2);
    EXPECT_EQ(calls, (QStringList{"conditions", "conditions", "engine", "results"}));
    EXPECT_EQ(w->guard().KeepAncInf, 0);
}

TEST_F(SectionWindow, MouseInputAppendsAndReplacesPointsOfTheLineBeingEdited)
{
    w->Open(false, false, false);
    ASSERT_TRUE(testsupport::click(w.get(), "Check2"));
    clickAt(12.3456, 7.0);
    clickAt(20, 5);
    ASSERT_EQ(p.Section.Lines.ZahyouCount[KindGround], 2);
    EXPECT_EQ(p.Section.Lines.Zahyou(0, KindGround), (typZAHYOU{12.346, 7.0}));
    EXPECT_TRUE(p.gDataModified);

    // The slip surface's new point gets the straight shape.
    w->inputTabs()->setCurrentTab(SectionInputTabs::TabSlip);
    w->inputTabs()->GotoNextRow();
    p.Section.Lines.SuberimenKeijyou[0] = 3;
    clickAt(30, 30);
    EXPECT_EQ(p.Section.Lines.ZahyouCount[KindSlip], 1);
    EXPECT_EQ(p.Section.Lines.SuberimenKeijyou[0], 0);
}

TEST_F(SectionWindow, SavingFromTheWindowSavesOnlyAnAdoptedPattern)
{
    p.gHanInf.Siji = 200;
    w->Open(false, false, false);
    w->guard().runStarted();
    p.gHanInf.Siji = 300;
    ASSERT_TRUE(testsupport::click(w.get(), "CmdDataSave"));
    EXPECT_EQ(calls, QStringList{"save"});
    EXPECT_EQ(p.gHanInf.Siji, 200);
}

// The window with a small section, its strata recognised, written as PNG when
// TV_SCREENSHOT_DIR names a folder (skipped otherwise):
//   TV_SCREENSHOT_DIR=docs/screenshots build/tests/main_tests --gtest_filter='SectionWindow.Screenshot'
TEST_F(SectionWindow, Screenshot)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    strata();
    setLine(KindSlip, {{10, 30}, {50, 14}, {90, 7}});
    p.Section.Lines.SuberimenKeijyou[0] = 1;
    setLine(KindAnchorage, {{20, 22}, {95, 2}});
    p.Section.Ranges.NoriIdx(0, 0) = 2;
    p.Section.Ranges.NoriIdx(1, 0) = 3;
    w->Open(false, false, false);
    w->resize(1180, 760);
    ASSERT_TRUE(w->grab().save(folder + QStringLiteral("/coordinate_INPUT.png")));
    w->inputTabs()->setCurrentTab(SectionInputTabs::TabSoil);
    ASSERT_TRUE(testsupport::click(w.get(), "VmFBTisouNinshiki"));
    ASSERT_TRUE(w->grab().save(folder + QStringLiteral("/coordinate_INPUT_strata.png")));
}
