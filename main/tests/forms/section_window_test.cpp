#include "main/forms/coordinate_input.h"
#include "main/tests/forms/sectionwindow_support.h"
#include "main/forms/norimenselect.h"
#include "main/forms/sectioninputtabs.h"
#include "main/forms/sectionresultpanel.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "ui/drawingview.h"
#include "ui/twips.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::section;

namespace {
using SectionWindow = sectiontest::SectionWindowFixture;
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

    // A click in the margin left of or below the drawn range is no point:
    // refused with the range named, the line unchanged.
    const DrawTransform& t = w->transform();
    for (const auto& [x, y] : {std::pair{t.DrawXMin - 1.47, 20.0}, std::pair{50.0, t.DrawYMin - 2.0}}) {
        boxes.clear();
        clickAt(x, y);
        EXPECT_EQ(p.Section.Lines.ZahyouCount[KindSlip], 1) << x << ", " << y;
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("表示範囲の外"))) << boxes.messages()[0].text.toStdString();
    }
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

TEST_F(SectionWindow, TheBrowseButtonsWalkThePatternsOfTheRun)
{
    p.gUnitSI = 1;
    w->Open(false, false, false);
    results({row(1.5f, 3, 20, "A"), row(2.0f, 4, 25, "B", 7), row(2.5f, 5, 30, "C")});
    p.AutoResults.AutoRunStarted = false;
    w->Command20_Click(3);
    EXPECT_TRUE(calls.isEmpty()) << "nothing is shown before a run";

    p.AutoResults.AutoRunStarted = true;
    const struct {
        int button;
        int index;
    } steps[] = {{3, 2}, {2, 2}, {1, 1}, {0, 0}, {1, 0}, {2, 1}};
    for (const auto& step : steps) {
        calls.clear();
        w->Command20_Click(step.button);
        EXPECT_EQ(p.AutoResults.AutoKekkaIndex, step.index) << "button " << step.button;
        EXPECT_EQ(calls, QStringList{QStringLiteral("pattern %1").arg(step.index)});
    }
    // Pattern 2 (index 1) is shown, its kind and tendon in red for its error code.
    EXPECT_EQ(text("imNumber10"), QStringLiteral("2 / 3"));
    EXPECT_EQ(text("Label15"), QStringLiteral("B"));
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label15"))->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_EQ(text("imNumber5"), QStringLiteral("2.00"));
    EXPECT_EQ(text("imNumber6"), QStringLiteral("2.50"));
    EXPECT_EQ(text("imNumber7"), QStringLiteral("4"));
    EXPECT_EQ(text("imNumber11"), QStringLiteral("250.5"));

    w->ClearKekkaList();
    EXPECT_EQ(text("imNumber10"), QStringLiteral("0 / 0"));
    EXPECT_EQ(text("Label15"), QString());
    // No value is shown for a pattern that no longer exists.
    for (const char* box : {"imNumber5", "imNumber6", "imNumber7", "imNumber8", "imNumber11"})
        EXPECT_EQ(text(box), QString()) << box;
    EXPECT_EQ(p.AutoResults.AutoKekkaSaveNum, 0);
}

// A pattern whose product table the reaction-structure library refuses is
// not shown: the box is the library's refusal (no internal-error heading)
// and the panel goes back to the pattern shown before, heading, counter and
// rows of one pattern. With no pattern to go back to, no rows of another
// pattern stay under the refused one's heading.
TEST_F(SectionWindow, ARefusedPatternKeepsThePanelOnOnePattern)
{
    w->Open(false, false, false);
    results({row(1.5f, 3, 20, "A"), row(2.0f, 4, 25, "B"), row(2.5f, 5, 30, "C")});
    w->Command20_Click(0);
    grid::SheetModel& rows = w->resultPanel()->kekkaList();
    rows.setText(1, 1, QStringLiteral("rows of A"));
    refusedPattern = 1;
    boxes.clear();
    calls.clear();
    w->Command20_Click(2);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("HanData/NijiPC.dat を読み込めませんでした。"));
    EXPECT_EQ(boxes.messages()[0].icon(), msg::vbCritical);
    EXPECT_EQ(calls, (QStringList{"pattern 1", "pattern 0"}));
    EXPECT_EQ(p.AutoResults.AutoKekkaIndex, 0);
    EXPECT_EQ(text("imNumber10"), QStringLiteral("1 / 3"));
    EXPECT_EQ(text("Label15"), QStringLiteral("A"));

    // The next step goes on from the pattern shown.
    refusedPattern = -1;
    w->Command20_Click(2);
    EXPECT_EQ(text("Label15"), QStringLiteral("B"));

    w->ClearKekkaList();
    results({row(1.5f, 3, 20, "A"), row(2.0f, 4, 25, "B")});
    rows.setText(1, 1, QStringLiteral("rows of an earlier run"));
    refusedPattern = 0;
    boxes.clear();
    w->Command20_Click(0);
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(rows.text(1, 1), QString());
}

TEST_F(SectionWindow, TheRedisplayFindsTheShownRowByItsStoredValues)
{
    w->Open(false, false, false);
    // Two rows whose spacing shows alike in the panel ("1.25").
    results({row(1.251f, 3, 20, "A"), row(1.254f, 3, 20, "A"), row(2.0f, 3, 20, "A")});
    w->Command20_Click(2);
    ASSERT_EQ(p.AutoResults.AutoKekkaIndex, 1);

    // The result list reorders the rows: the shown one is found where it went.
    std::swap(p.AutoResults.AutoKekkaCopy[0], p.AutoResults.AutoKekkaCopy[1]);
    std::swap(p.AutoResults.AutoKekkaCopy[1], p.AutoResults.AutoKekkaCopy[2]);
    calls.clear();
    ASSERT_TRUE(testsupport::click(w.get(), "CmdRedraw"));
    EXPECT_EQ(p.AutoResults.AutoKekkaIndex, 0);
    EXPECT_EQ(calls, QStringList{"pattern 0"});

    // A row no longer among them: the last pattern.
    p.AutoResults.AutoKekkaCopy[0].Dansuu = 9;
    w->RedrawPattern();
    EXPECT_EQ(p.AutoResults.AutoKekkaIndex, 2);
}

TEST_F(SectionWindow, AStoppedRunOpensNoResultListAndStepThreeOpensTheRowsOfARun)
{
    strata();
    setLine(KindSlip, {{10, 30}, {90, 5}});
    setLine(KindAnchorage, {{20, 20}, {95, 0}});
    p.Section.Ranges.NoriIdx(0, 0) = 2;
    p.Section.Ranges.NoriIdx(1, 0) = 3;
    p.Auto.AutoSuihei = {1.5, 3.0, 0.5};
    p.Auto.AutoTateType = 0;
    p.Auto.AutoTateRatio = 2;
    // The engine is stopped after its first pattern.
    SectionWindowHost host;
    host.ShowConditions = [this] { return true; };
    host.ExecAutoCalc = [this] {
        calls << "engine";
        EXPECT_TRUE(w->BusyFlag());
        results({row(1.5f, 3, 20, "A")});
        p.AutoResults.CalcStopFlag = -1;
    };
    host.ShowResultList = [this] { calls << QStringLiteral("results %1").arg(p.AutoResults.KekkaAfterCalc); };
    w = std::make_unique<coordinate_INPUT>(p, colors, host);
    w->Open(false, false, false);
    w->VmFBFlow_Click(2);
    EXPECT_EQ(calls, QStringList{"engine"});
    EXPECT_FALSE(w->IsInputSide());
    EXPECT_EQ(text("imNumber2_0"), QStringLiteral("3.00")) << "ratio 2 × spacing 1.5";

    // Without a stop the list opens at the end of the run.
    calls.clear();
    host.ExecAutoCalc = [this] { p.AutoResults.CalcStopFlag = 0; };
    w = std::make_unique<coordinate_INPUT>(p, colors, host);
    w->Open(false, false, false);
    w->VmFBFlow_Click(2);
    EXPECT_EQ(calls, QStringList{"results 1"});
    EXPECT_EQ(p.AutoResults.KekkaAfterCalc, 0);

    // With patterns shown, step 3 opens the list without the input checks.
    results({row(1.5f, 3, 20, "A")});
    int index = 0;
    w->Index_Set(index);
    calls.clear();
    p.Section.Lines.ZahyouCount[KindGround] = 0;
    w->VmFBFlow_Click(3);
    EXPECT_EQ(calls, QStringList{"results 0"});
}

// Before any run there is nothing to list: step 3 says so instead of
// opening an empty list; once a run has left rows it opens the list.
TEST_F(SectionWindow, StepThreeBeforeAnyRunSaysTheCalculationIsStillToBeDone)
{
    strata();
    setLine(KindSlip, {{10, 30}, {90, 5}});
    setLine(KindAnchorage, {{20, 20}, {95, 0}});
    p.Section.Ranges.NoriIdx(0, 0) = 2;
    p.Section.Ranges.NoriIdx(1, 0) = 3;
    w->Open(false, false, false);
    boxes.clear();
    calls.clear();
    w->VmFBFlow_Click(3);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("自動計算が行なわれてません。[自動計算 (配置条件)]より計算してください。"));
    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(',')).toStdString();

    results({row(1.5f, 3, 20, "A")});
    boxes.clear();
    w->VmFBFlow_Click(3);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(calls, QStringList{"results"});
}

TEST_F(SectionWindow, SixZoomStepsThenTheButtonIsRefusedAndTheOriginalSizeComesBack)
{
    w->Open(false, false, false);
    ui::DrawingView* view = w->drawingView();
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(testsupport::click(w.get(), "CmdZoom"));
        EXPECT_EQ(view->mousePointer(), PointerCustom);
        emit view->mouseDown(1, 0, 2500, 2500);
        emit view->mouseUp(1, 0, 2500, 2500);
        EXPECT_EQ(view->zoom(), (step + 1) * 100.0);
        EXPECT_EQ(view->mousePointer(), PointerDefault);
    }
    ASSERT_TRUE(testsupport::click(w.get(), "CmdZoom"));
    EXPECT_FALSE(w->zoomState().ZoomPending);
    EXPECT_EQ(view->mousePointer(), PointerDefault);
    ASSERT_TRUE(testsupport::click(w.get(), "Command29"));
    EXPECT_EQ(view->zoom(), 100.0);
    EXPECT_EQ(w->zoomState().ZoomCount, 0);

    emit view->mouseMove(0, 0, 2500, 2500);
    const QString label = text("Label_ShowXY");
    EXPECT_TRUE(label.startsWith(QStringLiteral("( X , Y ) = ( "))) << label.toStdString();
    EXPECT_TRUE(label.endsWith(QStringLiteral(" )")));
}

TEST_F(SectionWindow, TheStopButtonAsksAndTheWindowKeepsItsSmallestSize)
{
    w->Open(false, false, false);
    EXPECT_GE(w->width(), ui::twipsToPixels(MinWindowWidth));
    w->SetProgressBarVisible(true);
    EXPECT_TRUE(w->BusyFlag());
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Label_ShowXY"))->isVisible());
    boxes.queue(msg::vbNo);
    ASSERT_TRUE(testsupport::click(w.get(), "QuitCalcButton"));
    EXPECT_EQ(p.AutoResults.CalcStopFlag, 0);
    boxes.queue(msg::vbYes);
    ASSERT_TRUE(testsupport::click(w.get(), "QuitCalcButton"));
    EXPECT_EQ(p.AutoResults.CalcStopFlag, -1);
    EXPECT_EQ(boxes.messages().value(0).text, MsgStopRun);
    w->SetProgressBarVisible(false);

    w->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(w->width(), ui::twipsToPixels(MinWindowWidth));
    EXPECT_GE(w->height(), ui::twipsToPixels(MinWindowHeight));
    ASSERT_TRUE(testsupport::click(w.get(), "CmdClose"));
    EXPECT_EQ(size[0], 0);
    EXPECT_EQ(size[2], w->width() * ui::TwipsPerPixel);
}

TEST_F(SectionWindow, AGroundPointEnteredBackwardsIsNamedWhereItIsEnteredAndStopsTheFlow)
{
    strata();
    p.Section.Ranges.NoriIdx(0, 0) = 1;
    p.Section.Ranges.NoriIdx(1, 0) = 2;
    w->Open(false, false, false);
    boxes.clear();
    // Row 4 of the ground line at X 20, left of point 3 at X 100.
    ASSERT_TRUE(testsupport::typeCell(w.get(), "vaSpread3_0", 1, 4, "20"));
    EXPECT_TRUE(boxes.messages().isEmpty());
    ASSERT_TRUE(testsupport::typeCell(w.get(), "vaSpread3_0", 2, 4, "8"));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("地表線の4番目の点の距離 X が前の点より小さく")))
        << boxes.messages()[0].text.toStdString();

    // The conditions step names the point, not a missing soil class, and
    // opens no conditions form.
    for (int step : {1, 2, 3}) {
        boxes.clear();
        calls.clear();
        w->inputTabs()->setCurrentTab(SectionInputTabs::TabSoil);
        w->VmFBFlow_Click(step);
        ASSERT_EQ(boxes.messages().size(), 1) << step;
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("地表線の4番目の点"))) << step;
        EXPECT_EQ(w->inputTabs()->currentTab(), SectionInputTabs::TabGround) << step;
        EXPECT_TRUE(calls.isEmpty()) << step;
    }
}
