// "アンカー設定" of the main window over the anchor library's installed
// setting form: OK marks the project changed, キャンセル leaves the mark as it
// was.

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/forms/coordinate_input.h"
#include "anchor/forms/anchorformshost.h"
#include "platform/msg/messagebox.h"

#include "testsupport/drivers.h"

#include <QPushButton>

using namespace tervan;
using namespace tervan::app;

namespace {
class AnchorSettingsButton : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
        lumo::installAnchorForms();
    }
    void TearDown() override
    {
        lumo::uninstallAnchorForms();
        AppFixture::TearDown();
    }

    // Clicks the button and closes the setting form with the named button.
    static bool runSetting(frmMainMenu& w, const char* closeButton)
    {
        testsupport::ModalAnswer answer([closeButton](QWidget* form) {
            EXPECT_EQ(form->objectName(), QStringLiteral("frmAnchor"));
            testsupport::click(form, QLatin1String(closeButton));
        });
        testsupport::click(&w, "cmdCommon_0");
        return answer.answered();
    }
};
} // namespace

TEST_F(AnchorSettingsButton, OKMarksTheProjectAndCancelKeepsTheMark)
{
    msg::ScriptedResponder messages;
    frmMainMenu w;
    ASSERT_TRUE(testsupport::find<QPushButton>(&w, "cmdCommon_0")->isEnabled());
    prj::project().gAncInf.bytExtType = 1;

    ASSERT_TRUE(runSetting(w, "CmdCancel"));
    EXPECT_FALSE(prj::project().gDataModified);
    EXPECT_EQ(prj::project().gAncInf.bytExtType, 0);

    ASSERT_TRUE(runSetting(w, "CmdOK"));
    EXPECT_TRUE(prj::project().gDataModified);
    EXPECT_TRUE(appState().AutoDataChanged);

    // A change made before is still marked after a cancelled setting.
    ASSERT_TRUE(runSetting(w, "CmdCancel"));
    EXPECT_TRUE(prj::project().gDataModified);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(AnchorSettingsButton, TheOnwardButtonOpensTheSectionWindow)
{
    msg::ScriptedResponder messages;
    apptest::completeAutoDesignSettings(prj::project());
    frmMainMenu w;
    w.show();
    ASSERT_TRUE(runSetting(w, "cmdAutoCal"));
    for (const auto& m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
    ASSERT_NE(w.sectionWindow(), nullptr);
    EXPECT_TRUE(w.sectionWindow()->isVisible());
    testsupport::click(w.sectionWindow(), "CmdClose");
}
