/*
 * Clicks the main window's cmdAnchor_0 button and follows the section window it opens. The fixture
 * fills the shared project record so that the command has complete input, and keeps message boxes
 * in a scripted responder. One test takes a single main window through open, close, resume and
 * reopen, reading the section window's guard to tell a resume from a fresh opening. The other
 * spoils the record and expects a message instead of a window.
 */
#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/forms/coordinate_input.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QMenuBar>

using namespace tervan;
using namespace tervan::app;

namespace {

class AutoDesignButton : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        apptest::completeAutoDesignSettings(prj::project());
    }
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(AutoDesignButton, OpensTheSectionWindowOverTheDisabledMainWindowAndComesBack)
{
    frmMainMenu w;
    w.show();
    // Set before the click, because the opening takes the backup that the later 300 is rolled back
    // to.
    prj::project().gHanInf.Siji = 200;
    prj::project().Auto.AutoShiatuONOFF = true;
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_0"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_TRUE(prj::project().gHanInf.bolShiatuCalcONOFF) << "the bearing-stress switch goes with the window";
    coordinate_INPUT* section = w.sectionWindow();
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->isVisible());
    EXPECT_FALSE(w.centralWidget()->isEnabled());
    EXPECT_FALSE(w.menuBar()->isEnabled());

    // A run changes the reaction record; closing without adopting restores it.
    section->guard().runStarted();
    prj::project().gHanInf.Siji = 300;
    ASSERT_TRUE(testsupport::click(section, "CmdClose"));
    EXPECT_FALSE(section->isVisible());
    EXPECT_TRUE(w.centralWidget()->isEnabled());
    EXPECT_EQ(prj::project().gHanInf.Siji, 200);
    EXPECT_TRUE(prj::project().AutoFormOpened);

    // Nothing changed since: the kept window comes back as it was.
    section->guard().KeepHanInf = 5;
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_0"));
    EXPECT_TRUE(section->isVisible());
    // The 5 is only a marker. A fresh opening sets KeepHanInf to -1, as the last step shows, so a
    // surviving 5 proves the resume.
    EXPECT_EQ(section->guard().KeepHanInf, 5) << "no new backups on a resume";
    ASSERT_TRUE(testsupport::click(section, "CmdClose"));

    // After a change in the main window it opens afresh.
    appState().AutoDataChanged = true;
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_0"));
    EXPECT_EQ(section->guard().KeepHanInf, -1);
    ASSERT_TRUE(testsupport::click(section, "CmdClose"));
}

TEST_F(AutoDesignButton, AnIncompleteAnchorRecordStopsBeforeTheWindow)
{
    frmMainMenu w;
    // A tendon count of 0 alone spoils the settings that SetUp completed.
    prj::project().gAncInf.intTendonNum = 0;
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_0"));
    EXPECT_EQ(w.sectionWindow(), nullptr);
    EXPECT_FALSE(boxes.messages().isEmpty());
    EXPECT_TRUE(w.centralWidget()->isEnabled());
}
