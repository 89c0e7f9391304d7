#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"
#include "ui/numberbox.h"
#include "ui/textbox.h"

#include "testsupport/drivers.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

using namespace tervan;
using namespace tervan::app;

namespace {
class MainWindow : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
    }
};
} // namespace

TEST_F(MainWindow, SiteTextsAndPrReachTheRecordsAndMarkTheProject)
{
    frmMainMenu w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TERVAN"));
    EXPECT_FALSE(prj::project().gDataModified);
    testsupport::type(&w, "imTxtGenba_0", QStringLiteral("北斜面地区"));
    testsupport::type(&w, "imTxtGenba_2", QStringLiteral("備考欄"));
    testsupport::type(&w, "imNumAnchor", "350.5");
    const prj::ProjectData& p = prj::project();
    EXPECT_EQ(p.gAncInf.strDistName, QStringLiteral("北斜面地区"));
    EXPECT_EQ(p.gHanInf.Chikumei, QStringLiteral("北斜面地区"));
    EXPECT_EQ(p.gDodomeAncInf.strNote, QStringLiteral("備考欄"));
    EXPECT_FLOAT_EQ(p.gAncInf.sngGRest[1], 350.5f);
    EXPECT_TRUE(p.gDataModified);
    EXPECT_TRUE(appState().AutoDataChanged);

    // Delete empties the box, which stores 0; the box then shows nothing.
    testsupport::pressKey(&w, "imNumAnchor", Qt::Key_Delete);
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 0.0f);
    w.ShowGenbaInfo();
    EXPECT_EQ(testsupport::find<ui::NumberBox>(&w, "imNumAnchor")->text(), QString());

    // Buttons whose dialogs are not built yet are disabled.
    for (const char* name : {"cmdCommon_2", "cmdDodome_1"})
        EXPECT_FALSE(testsupport::find<QPushButton>(&w, name)->isEnabled()) << name;
}

TEST_F(MainWindow, ARunTimeErrorInACommandLeavesTheProjectAsItWas)
{
    frmMainMenu w;
    msg::ScriptedResponder messages;
    prj::project().gAncInf.sngGRest[1] = 10.0f;
    appState().AutoDataChanged = false;
    w.runCommand([] {
        prj::project().gAncInf.sngGRest[1] = 99.0f;
        appState().AutoDataChanged = true;
        vb::raise(vb::ErrNo::Overflow);
    });
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 10.0f);
    EXPECT_FALSE(appState().AutoDataChanged) << "the section window's resume test sees no change";
    ASSERT_EQ(messages.messages().size(), 1);
}

TEST_F(MainWindow, TheStartShowsTheWindowWithTheRecentFilesAndWritesSettingsOnClose)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    prj::project().gAncInf.sngGRest[1] = 123.4f;
    const QString path = file(QStringLiteral("start.qv13"));
    dialogs.queue(path);
    FileSaveAs();

    resetAppState();
    recentMenu() = RecentMenu();
    StartResult started = StartProgram(path, false);
    ASSERT_TRUE(started.window);
    frmMainMenu& w = *started.window;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TERVAN - [start.qv13]"));
    EXPECT_EQ(testsupport::find<ui::NumberBox>(&w, "imNumAnchor")->text(), QStringLiteral("123.4"));
    auto* recent = w.findChild<QAction*>("mnuRecentFile_1");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), path);
    EXPECT_FALSE(w.timer()->isActive()); // autosave off without a settings file
    EXPECT_TRUE(QFile::exists(F() + "/PrintSet.ini"));
    EXPECT_TRUE(QFile::exists(F() + "/AnchorColor.ini"));

    // Closing writes the settings files even when the answer is No.
    messages.queue(msg::vbNo);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(QFile::exists(F() + "/Tervanwin.ini"));
    EXPECT_TRUE(QFile::exists(F() + "/DadIradur.ini"));
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("終了します。よろしいですか？"));
    messages.queue(msg::vbYes);
    EXPECT_TRUE(w.close());

    EXPECT_EQ(StartProgram(QStringLiteral("/DDE#5"), false).exitCode, 2);
}
