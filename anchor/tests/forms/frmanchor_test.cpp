// The anchor setting form driven through its controls, offscreen, on a copy
// of the delivered data: how it closes and what DataSetting hands back, the
// entries reaching the record, the method choice in master order, the
// selection-type question, the earth-retaining layout, a load that fails,
// and the explanation windows.

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/ancinputcheck.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/anchorformshost.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/forms/frmanchor.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/calc_support.h"
#include "anchor/tests/forms/frmanchor_support.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;
using testsupport::click;
using testsupport::find;

namespace {

using test::FormFixture;

// One DataSetting call with a script run on the open form.
struct SettingRun {
    int16_t numType = 1;
    int16_t selType = 0;
    CDataCheck conditions;
    typ_Anc quantity;
    bool ok = false;
    // Set once a frmAnchor really came up. Expectations inside a script are skipped silently when
    // no form opens, so tests check this flag afterwards.
    bool opened = false;

    // DataSetting blocks while its form is open, so the answer is installed first and runs the
    // script from inside that modal call. The by-reference members hold the caller's values before
    // the call and whatever was written back after it.
    typANCINF run(const typANCINF& in, const std::function<void(frmAnchor&)>& script)
    {
        testsupport::ModalAnswer answer([&](QWidget* dialog) {
            auto* form = qobject_cast<frmAnchor*>(dialog);
            opened = form != nullptr;
            if (form)
                script(*form);
            // A script may leave the form open, or another dialog may have come up; without this
            // close the modal call would not return and the test would hang.
            if (dialog->isVisible())
                dialog->close();
        });
        clsAnchor anc;
        return anc.DataSetting(in, numType, selType, conditions, quantity, 0, 0, 0, ok);
    }
};

// Clicks the tab, as the user does to reach its page.
void showTabFrmanchor(QWidget* form, int tab)
{
    // The bar is looked up inside the Tabs widget. A failed ASSERT leaves only this helper, not
    // the calling test.
    auto* bar = find<ui::Tabs>(form, QStringLiteral("SSTabAnchor"))->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    // Tab indexes count from 0; the tests use 2 for the method choice and ground conditions, 1 for
    // the anchor functions and formulas.
    bar->setCurrentIndex(tab);
}

// Types into a box and leaves it, as the user tabs out of it.
using testsupport::enter;

// Gives the text as displayed, including the padding some boxes add, such as " 2.0 ", and an empty
// string when find returns null.
QString boxTextFrmanchor(QWidget* form, const QString& name)
{
    auto* box = find<QLineEdit>(form, name);
    return box ? box->text() : QString();
}

// Ticks the named standards of the methods (KouhouID) in the form's method
// list and applies the list, as a confirmed method dialog does.
void choose(frmAnchor& form, const QMap<int, QStringList>& standards)
{
    // Works on the form's own list, whose items count from 1. A method absent from the map gets an
    // empty name list, so its ticks are cleared: the map is the whole choice, not an addition to
    // the previous one. Names must match PCName exactly.
    CSelectAncList& list = form.methodList();
    for (int i = 1; i <= list.Count(); ++i) {
        const auto& pcs = list.item(i)->PCTypeList();
        const QStringList ticked = standards.value(list.item(i)->AncNo);
        for (int j = 1; j <= pcs->Count(); ++j)
            pcs->item(j)->IsCheck = ticked.contains(pcs->item(j)->PCName);
    }
    form.ApplyMethodSelection(list);
}

} // namespace

TEST(FrmAnchor, CancelGivesTheCallersRecordBackAfterEdits)
{
    // The fixture installs the real forms over a copied data tree and, on destruction, uninstalls
    // them and resets the state, so no test here needs its own cleanup.
    FormFixture f;
    ASSERT_TRUE(f.tree.ok());
    SettingRun s;
    typANCINF in = DefaultAncInf();
    in.strNote = QStringLiteral("元の記録");
    const typANCINF out = s.run(in, [](frmAnchor& form) {
        // Choosing the guideline first matters: the rounding unit has one value per standard, so
        // the 2.5 typed next goes to usrCond[1], the entry compared after the cancel.
        click(&form, QStringLiteral("opt012(1)"));
        showTabFrmanchor(&form, 2);
        enter(&form, QStringLiteral("imTxt054"), QStringLiteral("2.5"));
        EXPECT_EQ(state().entry.pusrAnc.bytAssType, 1); // edited live
        click(&form, QStringLiteral("CmdCancel"));
    });
    EXPECT_TRUE(s.opened);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(out.bytAssType, 0);
    EXPECT_EQ(out.usrCond[1].sngRndUnit, in.usrCond[1].sngRndUnit);
    EXPECT_EQ(out.strNote, in.strNote);
    // 0 is the close code of a cancelled form; the confirming buttons leave 1 to 4.
    EXPECT_EQ(state().entry.frmAnchorClose_Flag, 0);
}

TEST(FrmAnchor, ChosenTendonsAndTypedValuesReachTheRecordAndTheCalculationJumpCloses)
{
    FormFixture f;
    SettingRun s;
    const typANCINF out = s.run(DefaultAncInf(), [](frmAnchor& form) {
        showTabFrmanchor(&form, 2);
        click(&form, QStringLiteral("OptSelectAncType(1)"));
        // The method list is filled by choosing the selection type, so that click has to come
        // before choose().
        EXPECT_GT(form.methodList().Count(), 0);
        // The list follows the tendon master (methods 1, 8, 10, 14), not the
        // method database's display order; the temporary anchor is one
        // integrated row however many of its standards are ticked.
        choose(form, {{13, {QStringLiteral("VSL")}},
                      {20, {QStringLiteral("φ12.7"), QStringLiteral("φ15.2")}},
                      {2, {QStringLiteral("SC型")}},
                      {1, {QStringLiteral("EHD")}}});
        grid::SheetModel& sheet = form.tendonSheet();
        // A failed ASSERT returns from the script only; run() then closes the form and the checks
        // after it still execute.
        ASSERT_EQ(sheet.rowCount(), 4);
        // Cells are addressed as column, row, and column 2 holds the standard names. KouhouID 20
        // lands in row 1, 2 in row 2, 1 in row 3 and 13 in row 4.
        EXPECT_EQ(sheet.text(2, 1), QStringLiteral("φ12.7、φ15.2"));
        EXPECT_EQ(sheet.text(2, 2), QStringLiteral("SC型"));
        EXPECT_EQ(sheet.text(2, 3), QStringLiteral("EHD"));
        EXPECT_EQ(sheet.text(2, 4), QStringLiteral("VSL"));

        // The gravitational bond stresses, typed into the list.
        for (int r = 1; r <= 4; ++r)
            testsupport::typeCell(&form, QStringLiteral("sprTen2"), 3, r, QStringLiteral("8.0"));
        SCOPED_TRACE("ground conditions");
        // Leaving the box reformats the entry: "2" is stored as 2.0 and shown with one decimal and
        // a blank on each side.
        enter(&form, QStringLiteral("imTxt051"), QStringLiteral("2"));
        enter(&form, QStringLiteral("imTxt053"), QStringLiteral("2.5"));
        EXPECT_EQ(boxTextFrmanchor(&form, QStringLiteral("imTxt051")), QStringLiteral(" 2.0 "));
        // This jump closes the form only if the input check passes, so tendons, bond stresses and
        // ground conditions all have to be entered before it.
        click(&form, QStringLiteral("cmdJiCal"));
    });
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(state().entry.frmAnchorClose_Flag, 2);
    // Written back from OptSelectAncType(1); SettingRun started it at 0.
    EXPECT_EQ(s.selType, 1);
    ASSERT_EQ(out.intTendonNum, 4);
    EXPECT_EQ(out.usrTENDON[0].intMeCode, 1);
    // The integrated row is stored as a single tendon under standard 0, though two of its
    // standards were ticked. That is why four methods with five ticks give four tendons.
    EXPECT_EQ(out.usrTENDON[0].intStaNo, 0);
    EXPECT_EQ(out.usrTENDON[1].intMeCode, 8);
    EXPECT_EQ(out.usrTENDON[3].intMeCode, 14);
    EXPECT_FLOAT_EQ(out.usrTENDON[3].sngStrsAdh[0], 8.0f);
    EXPECT_FLOAT_EQ(out.usrCond[0].sngResFri, 2.0f);
    EXPECT_FLOAT_EQ(out.usrCond[0].sngDSafetyFac, 2.5f);
    // The check reports through message boxes, so a responder of its own is in place while it runs
    // on the returned record. A result of 0 means the record passed.
    msg::ScriptedResponder quiet;
    EXPECT_EQ(basAnchor::CheckAncData(out), 0);
}

TEST(FrmAnchor, ConfirmingButtonsGiveTheirCloseCodesAndJumpsNeedACompleteRecord)
{
    FormFixture f;
    struct Case {
        const char* button;
        int code;
        bool closes; // on the default record, which has no tendon
    };
    // CmdOK accepts the default record as it stands, while the three jumps start a calculation and
    // refuse a record without tendons.
    const Case cases[] = {{"CmdOK", 1, true}, {"cmdJiCal", 2, false}, {"cmdHanCal", 3, false},
                          {"cmdAutoCal", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One fixture serves all four cases, so messages of the previous button must go before the
        // next is judged.
        f.boxes.clear();
        SettingRun s;
        bool stayed = false;
        s.run(DefaultAncInf(), [&](frmAnchor& form) {
            click(&form, QLatin1String(c.button));
            // Read before the cancel below, which would hide the form and make a refused jump look
            // like one that closed.
            stayed = form.isVisible();
            if (stayed)
                click(&form, QStringLiteral("CmdCancel"));
        });
        EXPECT_EQ(stayed, !c.closes);
        EXPECT_EQ(s.ok, c.closes);
        // A refused jump leaves no code of its own: the form is then cancelled, which gives 0.
        EXPECT_EQ(state().entry.frmAnchorClose_Flag, c.closes ? c.code : 0);
        EXPECT_EQ(f.boxes.messages().isEmpty(), c.closes); // the input check's message
    }
}

TEST(FrmAnchor, BuildingGuidelineConflictBlocksOk)
{
    FormFixture f;
    SettingRun s;
    s.run(DefaultAncInf(), [&](frmAnchor& form) {
        showTabFrmanchor(&form, 2);
        click(&form, QStringLiteral("OptSelectAncType(1)"));
        // The method is chosen while the default standard still applies; the conflict arises only
        // when the guideline is switched on afterwards.
        choose(form, {{6, {QStringLiteral("RSI-F-U")}}});
        showTabFrmanchor(&form, 0);
        click(&form, QStringLiteral("opt012(1)"));
        // CmdOK closes even on a record without tendons, so the form staying open here is due to
        // the conflict alone.
        click(&form, QStringLiteral("CmdOK"));
        EXPECT_TRUE(form.isVisible());
        click(&form, QStringLiteral("CmdCancel"));
    });
    EXPECT_FALSE(s.ok);
    ASSERT_FALSE(f.boxes.messages().isEmpty());
    EXPECT_TRUE(f.boxes.messages().last().text.contains(QStringLiteral("くさび型アンカー")));
}

TEST(FrmAnchor, ChangingTheSelectionTypeAsksBeforeTheTendonsGo)
{
    FormFixture f;
    SettingRun s;
    s.run(DefaultAncInf(), [&](frmAnchor& form) {
        showTabFrmanchor(&form, 2);
        click(&form, QStringLiteral("OptSelectAncType(1)"));
        choose(form, {{2, {QStringLiteral("SC型")}}});
        // The question opens inside the click, so its answer has to be queued beforehand.
        f.boxes.queue(msg::vbNo);
        click(&form, QStringLiteral("OptSelectAncType(2)"));
        // Answering No must undo the click completely: the tendon row stays, the old radio button
        // is checked again and the stored type is still 1.
        EXPECT_EQ(form.tendonSheet().rowCount(), 1);
        EXPECT_TRUE(find<QRadioButton>(&form, QStringLiteral("OptSelectAncType(1)"))->isChecked());
        EXPECT_EQ(state().entry.intSelectType, 1);

        f.boxes.queue(msg::vbYes);
        click(&form, QStringLiteral("OptSelectAncType(2)"));
        EXPECT_EQ(form.tendonSheet().rowCount(), 0);
        EXPECT_EQ(state().entry.pusrAnc.intTendonNum, 0);
        EXPECT_EQ(state().entry.intSelectType, 2);
        // The number type is cleared together with the tendons; the run began with 1.
        EXPECT_EQ(state().entry.intSelectAncNumType, 0);
        click(&form, QStringLiteral("CmdOK"));
    });
    // One question for each attempt, answered No and then Yes. The closing CmdOK adds no message
    // although the list is empty.
    ASSERT_EQ(f.boxes.messages().size(), 2);
    EXPECT_EQ(f.boxes.messages()[0].text, QStringLiteral("現在選択中のアンカーが全て削除されます。よろしいですか？"));
    EXPECT_EQ(s.selType, 2);
}

TEST(FrmAnchor, EarthRetainingDesignShowsItsOwnConditions)
{
    FormFixture f;
    SettingRun s;
    typANCINF in = DefaultAncInf();
    in.bytExtType = 1;
    in.usrHor[1].sngHori = 120;
    // Unit 1 gives the force per anchor, which the label shows as kN/本 and which makes the spacing
    // box pointless, hence disabled.
    in.usrHor[0].bytHorUnit = 1;
    s.run(in, [&](frmAnchor& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("土留めアンカー工計算条件"));
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // for a widget on a tab page that is not in front.
        EXPECT_TRUE(find<QPushButton>(&form, QStringLiteral("cmdJiCal"))->isHidden());
        EXPECT_FALSE(find<QPushButton>(&form, QStringLiteral("cmdCal"))->isHidden());
        EXPECT_EQ(boxTextFrmanchor(&form, QStringLiteral("imNumDodome(0)")), QStringLiteral("120.0"));
        EXPECT_EQ(find<QLabel>(&form, QStringLiteral("lblDodome(3)"))->text(), QStringLiteral("(kN/本)"));
        // Per anchor: no spacing unless the maintenance work keeps it.
        EXPECT_FALSE(find<QLineEdit>(&form, QStringLiteral("imNumDodome(1)"))->isEnabled());
        EXPECT_TRUE(find<QLineEdit>(&form, QStringLiteral("imNumDodome(0)"))->isEnabled());

        SCOPED_TRACE("start angle out of range");
        // 95 is beyond the permitted start angle: the box reports it and empties itself instead of
        // keeping the bad number.
        enter(&form, QStringLiteral("imTxt025(0)"), QStringLiteral("95"));
        EXPECT_TRUE(boxTextFrmanchor(&form, QStringLiteral("imTxt025(0)")).isEmpty());

        showTabFrmanchor(&form, 2);
        // Selection type 0 is not offered for earth-retaining anchors, while type 1 stays
        // available.
        EXPECT_FALSE(find<QRadioButton>(&form, QStringLiteral("OptSelectAncType(0)"))->isEnabled());
        EXPECT_TRUE(find<QRadioButton>(&form, QStringLiteral("OptSelectAncType(1)"))->isEnabled());
        click(&form, QStringLiteral("CmdCancel"));
    });
    // Exactly one message, the one for the angle: opening the form, changing tabs and cancelling
    // raise none.
    ASSERT_EQ(f.boxes.messages().size(), 1);
    EXPECT_TRUE(f.boxes.messages()[0].text.startsWith(QStringLiteral("開始角度に範囲外の数値が入力されました。")));
}

// Choosing the building guideline in the earth-retaining window swaps the
// allowable-tensile-force frames in one place: the design-condition fields
// below stay where the user is working, and the guideline's factors show.
TEST(FrmAnchor, ChoosingTheStandardDoesNotMoveTheDesignConditions)
{
    FormFixture f;
    SettingRun s;
    typANCINF in = DefaultAncInf();
    in.bytExtType = 1;
    s.run(in, [&](frmAnchor& form) {
        auto* conditions = find<QWidget>(&form, QStringLiteral("fra013"));
        // Hiding and showing frames takes effect only once the layout has run. Pending events are
        // processed and the layout is activated before measuring; otherwise a stale position could
        // match by chance. The point is relative to the form, so moving the window does not
        // matter.
        auto settled = [&] {
            QApplication::processEvents();
            form.layout()->activate();
            return conditions->mapTo(&form, QPoint(0, 0));
        };
        // Measured after settling as well, so that the first layout pass is not mistaken for a
        // shift caused by the option.
        const QPoint before = settled();
        click(&form, QStringLiteral("opt012(1)"));
        EXPECT_EQ(settled(), before);
        EXPECT_EQ(find<QLabel>(&form, QStringLiteral("lbl043(1)"))->text(), QStringLiteral("0.80"));
        EXPECT_EQ(find<QLabel>(&form, QStringLiteral("lbl043(3)"))->text(), QStringLiteral("0.90"));
        EXPECT_EQ(find<QLabel>(&form, QStringLiteral("lbl044(1)"))->text(), QStringLiteral("0.70"));
        EXPECT_EQ(find<QLabel>(&form, QStringLiteral("lbl044(3)"))->text(), QStringLiteral("0.80"));
        click(&form, QStringLiteral("opt012(0)"));
        // Switching back has to restore the same place too, so the frames of both standards must
        // take up equal room.
        EXPECT_EQ(settled(), before);
        click(&form, QStringLiteral("CmdCancel"));
    });
    // Confirms that the script ran; if the form had not opened, none of the position checks would
    // have been made.
    EXPECT_TRUE(s.opened);
}

TEST(FrmAnchor, OptionsStoreAtOnceAndTheLayoutFollows)
{
    FormFixture f;
    SettingRun s;
    typANCINF in = DefaultAncInf();
    in.bytEffPul = 1;
    in.bytEffClamp = 0;
    // The two rounding units differ on purpose: the box showing 1.0 after the switch proves it
    // reads entry 1 and not the 0.5 of entry 0.
    in.usrCond[0].sngRndUnit = 0.5f;
    in.usrCond[1].sngRndUnit = 1.0f;
    in.usrCond[0].sngStrsFri = 3.0f; // gravitational units
    const typANCINF out = s.run(in, [&](frmAnchor& form) {
        // A reference to the live record, so each check below sees what the click just before it
        // stored, without waiting for CmdOK.
        const typANCINF& r = state().entry.pusrAnc;
        // The building guideline: tau and Fs give way to tau_a, the rounding
        // unit box shows the guideline's own value.
        click(&form, QStringLiteral("opt012(1)"));
        EXPECT_EQ(r.bytAssType, 1);
        EXPECT_TRUE(find<QWidget>(&form, QStringLiteral("fra041(0)"))->isHidden());
        showTabFrmanchor(&form, 2);
        EXPECT_TRUE(find<QLineEdit>(&form, QStringLiteral("imTxt051"))->isHidden());
        EXPECT_TRUE(find<QLineEdit>(&form, QStringLiteral("imTxt053"))->isHidden());
        EXPECT_EQ(boxTextFrmanchor(&form, QStringLiteral("imTxt052")), QStringLiteral(" 3.0 "));
        EXPECT_EQ(boxTextFrmanchor(&form, QStringLiteral("imTxt054")), QStringLiteral(" 1.0 "));

        // Clearing the one anchor function ticks the other and opens the
        // friction entries; the second formula takes no planned safety factor.
        showTabFrmanchor(&form, 1);
        // The formula choice belongs to the friction entries and is locked as long as only the
        // first anchor function is on.
        EXPECT_FALSE(find<QRadioButton>(&form, QStringLiteral("opt032(0)"))->isEnabled());
        // The record starts with function 0 on and function 1 off. Clearing the last active one
        // turns the other on, so the record never ends up with neither.
        click(&form, QStringLiteral("chkEff(0)"));
        EXPECT_EQ(r.bytEffPul, 0);
        EXPECT_EQ(r.bytEffClamp, 1);
        EXPECT_TRUE(find<QCheckBox>(&form, QStringLiteral("chkEff(1)"))->isChecked());
        EXPECT_TRUE(find<QLineEdit>(&form, QStringLiteral("imTxt032(0)"))->isEnabled());
        click(&form, QStringLiteral("opt032(1)"));
        EXPECT_EQ(r.bytAngType, 1);
        // Under this option the coefficient is no longer typed but derived from the angle in
        // imTxt032(1).
        EXPECT_FALSE(find<QLineEdit>(&form, QStringLiteral("imTxt032(0)"))->isEnabled());
        enter(&form, QStringLiteral("imTxt032(1)"), QStringLiteral("45"));
        // The tangent of 45 degrees is 1, shown with five decimals; the same value comes back as
        // sngAngFri.
        EXPECT_EQ(boxTextFrmanchor(&form, QStringLiteral("imTxt032(0)")), QStringLiteral("1.00000"));
        click(&form, QStringLiteral("opt031(1)"));
        EXPECT_FALSE(find<QLineEdit>(&form, QStringLiteral("imTxt031"))->isEnabled());
        click(&form, QStringLiteral("CmdOK"));
    });
    EXPECT_TRUE(s.ok);
    // Stored by opt031(1), the second formula, which also locked the planned safety factor box.
    EXPECT_EQ(out.bytCalType, 1);
    EXPECT_FLOAT_EQ(out.sngAngFri, 1.0f);
}

TEST(FrmAnchor, ReferenceDiameterIsTakenOverFromTheNote)
{
    FormFixture f;
    SettingRun s;
    typANCINF in = DefaultAncInf();
    in.bytExtType = 1;
    const typANCINF out = s.run(in, [&](frmAnchor& form) {
        // The note can be opened only once OptSakukou(1) is chosen, so the button starts disabled.
        EXPECT_FALSE(find<QPushButton>(&form, QStringLiteral("CmdFai"))->isEnabled());
        click(&form, QStringLiteral("OptSakukou(1)"));
        // A second answer for the note, which opens modally over the setting form. It must exist
        // before CmdFai is clicked, because that click does not return until the note closes.
        testsupport::ModalAnswer pick([](QWidget* note) {
            // Column 1, row 3 of the note's table is the 135 entry; OKButton carries it into the
            // box and on into the record.
            testsupport::clickCell(note, QStringLiteral("SprdFai"), 1, 3);
            click(note, QStringLiteral("OKButton"));
        });
        click(&form, QStringLiteral("CmdFai"));
        EXPECT_TRUE(pick.answered());
        EXPECT_EQ(boxTextFrmanchor(&form, QStringLiteral("imTSakukou")), QStringLiteral("135"));
        click(&form, QStringLiteral("CmdOK"));
    });
    EXPECT_EQ(out.intHSakukouType, 1);
    EXPECT_EQ(out.intHSakukou, 135);
}

TEST(FrmAnchor, GravitationalGroundStressTakesValuesAboveTenThroughTheBox)
{
    FormFixture f;
    // Set before the form opens, because the labels and limits checked here depend on it. The
    // fixture resets the state afterwards.
    state().pintUnit = 0;
    SettingRun s;
    const typANCINF out = s.run(DefaultAncInf(), [&](frmAnchor& form) {
        EXPECT_EQ(find<QLabel>(&form, QStringLiteral("lbl052(0)"))->text(), QStringLiteral("(kgf/cm2)"));
        showTabFrmanchor(&form, 2);
        enter(&form, QStringLiteral("imTxt051"), QStringLiteral("25.5"));
        click(&form, QStringLiteral("CmdOK"));
    });
    // A range error would have shown a message and emptied the box; 25.5 has to pass without
    // either.
    EXPECT_TRUE(f.boxes.messages().isEmpty());
    EXPECT_FLOAT_EQ(out.usrCond[0].sngResFri, 25.5f);
}

TEST(FrmAnchor, LoadFailureEndsInTheFatalErrorAndNothingEscapes)
{
    FormFixture f;
    // Only the fixture's copy of the tendon master is deleted. The load then fails before the form
    // is shown, which is why opened stays false and the script can be empty.
    ASSERT_TRUE(QFile::remove(f.tree.catalog(QStringLiteral("dbTMST.mdb"))));
    SettingRun s;
    typANCINF in = DefaultAncInf();
    in.strNote = QStringLiteral("元の記録");
    // Declared outside EXPECT_NO_THROW so that the returned record can still be examined after it.
    typANCINF out;
    EXPECT_NO_THROW(out = s.run(in, [](frmAnchor&) {}));
    EXPECT_FALSE(s.opened);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(out.strNote, in.strNote);
    ASSERT_FALSE(f.boxes.messages().isEmpty());
    // Checks the last message, since the failed load may report its own cause before the fatal
    // one.
    EXPECT_EQ(f.boxes.messages().last().text, QStringLiteral("致命的なエラーです。"));
}

TEST(FrmAnchor, FatalErrorClosesTheOpenForm)
{
    FormFixture f;
    SettingRun s;
    // Raised from within the form's modal call; DataSetting must then return as unconfirmed, just
    // as after a cancel.
    s.run(DefaultAncInf(), [](frmAnchor&) { basAnchor::FatalError(); });
    EXPECT_TRUE(s.opened);
    EXPECT_FALSE(s.ok);
}

TEST(FrmAnchor, ExplanationWindowsOpenOverTheFormAndCloseUnchanged)
{
    FormFixture f;
    SettingRun s;
    QStringList captions;
    s.run(DefaultAncInf(), [&](frmAnchor& form) {
        // Button 1 lies on tab 2, buttons 2 to 4 on tab 1 and button 5 on tab 0.
        for (int n = 1; n <= 5; ++n) {
            // The buttons lie on all three tabs; each opens from its own tab.
            showTabFrmanchor(&form, n == 1 ? 2 : (n == 5 ? 0 : 1));
            // Lives for one pass of the loop, so each window has an answer of its own, installed
            // before the click that blocks on it.
            testsupport::ModalAnswer close([&](QWidget* window) {
                captions << window->windowTitle();
                click(window, QStringLiteral("OKButton"));
            });
            auto* b = find<QPushButton>(&form, QStringLiteral("VmFlatBtn%1").arg(n));
            ASSERT_NE(b, nullptr);
            b->click();
            EXPECT_TRUE(close.answered());
        }
        click(&form, QStringLiteral("CmdOK"));
    });
    EXPECT_TRUE(s.ok);
    // The captions are gathered in button order, so this also proves that five windows opened and
    // that each button leads to its own text.
    EXPECT_EQ(captions, QStringList({QStringLiteral("アンカー選定についての補足説明"),
                                     QStringLiteral("計画安全率についての捕捉説明"), QStringLiteral("アンカー機能の選定について"),
                                     QStringLiteral("計算式について"), QStringLiteral("アンカー傾角について")}));
}

TEST(FrmAnchor, HorizontalForceCalculationRunsTheResultFormAndReturnsToTheSettings)
{
    FormFixture f;
    SettingRun s;
    // Starts at -1 so that a result form that never opened cannot be confused with an empty
    // result.
    int resultRows = -1;
    const typANCINF out = s.run(test::earthRetainingRecord(), [&](frmAnchor& form) {
        // The result form opens modally over the settings. Its rows are counted while it is open,
        // then cmdEnd closes it so that the click on cmdCal can return.
        testsupport::ModalAnswer result([&](QWidget* dialog) {
            auto* dlg = qobject_cast<cdlgResult*>(dialog);
            ASSERT_NE(dlg, nullptr);
            resultRows = find<ui::SheetView>(dlg, QStringLiteral("sprRes"))->sheet()->rowCount();
            click(dlg, QStringLiteral("cmdEnd"));
        });
        click(&form, QStringLiteral("cmdCal"));
        EXPECT_TRUE(result.answered());
        // "閉じる" goes back to the settings: the form stays open.
        EXPECT_EQ(state().entry.Closed1, 2);
        EXPECT_TRUE(form.isVisible());
        click(&form, QStringLiteral("CmdOK"));
    });
    // Any message means the record was refused or the calculation failed; its text goes into the
    // failure report because a plain count would not tell which.
    for (const auto& m : f.boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    // The record runs from 20 to 30 degrees in steps of 10, giving one row for 20 and one for 30.
    EXPECT_EQ(resultRows, 2);
    EXPECT_TRUE(s.ok);
    // The close code comes from the final CmdOK; the calculation in between did not count as a
    // jump out of the form.
    EXPECT_EQ(state().entry.frmAnchorClose_Flag, 1);
    EXPECT_EQ(out.intTendonNum, 1);
}
