// The windows of the libraries as the program's own start-up wires them,
// driven through the real main window: the allowable-value and limit editors
// of the anchor menu, documents that open on the desktop, and the RSI note of
// the conditions form.

#include "main/tests/forms/startedprogram_fixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/autodesign/autocalccheck.h"
#include "main/forms/coordinate_input.h"
#include "main/report/wordout.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/shellopen.h"
#include "ui/tabs.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>

using namespace tervan;
using namespace tervan::app;

namespace {

class MenuWiring : public apptest::StartedProgramFixture {
protected:

    frmMainMenu& start()
    {
        started_ = StartProgram(QString(), false);
        EXPECT_TRUE(started_.window);
        return *started_.window;
    }
    void restart()
    {
        started_.window.reset();
        apptest::uninstallStartWindows();
        lumo::resetState();
        resetAppState();
        start();
    }
    static void trigger(frmMainMenu& w, const QString& item)
    {
        auto* a = w.findChild<QAction*>(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        EXPECT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
    }

    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(MenuWiring, AllowableValuesAndLimitsOpenTheirEditorsAndTheEditsSurviveARestart)
{
    frmMainMenu& w = start();
    const char* criteriaTitles[] = {"", "アンカー体の周面摩擦抵抗", "安全率", "許容引張り力", ""};
    for (int i = 0; i < 5; ++i) {
        QString title;
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            title = dlg->windowTitle();
            if (i == 1) {
                EXPECT_TRUE(testsupport::typeCell(dlg, "sprValue", 6, 7, "0.95")); // gravel, second N value, upper
                testsupport::click(dlg, "OKButton");
            } else {
                static_cast<QDialog*>(dlg)->reject();
            }
        });
        trigger(w, QStringLiteral("mnuAKyoX_%1").arg(i));
        EXPECT_TRUE(answer.answered()) << i;
        EXPECT_FALSE(title.isEmpty()) << i;
        EXPECT_TRUE(title.contains(QString::fromUtf8(criteriaTitles[i]))) << title.toStdString();
    }
    EXPECT_FALSE(prj::project().gDataModified) << "the allowable values are no project data";

    // A limit dialog: the reaction structure takes the first inclination
    // range, and the project counts as changed.
    testsupport::ModalAnswer limit([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("アンカー傾角の制限"));
        EXPECT_TRUE(testsupport::type(dlg, "imTxtMin(0)", "5"));
        EXPECT_TRUE(testsupport::type(dlg, "imTxtMax(0)", "40"));
        testsupport::click(dlg, "OKButton");
    });
    trigger(w, QStringLiteral("mnuALimitX_0"));
    ASSERT_TRUE(limit.answered());
    EXPECT_FLOAT_EQ(prj::project().gHanInf.AlfaLimit1, 5.0f);
    EXPECT_FLOAT_EQ(prj::project().gHanInf.AlfaLimit2, 40.0f);
    EXPECT_TRUE(prj::project().gDataModified);

    // Any limit dialog, even cancelled, refreshes the range.
    for (int i = 1; i < 4; ++i) {
        prj::project().gHanInf.AlfaLimit1 = -1;
        testsupport::ModalAnswer cancel([](QWidget* dlg) { static_cast<QDialog*>(dlg)->reject(); });
        trigger(w, QStringLiteral("mnuALimitX_%1").arg(i));
        EXPECT_TRUE(cancel.answered()) << i;
        EXPECT_FLOAT_EQ(prj::project().gHanInf.AlfaLimit1, 5.0f) << i;
    }
    EXPECT_TRUE(boxes.messages().isEmpty()) << boxes.messages().value(0).text.toStdString();

    // The program started again reads what the editors wrote.
    restart();
    const lumo::AncLimit limits = appState().gAnchor->AncLimitGet();
    EXPECT_FLOAT_EQ(limits.pusrM0.usrVal[0].sngLow, 5.0f);
    EXPECT_FLOAT_EQ(limits.pusrM0.usrVal[0].sngUpp, 40.0f);
    EXPECT_FLOAT_EQ(lumo::state().criteria.pusrSK1.usrUnit[1].usrGravel[1].sngUpp, 0.95f);
}

TEST_F(MenuWiring, ADocumentIsSavedUnderItsKindAndProjectAndOpenedOnTheDesktop)
{
    frmMainMenu& w = start();
    apptest::completeAutoDesignSettings(prj::project());
    appState().gProjectPath = F() + QStringLiteral("/北斜面.qv13");
    ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_0"));
    coordinate_INPUT* section = w.sectionWindow();
    ASSERT_NE(section, nullptr);

    const QString documents = scratch.path() + QStringLiteral("/Documents/");
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    {
        ui::ShellOpenRecorder desktop;
        ASSERT_TRUE(testsupport::click(section, "CmdZahyouWord"));
        EXPECT_EQ(desktop.opened(), QStringList{documents + QStringLiteral("座標一覧表_北斜面_%1.docx").arg(today)});
        EXPECT_TRUE(QFileInfo::exists(desktop.opened().value(0)));
    }
    EXPECT_TRUE(boxes.messages().isEmpty()) << boxes.messages().value(0).text.toStdString();

    // No application for the document: it stays saved, and the message says where.
    ui::ShellOpenHook before = ui::setShellOpenHook([](const QString&) { return false; });
    ASSERT_TRUE(testsupport::click(section, "CmdZahyouWord"));
    ui::setShellOpenHook(std::move(before));
    const QString second = documents + QStringLiteral("座標一覧表_北斜面_%1_2.docx").arg(today);
    EXPECT_TRUE(QFileInfo::exists(second));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("開くアプリケーションが登録されていません")));
    EXPECT_TRUE(boxes.messages()[0].text.endsWith(second));
    ASSERT_TRUE(testsupport::click(section, "CmdClose"));
}

TEST_F(MenuWiring, TheRsiNoteOfTheConditionsFormOpensItsDialog)
{
    frmMainMenu& w = start();
    // An RSI tendon shows the RSI frame of the conditions form.
    prj::ProjectData& p = prj::project();
    p.gAncInf.intTendonNum = 1;
    p.gAncInf.usrTENDON[0].intMeCode = 17;
    p.gAncInf.usrTENDON[0].intStaNo = 0;

    QString noteTitle;
    bool noteAnswered = false;
    testsupport::ModalAnswer conditions([&](QWidget* dlg) {
        testsupport::ModalAnswer note([&](QWidget* d) {
            noteTitle = d->windowTitle();
            d->close();
        });
        // The RSI frame lies on the tab of the other conditions.
        testsupport::find<ui::Tabs>(dlg, "SSTab1")->setCurrentIndex(autodesign::TabOthers);
        EXPECT_TRUE(testsupport::click(dlg, "VmFlatBtnRSI"));
        noteAnswered = note.answered();
        static_cast<QDialog*>(dlg)->reject();
    });
    w.ShowConditionsForm();
    ASSERT_TRUE(conditions.answered());
    EXPECT_TRUE(noteAnswered);
    EXPECT_FALSE(noteTitle.isEmpty());
}

// A command that hands its page or program to the desktop says so, naming
// the page or file, when the desktop cannot open it; the update check names
// the checker it could not start.
TEST_F(MenuWiring, CommandsTheDesktopCannotOpenSaySoAndNameTheTarget)
{
    frmMainMenu& w = start();
    const struct {
        const char* item;
        const char* named;
    } cases[] = {
        {"mnuHelpX_3", "support.html"},
        {"mnuHelpX_4", "techinfo.html"},
        {"mnuHelpX_6", "Renovo"},
    };
    ui::ShellOpenHook before = ui::setShellOpenHook([](const QString&) { return false; });
    for (const auto& c : cases) {
        boxes.clear();
        trigger(w, QLatin1String(c.item));
        ASSERT_EQ(boxes.messages().size(), 1) << c.item;
        EXPECT_TRUE(boxes.messages()[0].text.contains(QLatin1String(c.named))) << boxes.messages()[0].text.toStdString();
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("できませんでした"))) << c.item;
    }
    ui::setShellOpenHook(std::move(before));
}
