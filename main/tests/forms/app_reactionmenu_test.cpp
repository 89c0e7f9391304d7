// The reaction-structure information menu's standard sections and safety
// factors, and the conditions form's standard-section button, worked through
// the library's own dialogs.

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/forms/auto_cal.h"

#include "reaction/entry/clshanryoku.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/products/productdb.h"
#include "reaction/section/seinouanzen.h"
#include "reaction/state/modulestate.h"
#include "ui/danmenlistview.h"
#include "ui/tabs.h"

#include "testsupport/drivers.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using namespace tervan;
using namespace tervan::app;

namespace {
// Set up in layers and taken down in reverse: the library forms go in after the base fixture and
// come out before it is torn down.
class ReactionMenu : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
        kovo::installLibraryForms();
    }
    void TearDown() override
    {
        kovo::uninstallLibraryForms();
        AppFixture::TearDown();
    }
};
} // namespace

// Checks the edit in two places, first in the project's copy and then in a list loaded anew, so a
// change kept only in memory would not pass.
TEST_F(ReactionMenu, StandardSectionsEditedAndStoredForTheNextStart)
{
    frmMainMenu w;
    auto* item = w.findChild<QAction*>(QStringLiteral("mnuHDanmen"));
    // The null test comes first, so isEnabled() is not called when the menu item is missing.
    ASSERT_TRUE(item && item->isEnabled());
    testsupport::ModalAnswer edit([](QWidget* d) {
        auto* combo = testsupport::find<QComboBox>(d, "CmbFrameType");
        ASSERT_TRUE(combo->isEnabled());
        // The combo index and the list number differ: index 2 here is item 4 of the frame list
        // checked below.
        combo->setCurrentIndex(2); // 十字ブロック
        testsupport::typeCell(d, "SprdDanmen", ui::UCtrlDanmenList::ColB, 1, "555");
        testsupport::click(d, "OKButton");
    });
    item->trigger();
    ASSERT_TRUE(edit.answered());
    // The project takes a copy of the stored list; the cross block is item 4.
    ASSERT_TRUE(prj::project().gGenbaFrameList);
    EXPECT_EQ(prj::project().gGenbaFrameList->item(4)->DanmenList->item(1)->b, 555);
    // A new start reads the product database again.
    kovo::mSubHanryoku::state().GenbaFrameList.reset();
    ASSERT_TRUE(kovo::basKikaku::LoadGenbaFrames());
    EXPECT_EQ(kovo::mSubHanryoku::state().GenbaFrameList->item(4)->DanmenList->item(1)->b, 555);
    // Item 1 was not chosen in the combo box, so a 555 here would mean the edit had spilled over
    // into another kind.
    EXPECT_NE(kovo::mSubHanryoku::state().GenbaFrameList->item(1)->DanmenList->item(1)->b, 555);
}

// Set two is index 1 both in the combo box and in the array read back. The 1.25 typed into column
// 6, row 1 must arrive as Gammaf[0] of that set.
TEST_F(ReactionMenu, SafetyFactorsOfSetTwoReachTheFile)
{
    frmMainMenu w;
    auto* item = w.findChild<QAction*>(QStringLiteral("mnuHSeinouKeisuu"));
    ASSERT_TRUE(item && item->isEnabled());
    testsupport::ModalAnswer edit([](QWidget* d) {
        EXPECT_EQ(testsupport::find<QPushButton>(d, "OKButton")->text(), QStringLiteral("OK"));
        testsupport::find<QComboBox>(d, "CmbSyutten")->setCurrentIndex(1);
        testsupport::typeCell(d, "SprdAnzenKeisuu", 6, 1, "1.25");
        testsupport::click(d, "OKButton");
    });
    item->trigger();
    ASSERT_TRUE(edit.answered());
    kovo::section::AnzenSetArray sets;
    // Reads into a fresh array from the files under the test's own tree, so the check rests on
    // what OK wrote and not on the dialog's state.
    kovo::basIniFile::ReadSeinouAnzen(sets, tree.root());
    EXPECT_FLOAT_EQ(sets[1].Gammaf[0], 1.25f);
}

TEST_F(ReactionMenu, ConditionsFormAssignsAllSectionsOfItsKind)
{
    AppState& app = appState();
    app.gHanryoku->GetGenbaFrameListClone(); // make sure the list exists
    // Shares the library's list rather than copying it, so the 777 written through it below is
    // what the dialog finds.
    auto stored = kovo::mSubHanryoku::state().GenbaFrameList;
    ASSERT_TRUE(stored && stored->Count() == 5);
    stored->item(1)->DanmenList->item(1)->b = 777;
    AutoCalHost host;
    host.HanType = [] { return int16_t(1); };
    host.TekkinNameList = [&app] { return app.gHanryoku->SetTekkinNameList(); };
    // The host calls the library's real section dialog, so the button is tested right through to
    // the values it brings back.
    host.DanmenShow = [&app](int16_t kind) { return app.gHanryoku->mnuHDanmenShow(kind, false, false, false); };
    host.GenbaFrameListClone = [&app] { return app.gHanryoku->GetGenbaFrameListClone(); };
    prj::project().gHanInf.Type_Han = 0;
    Auto_Cal form(prj::project(), host);
    // The form must not hold 777 yet; if it did, the last check would pass without the button
    // having done anything.
    ASSERT_NE(form.work().FrameList->item(1)->DanmenList->item(1)->b, 777);
    testsupport::ModalAnswer assign([](QWidget* d) {
        EXPECT_EQ(testsupport::find<QPushButton>(d, "OKButton")->text(), QStringLiteral("一括代入"));
        // Opened from the form, the dialog is bound to the form's kind and the choice is locked,
        // whereas from the menu it is open.
        EXPECT_FALSE(testsupport::find<QComboBox>(d, "CmbFrameType")->isEnabled());
        testsupport::click(d, "OKButton");
    });
    // The sections tab is brought forward and the form shown before the button on it is pressed.
    form.tabs()->setCurrentIndex(autodesign::TabSections);
    form.show();
    ASSERT_TRUE(testsupport::click(&form, "CmdDanmen"));
    ASSERT_TRUE(assign.answered());
    // The click returned after the dialog closed, so the work list must now hold the value planted
    // in the stored list.
    EXPECT_EQ(form.work().FrameList->item(1)->DanmenList->item(1)->b, 777);
}
