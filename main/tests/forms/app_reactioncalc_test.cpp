// "反力体計算" of the main window: the library's calculation dialog of the
// project's kind opens, OK brings its record into the project, and the way
// back to the settings opens the settings dialog.

#include "main/tests/forms/libraryforms_fixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "cost/forms/costformshost.h"
#include "reaction/forms/kovoformshost.h"
#include "platform/msg/messagebox.h"

#include "testsupport/drivers.h"

#include <QPushButton>

#include <optional>

using namespace tervan;
using namespace tervan::app;

namespace {
class ReactionCalcButton : public apptest::LibraryFormsFixture {};
} // namespace

TEST_F(ReactionCalcButton, OpensTheDialogOfTheKindAndKeepsItsRecord)
{
    msg::ScriptedResponder messages;
    for (int i = 0; i < 4; ++i)
        messages.queue(msg::vbNo); // go on without the estimate if a cost file is missing
    frmMainMenu w;
    prj::ProjectData& p = prj::project();
    p.gHanInf.Type_Han = 6;
    p.gHanInf.Siji = 200;
    p.gHanInf.SekkeiAnchor = 100;
    ASSERT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdAnchor_3"))->isEnabled());

    {
        testsupport::ModalAnswer answer([](QWidget* form) {
            EXPECT_STREQ(form->metaObject()->className(), "kovo::frmCalc6");
            testsupport::enter(form, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("150"));
            testsupport::click(form, "cmdButton_1");
        });
        testsupport::click(&w, "cmdAnchor_3");
        ASSERT_TRUE(answer.answered());
    }
    EXPECT_FLOAT_EQ(p.gHanInf.SekkeiAnchor, 150);

    std::optional<testsupport::ModalAnswer> settings;
    bool settingsShown = false;
    {
        testsupport::ModalAnswer answer([&](QWidget* form) {
            settings.emplace([&settingsShown](QWidget* s) {
                settingsShown = QString::fromLatin1(s->metaObject()->className()) == QStringLiteral("kovo::frmSetting");
                testsupport::click(s, "cmdButton_1");
            });
            testsupport::enter(form, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("170"));
            testsupport::click(form, "cmdButton_3");
        });
        testsupport::click(&w, "cmdAnchor_3");
        ASSERT_TRUE(answer.answered());
    }
    EXPECT_TRUE(settingsShown);
    EXPECT_FLOAT_EQ(p.gHanInf.SekkeiAnchor, 170);
}
