// The slope section as a new user enters it: a demo project with every
// setting complete is opened, "自動計算" opens the section window, the
// lines are typed, the slip surface comes from a single circle, the strata
// get their soil classes and are drawn, two slope ranges are picked on the
// drawing, the project is saved from the window, closed and opened again
// from the recent-file list: everything is back and drawn the same.
//
// The demo project (the settings and the section entered here, as saved from
// the window) is written by this test; with TV_DEMO_DIR set it is copied
// there as section-demo.qv13 (the copy kept in tests/data):
//   TV_DEMO_DIR=tests/data build/tests/main_tests --gtest_filter='SectionWalkthrough.*'

#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/norimenselect.h"
#include "main/forms/sectioninputtabs.h"
#include "main/section/drawtransform.h"
#include "platform/draw/recordingsurface.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/drawingview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>

using namespace tervan;
using namespace tervan::app;
using namespace tervan::section;

namespace {

class SectionWalkthrough : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        apptest::completeAutoDesignSettings(prj::project());
        prj::project().gAncInf.strDistName = QStringLiteral("デモ現場");
    }

    // Types the points of one line into its grid (0 ground, 1 slip surface,
    // 2 anchorage ground, 3 the strata line chosen), row by row.
    void typeLine(coordinate_INPUT* w, int grid, const std::vector<typZAHYOU>& points)
    {
        const QString name = QStringLiteral("vaSpread3_%1").arg(grid);
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_TRUE(testsupport::typeCell(w, name, 1, int(i) + 1, QString::number(points[i].X)));
            ASSERT_TRUE(testsupport::typeCell(w, name, 2, int(i) + 1, QString::number(points[i].Y)));
        }
    }

    // A click with the left button at a section point of the drawing.
    static void clickAt(coordinate_INPUT* w, double x, double y)
    {
        const DrawTransform& t = w->transform();
        const auto dx = float(basDrawAshiba::ToDrawX(t, x));
        const auto dy = float(basDrawAshiba::ToDrawY(t, y));
        emit w->drawingView()->mouseDown(1, 0, dx, dy);
        emit w->drawingView()->mouseUp(1, 0, dx, dy);
    }

    // A menu command of the main window.
    static bool trigger(frmMainMenu& main, const char* name)
    {
        auto* a = main.findChild<QAction*>(QLatin1String(name));
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        return true;
    }

    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
};

} // namespace

TEST_F(SectionWalkthrough, EnterPickSaveCloseAndReopen)
{
    // A project saved with every setting complete and no section yet.
    const QString demo = file(QStringLiteral("settings-only.qv13"));
    ASSERT_EQ(prj::SaveAncFile(demo), 0);

    frmMainMenu main;
    main.show();
    dialogs.queue(demo);
    ASSERT_TRUE(trigger(main, "mnuFileX_1"));
    ASSERT_EQ(appState().gProjectPath, demo);

    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    SectionInputTabs* tabs = w->inputTabs();

    // Ground line, two strata lines, anchorage ground.
    typeLine(w, 0, {{0, 30}, {30, 30}, {60, 20}, {100, 8}});
    tabs->setCurrentTab(SectionInputTabs::TabStrata);
    typeLine(w, 3, {{0, 18}, {100, 2}});
    testsupport::find<QComboBox>(w, QStringLiteral("CmbTisouNo"))->setCurrentIndex(1);
    typeLine(w, 3, {{0, 10}, {100, -4}});
    tabs->setCurrentTab(SectionInputTabs::TabAnchorage);
    typeLine(w, 2, {{20, 24}, {100, 0}});

    // The slip surface from a single circle crossing the ground twice.
    tabs->setCurrentTab(SectionInputTabs::TabSlip);
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            testsupport::enter(dlg, "imNumber1_0", QStringLiteral("60"));
            testsupport::enter(dlg, "imNumber1_1", QStringLiteral("70"));
            testsupport::enter(dlg, "imNumber1_2", QStringLiteral("55"));
            testsupport::click(dlg, "Command1");
        });
        ASSERT_TRUE(testsupport::click(w, "CmdTanenko"));
    }
    prj::ProjectData& p = prj::project();
    ASSERT_EQ(p.Section.Lines.ZahyouCount[KindSlip], 3);

    // Soil classes of the three strata, then the strata drawn in colour.
    tabs->setCurrentTab(SectionInputTabs::TabSoil);
    tabs->SetTisouDoshitu(1, 2);
    tabs->SetTisouDoshitu(2, 3);
    tabs->SetTisouDoshitu(3, 8);
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    ASSERT_TRUE(testsupport::click(w, "VmFBTisouNinshiki"));
    const QString strata = w->drawingView()->surface().dump();
    for (int code : {2, 3, 8})
        EXPECT_TRUE(strata.contains(draw::dumpColour(draw::Colour(appState().DoshituColor[size_t(code)]))))
            << "soil " << code;

    // Two slope ranges picked on the drawing.
    boxes.clear();
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_1"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    Norimen_Select* ranges = w->rangeDialog();
    ASSERT_NE(ranges, nullptr);
    clickAt(w, 30.2, 29.8);
    clickAt(w, 59.7, 20.1);
    testsupport::find<QComboBox>(ranges, QStringLiteral("CmbNorimen"))->setCurrentIndex(1);
    clickAt(w, 60.3, 19.9);
    clickAt(w, 99.6, 8.2);
    ASSERT_TRUE(testsupport::click(ranges, "CmdOK"));
    QApplication::processEvents();
    EXPECT_EQ(p.Section.Ranges.NoriIdx(0, 0), 2);
    EXPECT_EQ(p.Section.Ranges.NoriIdx(1, 0), 3);
    EXPECT_EQ(p.Section.Ranges.NoriIdx(0, 1), 3);
    EXPECT_EQ(p.Section.Ranges.NoriIdx(1, 1), 4);

    // Save from the window (save as, over the demo's copy), close.
    const QString saved = file(QStringLiteral("断面入力済み.qv13"));
    dialogs.queue(saved);
    ASSERT_TRUE(testsupport::click(w, "CmdDataSave"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("[断面入力済み.qv13]")));
    const QString demoDir = qEnvironmentVariable("TV_DEMO_DIR");
    if (!demoDir.isEmpty()) {
        const QString kept = demoDir + QStringLiteral("/section-demo.qv13");
        QDir().mkpath(demoDir);
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(saved, kept));
    }
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_0"));
    const QString drawn = w->drawingView()->surface().dump();
    const SectionData entered = p.Section;
    ASSERT_TRUE(testsupport::click(w, "CmdClose"));
    EXPECT_FALSE(w->isVisible());

    // A new project, then the saved one from the recent-file list.
    boxes.clear();
    // Saved, then closed without a change: nothing to ask about.
    ASSERT_TRUE(trigger(main, "mnuFileX_0"));
    EXPECT_EQ(boxes.messages().size(), 0);
    EXPECT_EQ(prj::project().Section.Lines.ZahyouCount[KindGround], 0);
    auto* recent = main.findChild<QAction*>(QStringLiteral("mnuRecentFile_1"));
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->text().contains(QStringLiteral("断面入力済み.qv13")));
    recent->trigger();
    ASSERT_EQ(appState().gProjectPath, saved);
    EXPECT_TRUE(prj::project().Section == entered);

    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->drawingView()->surface().dump(), drawn);
    ASSERT_TRUE(testsupport::click(w, "CmdClose"));
}
