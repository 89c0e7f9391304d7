// "反力体設定" of the main window over the library's settings dialog: OK with
// another kind reaches the project's record, and the back-fill page's
// reference buttons open the cost library's read-only views on the project's
// cost files.

#include "main/tests/forms/libraryforms_fixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "cost/forms/costformshost.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/record/haninfdefaults.h"
#include "platform/msg/messagebox.h"
#include "ui/tabs.h"

#include "testsupport/drivers.h"

#include <QPushButton>

using namespace tervan;
using namespace tervan::app;

namespace {
// Both tests reach the dialog through runSettings, so the path is the click on the main window's
// button, then the modal form, then act on that form.
class ReactionSettingsButton : public apptest::LibraryFormsFixture {
protected:
    // Clicks "反力体設定" and works the settings dialog with act.
    static bool runSettings(frmMainMenu& w, const std::function<void(QWidget*)>& act)
    {
        // Set up before the click, because the click comes back only once the dialog has closed;
        // act therefore has to end with a button that closes the form.
        testsupport::ModalAnswer answer([&act](QWidget* form) {
            EXPECT_STREQ(form->metaObject()->className(), "kovo::frmSetting");
            act(form);
        });
        testsupport::click(&w, "cmdCommon_1");
        // False when no dialog came up. The expectations inside act have not run then, so the
        // callers assert on this result.
        return answer.answered();
    }
};
} // namespace

TEST_F(ReactionSettingsButton, OKWithAnotherKindReachesTheProject)
{
    msg::ScriptedResponder messages;
    frmMainMenu w;
    prj::ProjectData& p = prj::project();
    // Kind 0 and a cleared modified flag are the starting point, so that a change to kind 2 shows
    // in both.
    p.gHanInf.Type_Han = 0;
    p.gHanInf.Siji = 200;
    p.gDataModified = false;

    // The first round picks kind 2 but leaves by cmdButton_1: the record must keep kind 0 and the
    // project must stay unmodified.
    ASSERT_TRUE(runSettings(w, [](QWidget* d) {
        testsupport::click(d, "optHanSyubetu_2");
        testsupport::click(d, "cmdButton_1");
    }));
    EXPECT_EQ(p.gHanInf.Type_Han, 0);
    EXPECT_FALSE(p.gDataModified);

    // The same choice again, closed by cmdButton_0. Only the closing button differs from the first
    // round, so the change below is due to it.
    ASSERT_TRUE(runSettings(w, [](QWidget* d) {
        testsupport::click(d, "optHanSyubetu_2");
        testsupport::click(d, "cmdButton_0");
    }));
    EXPECT_EQ(p.gHanInf.Type_Han, 2);
    // The title has to follow the kind: Type_Han 2 goes with entry 2 of the list of kind names.
    EXPECT_EQ(p.gHanInf.Han_Title, kovo::hanrec::HanKindNames().at(2));
    EXPECT_TRUE(p.gDataModified);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ReactionSettingsButton, BackFillReferencesOpenTheCostViewsOfTheProjectsFiles)
{
    msg::ScriptedResponder messages;
    frmMainMenu w;
    prj::ProjectData& p = prj::project();
    p.gHanInf.Type_Han = 6; // PC frame, sub-type 1: back-fill index 1
    p.gHanInf.Type_PC[0] = 1;
    p.gHanInf.Siji = 200;
    p.gCondChoice.strFileNameT = QStringLiteral("Tanka.t131");
    p.gCondChoice.strFileNameB = QStringLiteral("Bugakari.b130");

    QStringList opened;
    ASSERT_TRUE(runSettings(w, [&opened](QWidget* d) {
        d->findChild<ui::Tabs*>(QStringLiteral("SSTab1"))->setCurrentIndex(12);
        testsupport::click(d, "ChkZabuton");
        for (const char* button : {"CmdTanka", "CmdSekouryou"}) {
            // A fresh answer for each button, nested in the one for the settings dialog, which
            // stays open underneath while the view is worked.
            testsupport::ModalAnswer view([&opened](QWidget* v) {
                opened << QString::fromLatin1(v->metaObject()->className());
                // The two views do not share a closing button, so CmdCancel is pressed where the
                // view has one and Command2 otherwise.
                testsupport::click(v, v->findChild<QPushButton*>(QStringLiteral("CmdCancel")) ? "CmdCancel" : "Command2");
            });
            testsupport::click(d, QLatin1String(button));
            EXPECT_TRUE(view.answered()) << button;
        }
        testsupport::click(d, "cmdButton_1");
    }));
    // The order matters: CmdTanka is pressed first and must give frmTanka, CmdSekouryou second and
    // must give frmBugaH.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("qost::frmTanka"), QStringLiteral("qost::frmBugaH")}));
    EXPECT_TRUE(messages.messages().isEmpty());
}
