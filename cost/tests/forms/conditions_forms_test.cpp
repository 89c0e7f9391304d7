// The cost conditions as a user works them: the settings form opened through
// clsFrmSet on a copy of the cost data, its anchor list and heads, the
// refusals of OK, the reduced mode of the DDE server, the calendar-day and
// maintenance dialogs, the soil-column choice and the conversion of old cost
// files. With TV_SCREENSHOT_DIR set, the windows are written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/cost_tests --gtest_filter='ConditionsForms*'

#include "../cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmset.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/forms/costexplanations.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/dlgday.h"
#include "cost/forms/dlgijikanri.h"
#include "cost/forms/dlgrsirepeatpour.h"
#include "cost/forms/dlgteityaku.h"
#include "cost/forms/frmconvertfilename.h"
#include "cost/forms/frmgeochoice.h"
#include "cost/forms/frmjouken.h"
#include "cost/forms/ijikanriexplanations.h"
#include "cost/records/condchoice.h"
#include "cost/records/costmarkers.h"

#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace qost {

namespace {

using List = std::vector<typCOND_ANCLIST>;

// Drives the cost-condition windows with simulated clicks and keys, then checks the records, cell
// texts and messages that result. The fixture copies a rate file and a price file into place and
// installs the forms; its helpers supply a starting record and two anchor lists. Where a window
// blocks its caller, a ModalAnswer is set up first and acts inside it; other tests build the form
// directly and read its result. Messages collect in msgs_, which tests clear between cases. The
// screenshot helper does nothing unless a target folder is set.
void screenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->show();
    w->adjustSize();
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Leaves LiftoffIndex and FixingIndex at their initial values, since the form derives them. The
// list shows kakou 0 as 工場 or 現場 depending on the assembly option, 1 as 現場のみ and 2 as 工場のみ;
// cmbType 1 is a nut method and 2 one that takes wedges or wedge nuts.
typCOND_ANCLIST anchor(const char* method, const char* standard, int16_t kakou, int16_t cmbType)
{
    typCOND_ANCLIST a;
    a.Kouhou = QString::fromUtf8(method);
    a.Kikaku = QString::fromUtf8(standard);
    a.Kakou = kakou;
    a.CmbType = cmbType;
    return a;
}

class ConditionsForms : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        // Both files have to be there before a form is filled, because it compares the file names
        // of the record with the files it can list.
        copyDefault(QStringLiteral("Bugakari.b130"));
        copyDefault(QStringLiteral("Tanka.t131"));
        installCostForms();
    }
    void TearDown() override
    {
        uninstallCostForms();
        CostFixture::TearDown();
    }

    // Defaults plus fixed heads: 1 shows as ナット, 0 as クサビ. Relocation is on but its length is
    // unset, so OK refuses this record as it stands. A test that wants OK to succeed sets
    // IsetuEntyou or unticks ChkIsetu.
    static typCOND_CHOICE choice()
    {
        typCOND_CHOICE c;
        FillDefaultCondChoice(c, false);
        c.LiftoffHead = 1;
        c.FixHead = 0;
        return c;
    }
    // Two slope anchors (a wedge or wedge-nut method and a nut method) and the spare slot.
    static List slope()
    {
        return {anchor("EHD永久アンカー", "E5-1", 0, 2), anchor("NMグラウンドアンカー", "NM-1", 2, 1), typCOND_ANCLIST{}};
    }
    static List retaining()
    {
        typCOND_ANCLIST a = anchor("SSL-M型永久アンカー", "M-3", 1, 0);
        // The value 7 serves as a tracer: a test that expects this list to come back untouched
        // would notice if the form derived these indexes anew.
        a.LiftoffIndex = a.FixingIndex = 7;
        return {a, typCOND_ANCLIST{}};
    }
    static grid::SheetModel& list(const QWidget& form)
    {
        return *testsupport::find<ui::SheetView>(&form, QStringLiteral("SprdAnc"))->sheet();
    }
    // Gives the messages in the order shown. Tests compare the whole list, so an extra message
    // fails them as surely as a wrong one, and an empty list means nothing was said.
    QStringList texts() const
    {
        QStringList r;
        for (const auto& m : msgs_->messages())
            r << m.text;
        return r;
    }
};

} // namespace

TEST_F(ConditionsForms, CancelAfterEditsChangesNothing)
{
    clsFrmSet set;
    set.SetCondChoice(choice());
    set.SetCondAnclist(slope(), retaining());
    // The lambda runs while Jouken_Show is blocking. It changes two options and a tick box before
    // cancelling, so a form that wrote straight into the kept record would be caught below.
    testsupport::ModalAnswer answer([](QWidget* form) {
        testsupport::click(form, QStringLiteral("OptDig_0"));
        testsupport::click(form, QStringLiteral("OptTeityaku_0"));
        testsupport::click(form, QStringLiteral("ChkAshiba"));
        testsupport::click(form, QStringLiteral("CancelButton"));
    });
    EXPECT_EQ(set.Jouken_Show(), 0);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(set.GetCondChoice(), choice());
    EXPECT_EQ(set.GetCondAnclist(0), slope()[0]);
    EXPECT_EQ(set.GetCondAnclist(1), slope()[1]);
}

TEST_F(ConditionsForms, OkReplacesTheRecordAndTheSlopeListOnly)
{
    // The second rate file must be written before the form opens, or findText would not find it in
    // the list.
    writeFile(QStringLiteral("Second.b130"), readFile(QStringLiteral("Bugakari.b130")));
    clsFrmSet set;
    set.SetCondChoice(choice());
    set.SetCondAnclist(slope(), retaining());
    testsupport::ModalAnswer answer([](QWidget* form) {
        auto* rates = testsupport::find<QComboBox>(form, QStringLiteral("CmbFile_1"));
        rates->setCurrentIndex(rates->findText(QStringLiteral("Second.b130")));
        testsupport::click(form, QStringLiteral("OptKumitate_0"));
        testsupport::click(form, QStringLiteral("OptTeityaku_0"));
        // Unticking relocation lets OK pass although no length was entered; the length then comes
        // back as kDblUnset.
        testsupport::click(form, QStringLiteral("ChkIsetu"));
        testsupport::click(form, QStringLiteral("OKButton"));
    });
    ASSERT_EQ(set.Jouken_Show(), 1);
    const typCOND_CHOICE c = set.GetCondChoice();
    EXPECT_EQ(c.strFileNameB, QStringLiteral("Second.b130"));
    EXPECT_EQ(c.strFileNameT, QStringLiteral("Tanka.t131"));
    EXPECT_EQ(c.bytAssembleType, 0);
    EXPECT_EQ(c.TeityakuMethod, 0);
    EXPECT_FALSE(c.IsIsetu);
    EXPECT_EQ(c.IsetuEntyou, kDblUnset);
    EXPECT_EQ(c.AshibaHaba, 4.5);
    // Under the standard type the wedge-nut method is costed with wedges.
    EXPECT_EQ(set.GetCondAnclist(0).LiftoffIndex, 0);
    EXPECT_EQ(set.GetCondAnclist(0).FixingIndex, 0);
    // The second anchor is a nut method, so it gets 1 under the standard type as well, while the
    // first gets 0.
    EXPECT_EQ(set.GetCondAnclist(1).LiftoffIndex, 1);
    // Only the slope list is derived again on OK. The retaining entry must still hold its 7s.
    EXPECT_EQ(set.GetCondAncdodomelist(0), retaining()[0]);
}

TEST_F(ConditionsForms, TheListShowsDevicesAndHeadsOfTheAnchoringType)
{
    frmJouken form;
    form.setData(choice(), slope(), retaining());
    ASSERT_EQ(form.listOnDisplay(), jouken::SlopeList);
    // This reference stays on the form's own sheet, so the texts read after each click below are
    // the new ones without fetching the sheet again.
    const grid::SheetModel& s = list(form);
    // Three entries were handed in but two rows appear, as the blank spare slot at the end gets no
    // row.
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("EHD永久アンカー"));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("工場"));
    EXPECT_EQ(s.text(3, 2), QStringLiteral("工場のみ"));
    EXPECT_EQ(s.text(4, 1), QStringLiteral("くさびナット"));
    // Column 5 is the lift-off head and column 6 the re-tensioning head. LiftoffHead = 1 and
    // FixHead = 0 from choice() give ナット and クサビ for the first anchor.
    EXPECT_EQ(s.text(5, 1), QStringLiteral("ナット")) << "the maintenance heads of wedge nuts";
    EXPECT_EQ(s.text(6, 1), QStringLiteral("クサビ"));
    EXPECT_EQ(s.text(4, 2), QStringLiteral("ナット"));
    screenshot(&form, QStringLiteral("frmJouken"));

    // Switching to the standard type turns the first anchor's device from wedge nut to wedge, and
    // its head follows: ナット becomes クサビ whatever LiftoffHead says.
    testsupport::click(&form, QStringLiteral("OptTeityaku_0"));
    EXPECT_EQ(s.text(4, 1), QStringLiteral("くさび"));
    EXPECT_EQ(s.text(5, 1), QStringLiteral("クサビ"));
    // Only an anchor with Kakou 0 follows the assembly option, here from 工場 to 現場. The retaining
    // anchor checked below has Kakou 1 and reads 現場のみ.
    testsupport::click(&form, QStringLiteral("OptKumitate_0"));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("現場"));

    testsupport::click(&form, QStringLiteral("CmdList_1"));
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("現場のみ"));
    EXPECT_EQ(s.text(5, 1), QStringLiteral("クサビ"));
}

TEST_F(ConditionsForms, AnEmptySlopeListOpensOnTheEarthRetainingAnchors)
{
    List two = retaining();
    // Inserted at the front so that the blank spare slot stays last. Two of the three entries are
    // then real anchors, which gives the two rows expected.
    two.insert(two.begin(), anchor("KTB・荷重分散型永久アンカー", "K-2", 0, 3));
    frmJouken form;
    // List(1) holds a single blank entry, the spare slot alone, and that counts as an empty slope
    // list. The form then starts on the other list, whose button is set in bold.
    form.setData(choice(), List(1), two);
    EXPECT_EQ(form.listOnDisplay(), jouken::RetainingList);
    EXPECT_EQ(list(form).rowCount(), 2);
    EXPECT_TRUE(testsupport::find<QPushButton>(&form, QStringLiteral("CmdList_1"))->font().bold());
    screenshot(&form, QStringLiteral("frmJouken_retaining"));
}

TEST_F(ConditionsForms, OkRefusesIncompleteSettingsWithTheFirstMessage)
{
    struct Case {
        const char* what;
        // The record function changes the settings before the form takes them; act works the open
        // form afterwards. Between them a case can start from bad data or make it by hand.
        std::function<void(typCOND_CHOICE&)> record;
        std::function<void(QWidget&)> act;
        const char* message;
    };
    // The first case also lacks the relocation length, yet only the wedge-nut message is expected,
    // which shows that checking stops at the first failure. The second sets the length to 20 so
    // that the emptied scaffold width is what fails. The third is choice() unchanged.
    const Case cases[] = {
        {"wedge-nut rate", [](typCOND_CHOICE& c) { c.IsIjikanri = true; c.LiftoffHonsu = 2; c.LiftoffHead = -1; },
         [](QWidget&) {}, "くさびナットの歩掛が未選択です。\r[維持管理コストの設定]で確認してください。"},
        {"scaffold width", [](typCOND_CHOICE& c) { c.IsetuEntyou = 20; },
         [](QWidget& f) { testsupport::pressKey(&f, QStringLiteral("imNAshibaHaba"), Qt::Key_Delete); },
         "足場の幅が未入力です。"},
        {"relocation", [](typCOND_CHOICE&) {}, [](QWidget&) {}, "施工延長が未入力です。"},
    };
    for (const Case& k : cases) {
        msgs_->clear();
        typCOND_CHOICE c = choice();
        k.record(c);
        frmJouken form;
        form.setData(c, slope(), retaining());
        k.act(form);
        testsupport::click(&form, QStringLiteral("OKButton"));
        EXPECT_EQ(form.result(), 0) << k.what;
        ASSERT_EQ(msgs_->messages().size(), 1) << k.what;
        EXPECT_EQ(msgs_->messages()[0].text, QString::fromUtf8(k.message)) << k.what;
        EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbInformation) << k.what;
    }
}

TEST_F(ConditionsForms, AFileMissingFromItsListIsShownAndRefusedOnOk)
{
    typCOND_CHOICE c = choice();
    c.strFileNameT = QStringLiteral("gone.t131");
    // With the length given, the missing price file is the one thing left for OK to refuse.
    c.IsetuEntyou = 20;
    c.strFileNameB = QStringLiteral("BUGAKARI.B130"); // listed in another letter case
    frmJouken form;
    form.setData(c, slope(), retaining());
    auto* warning = testsupport::find<QLabel>(&form, QStringLiteral("LblFileErr_0"));
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(warning->text(), QStringLiteral("「gone.t131」がファイルリストにありません。"));
    EXPECT_TRUE(testsupport::find<QLabel>(&form, QStringLiteral("LblFileErr_1"))->isHidden());
    // No estimate can run on it: OK names it and stays open.
    testsupport::click(&form, QStringLiteral("OKButton"));
    EXPECT_EQ(form.result(), 0);
    // The refusal puts the file name and 無効なファイル before the same sentence that the warning label
    // already shows.
    EXPECT_EQ(texts(), QStringList{QStringLiteral("gone.t131 無効なファイル\r「gone.t131」がファイルリストにありません。")});
    auto* prices = testsupport::find<QComboBox>(&form, QStringLiteral("CmbFile_0"));
    prices->setCurrentIndex(prices->findText(QStringLiteral("Tanka.t131")));
    testsupport::click(&form, QStringLiteral("OKButton"));
    ASSERT_EQ(form.result(), 1) << texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.record().strFileNameT, QStringLiteral("Tanka.t131"));
    // The record went in as BUGAKARI.B130 and comes out in the spelling on disk, so a difference
    // in letter case causes neither a warning nor a refusal.
    EXPECT_EQ(form.record().strFileNameB, QStringLiteral("Bugakari.b130"));
}

// Once a listed file is chosen, the warning about the missing one goes.
TEST_F(ConditionsForms, ChoosingAListedFileTakesTheWarningAway)
{
    typCOND_CHOICE c = choice();
    c.strFileNameT = QStringLiteral("gone.t131");
    c.IsetuEntyou = 20;
    frmJouken form;
    form.setData(c, slope(), retaining());
    auto* warning = testsupport::find<QLabel>(&form, QStringLiteral("LblFileErr_0"));
    auto* files = testsupport::find<QComboBox>(&form, QStringLiteral("CmbFile_0"));
    ASSERT_FALSE(warning->isHidden());
    ASSERT_GT(files->count(), 0);
    files->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The test
    // emits it by hand so that the form's reaction runs and hides the warning.
    emit files->activated(0);
    EXPECT_TRUE(warning->isHidden());
    testsupport::click(&form, QStringLiteral("OKButton"));
    ASSERT_EQ(form.result(), 1) << texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.record().strFileNameT, files->itemText(0));
}

TEST_F(ConditionsForms, TheDdeModeRunsReducedAndAnswersDialogOk)
{
    clsFrmSet set;
    set.SetDDEesty(true);
    // The DDE text is shared between objects. Emptying it first ensures that the DIALOGOK read
    // below was set by this run of the form.
    set.SetDDEreturnText(QString());
    typCOND_CHOICE c;
    set.DataInit(c, false);
    set.SetCondChoice(c);
    // Two blank anchors in each list are enough here: the reduced mode does not show the list and
    // its OK does not ask for a method.
    set.SetCondAnclist(List(2), List(2));
    testsupport::ModalAnswer answer([](QWidget* form) {
        auto* ok = testsupport::find<QPushButton>(form, QStringLiteral("OKButton"));
        EXPECT_EQ(ok->text(), QStringLiteral("概算開始"));
        EXPECT_FALSE(testsupport::find<QRadioButton>(form, QStringLiteral("OptTeityaku_0"))->isEnabled());
        EXPECT_FALSE(testsupport::find<QWidget>(form, QStringLiteral("SprdAnc"))->isVisible());
        // isHidden() is true for a frame that was itself hidden, whereas isVisible() is also false
        // when a parent is not shown. The two checks therefore say different things.
        EXPECT_TRUE(testsupport::find<QWidget>(form, QStringLiteral("FrameIsetu"))->isHidden());
        screenshot(form, QStringLiteral("frmJouken_reduced"));
        testsupport::click(form, QStringLiteral("OKButton"));
    });
    ASSERT_EQ(set.Jouken_Show(), 1);
    EXPECT_EQ(set.GetDDEreturnText(), QStringLiteral("DIALOGOK"));
    const typCOND_CHOICE back = set.GetCondChoice();
    // The reduced mode hands back relocation and scaffolding switched off, whatever the record
    // held, while the maintenance settings come back as they went in.
    EXPECT_FALSE(back.IsIsetu);
    EXPECT_FALSE(back.IsAshiba);
    EXPECT_EQ(back.LiftoffZairyoumei, c.LiftoffZairyoumei) << "the maintenance settings pass through";
}

TEST_F(ConditionsForms, DaysScaffoldingAndMaintenanceWithAJigComeBackOnOk)
{
    frmJouken form;
    form.setData(choice(), slope(), retaining());
    {
        // The block ends this ModalAnswer before the next is set up, so each one answers just the
        // window that its own click opens.
        testsupport::ModalAnswer rate([](QWidget* dlg) {
            testsupport::enter(dlg, QStringLiteral("imNWorkDay"), QStringLiteral("21"));
            testsupport::click(dlg, QStringLiteral("OKButton"));
        });
        testsupport::click(&form, QStringLiteral("CmdDay"));
        EXPECT_TRUE(rate.answered());
    }
    testsupport::click(&form, QStringLiteral("ChkIjikanri"));
    {
        testsupport::ModalAnswer maintenance([](QWidget* dlg) {
            // Column 1 is the lift-off work and row 3 its number of anchors. The jig name is not
            // entered because the defaults already supply one; the price has no default and must
            // be typed.
            testsupport::typeCell(dlg, QStringLiteral("SprdIjikanri"), 1, 3, QStringLiteral("3"));
            testsupport::find<QComboBox>(dlg, QStringLiteral("CmbHead_1"))->setCurrentIndex(0);
            testsupport::click(dlg, QStringLiteral("ChkLiftoffZairyou"));
            testsupport::enter(dlg, QStringLiteral("imNZairyouTanka"), QStringLiteral("12000"));
            testsupport::click(dlg, QStringLiteral("OKButton"));
        });
        testsupport::click(&form, QStringLiteral("CmdIjikanri"));
        EXPECT_TRUE(maintenance.answered());
    }
    // Before the dialog this cell would read ナット from LiftoffHead = 1. Choosing index 0 in
    // CmbHead_1 makes it クサビ, and slopeList() gets index 0 to match.
    EXPECT_EQ(list(form).text(5, 1), QStringLiteral("クサビ")) << "heads derived again after the settings";
    testsupport::enter(&form, QStringLiteral("imNIsetuEntyou"), QStringLiteral("30"));
    testsupport::enter(&form, QStringLiteral("imNAshibaHaba"), QStringLiteral("3"));
    testsupport::enter(&form, QStringLiteral("imNAshibaHikou"), QStringLiteral("1.5"));
    testsupport::click(&form, QStringLiteral("OKButton"));
    ASSERT_EQ(form.result(), 1) << texts().join(QLatin1Char('|')).toStdString();
    const typCOND_CHOICE& c = form.record();
    EXPECT_EQ(c.WorkDay, 21);
    // The work days were typed as 21, but the calendar days keep their starting value of 30.
    EXPECT_EQ(c.CalendarDay, 30);
    EXPECT_TRUE(c.IsIjikanri);
    EXPECT_EQ(c.LiftoffHonsu, 3);
    EXPECT_EQ(c.LiftoffHead, 0);
    EXPECT_TRUE(c.IsLiftoffZairyou);
    EXPECT_EQ(c.LiftoffZairyouTanka, 12000);
    EXPECT_EQ(c.IsetuEntyou, 30.0);
    EXPECT_EQ(c.AshibaHaba, 3.0);
    EXPECT_EQ(c.AshibaHikou, 1.5);
    EXPECT_EQ(form.slopeList()[0].LiftoffIndex, 0);
    EXPECT_EQ(form.slopeList()[0].FixingIndex, 0);
}

TEST_F(ConditionsForms, TheRateWindowShowsTheRateAndRefusesAnEmptyGivenRate)
{
    DlgDay dlg;
    // The four values are the rate type, the work days, the calendar days and the given rate. Type
    // 0 calculates the rate as calendar days by work days: 30 / 20 = 1.500, and after the entry
    // below 30 / 21 = 1.429.
    dlg.setValues({0, 20, 30, kRateUnset});
    auto* rate = testsupport::find<ui::NumberBox>(&dlg, QStringLiteral("imNRateCalc"));
    EXPECT_EQ(rate->text(), QStringLiteral("1.500"));
    EXPECT_TRUE(rate->isReadOnly());
    EXPECT_FALSE(testsupport::find<ui::NumberBox>(&dlg, QStringLiteral("imNRate"))->isEnabled());
    testsupport::enter(&dlg, QStringLiteral("imNWorkDay"), QStringLiteral("21"));
    EXPECT_EQ(rate->text(), QStringLiteral("1.429"));
    screenshot(&dlg, QStringLiteral("DlgDay"));

    testsupport::click(&dlg, QStringLiteral("OptType_1"));
    // Type 1 takes a given rate, so the calculated one is greyed out. OK is then refused until a
    // rate is entered, and the dialog stays usable for the second try.
    EXPECT_FALSE(rate->isEnabled());
    testsupport::click(&dlg, QStringLiteral("OKButton"));
    EXPECT_FALSE(dlg.confirmed());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("暦日換算率の指定値が入力されていません。")});
    testsupport::enter(&dlg, QStringLiteral("imNRate"), QStringLiteral("1.25"));
    testsupport::click(&dlg, QStringLiteral("OKButton"));
    ASSERT_TRUE(dlg.confirmed());
    // The days come back along with type 1 and 1.25, so choosing a given rate does not lose what
    // was entered for the calculated one.
    EXPECT_EQ(dlg.values(), (dayrate::DayRate{1, 21, 30, 1.25f}));
}

TEST_F(ConditionsForms, CancellingTheRateWindowKeepsTheFormsRate)
{
    frmJouken form;
    typCOND_CHOICE c = choice();
    c.IsetuEntyou = 20;
    form.setData(c, slope(), retaining());
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        testsupport::click(dlg, QStringLiteral("OptType_1"));
        testsupport::click(dlg, QStringLiteral("CancelButton"));
    });
    testsupport::click(&form, QStringLiteral("CmdDay"));
    EXPECT_TRUE(answer.answered());
    // Cancelling the inner window shows nothing by itself; OK on the form then reveals which rate
    // it kept. The length of 20 is there so that this OK passes.
    testsupport::click(&form, QStringLiteral("OKButton"));
    ASSERT_EQ(form.result(), 1);
    EXPECT_EQ(form.record().ExchangeRateType, 0);
    EXPECT_EQ(form.record().WorkDay, 20);
    EXPECT_EQ(form.record().ExchangeRate, kRateUnset);
}

TEST_F(ConditionsForms, MaintenanceDialogOpensOnTheDefaultsAndLocksByMethod)
{
    typCOND_CHOICE c;
    FillDefaultCondChoice(c, false);
    DlgIjikanri dlg;
    dlg.setRecord(c);
    // Column 1 is the lift-off work, column 2 the re-tensioning work. Row 2 holds the ratio, row 3
    // the number of anchors, row 4 the construction length and row 5 how often the work is done.
    const grid::SheetModel& s = *testsupport::find<ui::SheetView>(&dlg, QStringLiteral("SprdIjikanri"))->sheet();
    auto* lift = testsupport::find<QComboBox>(&dlg, QStringLiteral("CmbMethod_1"));
    auto* fix = testsupport::find<QComboBox>(&dlg, QStringLiteral("CmbMethod_2"));
    EXPECT_EQ(lift->currentText(), QStringLiteral("本数"));
    EXPECT_EQ(fix->currentText(), QStringLiteral("割合"));
    EXPECT_EQ(s.text(1, 2), QString());
    // A work counted by number has its ratio cell locked, and one counted by ratio its number
    // cell. The defaults use number for the first work and ratio for the second, so one cell of
    // each pair is locked.
    EXPECT_TRUE(s.cell(1, 2).locked);
    EXPECT_EQ(s.text(2, 2), QStringLiteral("100"));
    EXPECT_TRUE(s.cell(2, 3).locked);
    EXPECT_EQ(s.text(1, 4), QStringLiteral("10"));
    // The construction length stays open while at least one of the two works is counted by number.
    EXPECT_FALSE(s.cell(1, 4).locked);
    EXPECT_EQ(s.text(1, 5), QStringLiteral("1"));
    EXPECT_EQ(testsupport::find<QComboBox>(&dlg, QStringLiteral("CmbHead_1"))->currentText(), QStringLiteral("ナット"));
    EXPECT_FALSE(testsupport::find<QCheckBox>(&dlg, QStringLiteral("ChkLiftoffZairyou"))->isChecked());
    auto* name = testsupport::find<ui::TextBox>(&dlg, QStringLiteral("imTZairyouName"));
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(name->text(), QStringLiteral("緊張用治具"));
    // The jig has a default name but no default price, so ticking it obliges the user to enter
    // one.
    EXPECT_EQ(testsupport::find<ui::NumberBox>(&dlg, QStringLiteral("imNZairyouTanka"))->text(), QString());
    EXPECT_TRUE(testsupport::find<QCheckBox>(&dlg, QStringLiteral("ChkHeadType_0"))->isChecked());
    EXPECT_FALSE(testsupport::find<QCheckBox>(&dlg, QStringLiteral("ChkHeadType_2"))->isChecked());
    screenshot(&dlg, QStringLiteral("DlgIjikanri"));

    // A refused rate names its own cell: the work over the column and the
    // item of the row, not the column's work alone.
    testsupport::typeCell(&dlg, QStringLiteral("SprdIjikanri"), 2, 2, QStringLiteral("150"));
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_TRUE(msgs_->messages().at(0).text.startsWith(QStringLiteral("「再緊張定着工」の「実施率 (%)」に「150」は入力できません。")))
        << msgs_->messages().at(0).text.toStdString();
    // The typed 150 lies outside 0 to 100 and the cell goes back to its earlier 100.
    EXPECT_EQ(s.text(2, 2), QStringLiteral("100"));
    msgs_->clear();

    lift->setCurrentIndex(0);
    EXPECT_TRUE(s.cell(1, 4).locked) << "both by ratio: no construction length";
    EXPECT_FALSE(s.cell(1, 2).locked);
    // Now the re-tensioning work is the one counted by number, so the length opens again even
    // though lift-off is still by ratio.
    fix->setCurrentIndex(1);
    EXPECT_FALSE(s.cell(1, 4).locked);

    // "初期値に戻す" answered No changes nothing.
    msgs_->queue(msg::vbNo);
    testsupport::click(&dlg, QStringLiteral("cmdDefault"));
    EXPECT_EQ(dlg.record().LiftoffCalcType, 0);
    EXPECT_EQ(msgs_->messages().at(0).text, QStringLiteral("維持管理工の入力値を規定値に戻します。よろしいですか？"));
    msgs_->queue(msg::vbYes);
    testsupport::click(&dlg, QStringLiteral("cmdDefault"));
    // Answering Yes brings back the default method 本数, undoing the switch to ratio made above.
    EXPECT_EQ(lift->currentText(), QStringLiteral("本数"));
}

// A rate, count or length with decimals, typed or pasted into the whole-number
// cells, is refused naming the cell: rounded, 12.5 % would be priced as 13 %.
TEST_F(ConditionsForms, MaintenanceCellsRefuseDecimalsTheyDoNotKeep)
{
    typCOND_CHOICE c;
    FillDefaultCondChoice(c, false);
    // Counting by ratio unlocks the cell in column 1, row 2; counted by number it would be locked
    // and take no entry. 50 is the value the refused entries must leave in place.
    c.LiftoffCalcType = 0;
    c.LiftoffRitu = 50;
    DlgIjikanri dlg;
    dlg.setRecord(c);
    const QString grid = QStringLiteral("SprdIjikanri");
    auto* view = testsupport::find<ui::SheetView>(&dlg, grid);
    const grid::SheetModel& s = *view->sheet();
    const struct {
        int col, row;
        const char* text;
        bool paste;
        // A pasted value gets one more sentence than a typed one, saying that nothing was pasted.
        // The last case is accepted because 25.0 is a whole number; the cell then shows 25.
        const char* message; // "": taken
    } cases[] = {
        {1, 2, "12.5", true,
         "「リフトオフ試験工」の「実施率 (%)」に「12.5」は入力できません。\r0～100の範囲の整数で入力してください。\r"
         "貼り付けは行いませんでした。"},
        {1, 2, "12.5", false, "「リフトオフ試験工」の「実施率 (%)」に「12.5」は入力できません。\r0～100の範囲の整数で入力してください。"},
        {1, 5, "1.5", false, "「リフトオフ試験工」の「実施回数 (回)」に「1.5」は入力できません。\r0～9の範囲の整数で入力してください。"},
        {1, 2, "25.0", true, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.text) + (k.paste ? " pasted" : " typed"));
        msgs_->clear();
        // Taken anew for each case, since the ratio cell starts at 50 and the count cell holds a
        // different number. A refused entry must give back exactly this text.
        const QString before = s.text(k.col, k.row);
        ASSERT_TRUE(testsupport::clickCell(&dlg, grid, k.col, k.row));
        if (k.paste)
            view->pasteText(QString::fromLatin1(k.text));
        else
            testsupport::typeIntoActiveCell(view, QString::fromLatin1(k.text));
        const QString message = QString::fromUtf8(k.message);
        EXPECT_EQ(texts(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(s.text(k.col, k.row), message.isEmpty() ? QStringLiteral("25") : before);
    }
    testsupport::click(&dlg, QStringLiteral("OKButton"));
    // This dialog reports acceptance as -1, while frmJouken uses 1; both use 0 for not accepted.
    EXPECT_EQ(dlg.result(), -1);
    EXPECT_EQ(dlg.record().LiftoffRitu, 25);
}

// A name pasted longer than the file keeps is refused whole, and said so.
TEST_F(ConditionsForms, MaintenanceJigNameRefusesALongPaste)
{
    typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    // The name box is enabled only when the jig is priced, so without this the paste would not
    // reach it.
    choice.IsLiftoffZairyou = true;
    DlgIjikanri dlg;
    dlg.setRecord(choice);
    dlg.show();
    auto* name = testsupport::find<ui::TextBox>(&dlg, QStringLiteral("imTZairyouName"));
    name->setFocus();
    // Moves the caret to the end without selecting anything. A paste cut to fit would leave some
    // x's behind the name, so the unchanged text shows that the paste was refused whole.
    name->end(false);
    QApplication::clipboard()->setText(QString(1000, QLatin1Char('x')));
    testsupport::pressKey(&dlg, QStringLiteral("imTZairyouName"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("緊張用治具"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("「名称」が長すぎます。全角で 20 文字、半角で 40 文字まで入力できます。")});
}

// The tensioning-jig name is written to the CP932 project file: a character
// it lacks is refused in the box as typed, and at OK when it came in another
// way (the box itself keeps the name within its 40 bytes); a valid name is
// kept as typed.
TEST_F(ConditionsForms, MaintenanceJigNameKeepsOnlyWhatTheFileHolds)
{
    // The template takes the offending character at %1. Its message is the same whether the
    // character is caught while typing or at OK.
    const QString lacks = QStringLiteral("「名称」に入力された文字「%1」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。");
    const struct {
        QString text;
        bool typed; // typed as a person does; else set as a loaded record does
        QString box; // the box after the entry
        QStringList messages;
        bool accepted;
    } cases[] = {
        {QStringLiteral("治具😀"), true, QStringLiteral("治具"), {lacks.arg(QStringLiteral("😀"))}, true},
        {QStringLiteral("治具♥"), false, QStringLiteral("治具♥"), {lacks.arg(QStringLiteral("♥"))}, false},
        {QStringLiteral("緊張用治具①～"), true, QStringLiteral("緊張用治具①～"), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        msgs_->clear();
        typCOND_CHOICE choice;
        FillDefaultCondChoice(choice, false);
        // Number, price and head type are filled in so that the name is the only thing OK can
        // object to.
        choice.LiftoffHonsu = 2;
        choice.IsLiftoffZairyou = true;
        choice.LiftoffZairyouTanka = 3500;
        choice.Liftoffkusabinut = true;
        if (!c.typed)
            choice.LiftoffZairyoumei = c.text;
        // An untyped name must already be in the record at this point, because setRecord puts it
        // into the box without the check made on keys.
        DlgIjikanri dlg;
        dlg.setRecord(choice);
        auto* name = testsupport::find<ui::TextBox>(&dlg, QStringLiteral("imTZairyouName"));
        if (c.typed)
            testsupport::type(&dlg, QStringLiteral("imTZairyouName"), c.text);
        EXPECT_EQ(name->text(), c.box);
        testsupport::click(&dlg, QStringLiteral("OKButton"));
        // Read after both the typing and the click on OK. For the typed emoji the single message
        // comes from the keystroke and OK adds none, as the box holds just 治具 by then. The heart
        // was not typed, so its message comes from OK.
        EXPECT_EQ(texts(), c.messages);
        EXPECT_EQ(dlg.result(), c.accepted ? -1 : 0);
        if (c.accepted)
            EXPECT_EQ(dlg.record().LiftoffZairyoumei, c.box);
    }
}

TEST_F(ConditionsForms, MaintenanceOkChecksAndCancelHandsBackTheListChoices)
{
    typCOND_CHOICE c;
    FillDefaultCondChoice(c, false);
    {
        DlgIjikanri dlg;
        dlg.setRecord(c);
        testsupport::click(&dlg, QStringLiteral("OKButton"));
        EXPECT_EQ(dlg.result(), 0);
        // The defaults count lift-off by number but give no number, so OK on an untouched dialog
        // is refused.
        EXPECT_EQ(texts(), QStringList{QStringLiteral("リフトオフ試験工の実施本数が未入力です。")});
    }
    {
        msgs_->clear();
        DlgIjikanri dlg;
        dlg.setRecord(c);
        testsupport::typeCell(&dlg, QStringLiteral("SprdIjikanri"), 1, 3, QStringLiteral("2"));
        testsupport::click(&dlg, QStringLiteral("ChkLiftoffZairyou"));
        testsupport::enter(&dlg, QStringLiteral("imNZairyouTanka"), QStringLiteral("3500"));
        // Head type 0 is ticked by default, so this click unticks it and leaves no type for the
        // jig. Ticking type 2 instead lets OK pass, and the record then has Liftoffkusabinut set
        // and Liftoffkusabi clear.
        testsupport::click(&dlg, QStringLiteral("ChkHeadType_0"));
        testsupport::click(&dlg, QStringLiteral("OKButton"));
        EXPECT_EQ(texts(), QStringList{QStringLiteral("リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。")});
        testsupport::click(&dlg, QStringLiteral("ChkHeadType_2"));
        testsupport::click(&dlg, QStringLiteral("OKButton"));
        ASSERT_EQ(dlg.result(), -1);
        EXPECT_EQ(dlg.record().LiftoffHonsu, 2);
        EXPECT_EQ(dlg.record().LiftoffZairyouTanka, 3500);
        EXPECT_TRUE(dlg.record().Liftoffkusabinut);
        EXPECT_FALSE(dlg.record().Liftoffkusabi);
    }
    // Cancel: the list choice made is handed back, the result says not to use it.
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        testsupport::find<QComboBox>(dlg, QStringLiteral("CmbHead_2"))->setCurrentIndex(0);
        testsupport::click(dlg, QStringLiteral("CancelButton"));
    });
    typCOND_CHOICE handed = c;
    EXPECT_EQ(DlgIjikanri::ShowForm(nullptr, handed), 0);
    // FixHead is changed in the caller's record although ShowForm returned 0. A caller must look
    // at the result before using the record, or work on a copy as here.
    EXPECT_EQ(handed.FixHead, 0);
}

// Every value of the maintenance settings emptied in turn, from settings
// that are complete: OK names that value, the dialog stays open and the
// caller gets nothing to take; nothing is priced with a marker for a count.
TEST_F(ConditionsForms, MaintenanceOkNamesEachValueLeftEmpty)
{
    typCOND_CHOICE complete = choice();
    // Fills the values needed under either method, so that a case can switch methods without
    // meeting a second empty value. The ratio of the re-tensioning work comes from the defaults.
    complete.LiftoffHonsu = 4;
    complete.LiftoffRitu = 50;
    complete.FixHonsu = 2;
    complete.LiftoffCount = 2;
    complete.FixCount = 3;
    complete.IsLiftoffZairyou = true;
    complete.LiftoffZairyouTanka = 3500;
    const QString grid = QStringLiteral("SprdIjikanri");
    // Tells the lambda how to empty the value: a sheet cell by position, a box by its keys, or a
    // list by removing its choice.
    enum How { Cell, Box, Combo };
    struct Case {
        const char* what;
        int16_t liftMethod, fixMethod; // 0 割合, 1 本数
        How how;
        int col, row;     // the cell emptied (Cell)
        const char* name; // the box emptied (Box) or the list left without a choice (Combo)
        const char* message;
    };
    // The methods are chosen so that the emptied cell is unlocked: row 2 needs ratio for that
    // work, row 3 needs number, and row 4 needs at least one work by number. The count in row 5 is
    // tested for lift-off under both methods.
    const Case cases[] = {
        {"lift-off ratio", 0, 0, Cell, 1, 2, "", "リフトオフ試験工の実施率が未入力です。"},
        {"lift-off number", 1, 0, Cell, 1, 3, "", "リフトオフ試験工の実施本数が未入力です。"},
        {"lift-off count", 1, 0, Cell, 1, 5, "", "リフトオフ試験工の実施回数が未入力です。"},
        {"lift-off count by ratio", 0, 0, Cell, 1, 5, "", "リフトオフ試験工の実施回数が未入力です。"},
        {"re-tensioning ratio", 1, 0, Cell, 2, 2, "", "再緊張定着工の実施率が未入力です。"},
        {"re-tensioning number", 0, 1, Cell, 2, 3, "", "再緊張定着工の実施本数が未入力です。"},
        {"re-tensioning count", 0, 0, Cell, 2, 5, "", "再緊張定着工の実施回数が未入力です。"},
        {"construction length", 1, 0, Cell, 1, 4, "", "施工延長が未入力です。"},
        {"jig name", 1, 0, Box, 0, 0, "imTZairyouName", "リフトオフ試験工の材料名称が未入力です。"},
        {"jig price", 1, 0, Box, 0, 0, "imNZairyouTanka", "リフトオフ試験工の単価が未入力です。"},
        {"lift-off wedge-nut rate", 1, 0, Combo, 0, 0, "CmbHead_1", "くさびナットの歩掛が未選択です。"},
        {"re-tensioning wedge-nut rate", 1, 0, Combo, 0, 0, "CmbHead_2", "くさびナットの歩掛が未選択です。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        typCOND_CHOICE c = complete;
        c.LiftoffCalcType = k.liftMethod;
        c.FixCalcType = k.fixMethod;
        msgs_->clear();
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            switch (k.how) {
            case Cell:
                ASSERT_TRUE(testsupport::clickCell(dlg, grid, k.col, k.row));
                testsupport::pressKey(dlg, grid, Qt::Key_Delete);
                break;
            case Box:
                // Selected whole and deleted, as a person empties a box.
                testsupport::pressKey(dlg, QString::fromLatin1(k.name), Qt::Key_A, Qt::ControlModifier);
                testsupport::pressKey(dlg, QString::fromLatin1(k.name), Qt::Key_Backspace);
                break;
            case Combo:
                // Index -1 leaves the list with no choice, which OK has to treat like an empty
                // box.
                testsupport::find<QComboBox>(dlg, QString::fromLatin1(k.name))->setCurrentIndex(-1);
                break;
            }
            testsupport::click(dlg, QStringLiteral("OKButton"));
            EXPECT_TRUE(dlg->isVisible()) << "closed on a refusal";
            // A refused OK leaves the window open, so Cancel is needed for ShowForm to return. It
            // also accounts for the 0 checked below.
            testsupport::click(dlg, QStringLiteral("CancelButton"));
        });
        typCOND_CHOICE handed = c;
        EXPECT_EQ(DlgIjikanri::ShowForm(nullptr, handed), 0);
        ASSERT_TRUE(answer.answered());
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(k.message)});
    }
    // The complete settings themselves pass.
    msgs_->clear();
    // Guards against a starting record that is itself refused, in which case the messages above
    // could come from something other than the emptied value.
    testsupport::ModalAnswer ok([](QWidget* dlg) { testsupport::click(dlg, QStringLiteral("OKButton")); });
    typCOND_CHOICE handed = complete;
    EXPECT_EQ(DlgIjikanri::ShowForm(nullptr, handed), -1);
    EXPECT_EQ(texts(), QStringList());
    EXPECT_EQ(handed.LiftoffCount, 2);
    EXPECT_EQ(handed.FixCount, 3);
}

TEST_F(ConditionsForms, SoilColumnChoiceOkAndCancel)
{
    frmGeoChoice::Flags all;
    // The flags are used from 1 to 12, matching the numbers in the CmbDisp names. Index 0 of a
    // list means shown (する) and index 1 turns the column off.
    all.fill(true);
    {
        frmGeoChoice dlg;
        dlg.SetDisp(all);
        auto* clay = testsupport::find<QComboBox>(&dlg, QStringLiteral("CmbDisp_2"));
        EXPECT_EQ(clay->currentText(), QStringLiteral("する"));
        clay->setCurrentIndex(1);
        testsupport::click(&dlg, QStringLiteral("OKButton"));
        frmGeoChoice::Flags back{};
        dlg.GetDisp(back);
        // Only column 2 was switched off, so it alone must be false; a shift by one between lists
        // and flags would show up here.
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(back[std::size_t(i)], i != 2) << i;
    }
    frmGeoChoice dlg;
    dlg.SetDisp(all);
    testsupport::find<QComboBox>(&dlg, QStringLiteral("CmbDisp_5"))->setCurrentIndex(1);
    testsupport::click(&dlg, QStringLiteral("CancelButton"));
    // Starts with all flags false, so a match with all proves that GetDisp filled them in, and
    // that the change to column 5 was dropped by Cancel.
    frmGeoChoice::Flags back{};
    dlg.GetDisp(back);
    EXPECT_EQ(back, all);
}

TEST_F(ConditionsForms, ConversionWindowOffersConvertsAndReports)
{
    writeFile(QStringLiteral("Old.b22"),
              basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeaderH22), {}, costtest::smallBugaRecord()));
    // This file, with an upper-case extension and no header line, is not offered for conversion.
    // Damaged.b22 is offered, because its header line is there although no data follows it; its
    // fault shows only on converting.
    writeFile(QStringLiteral("Upper.B22"), "x");
    writeFile(QStringLiteral("Damaged.b22"), "\"DorEred BUGAFILE H22_03\"\r\n");
    frmConvertFileName dlg;
    auto* old = testsupport::find<QListWidget>(&dlg, QStringLiteral("List1"));
    auto* current = testsupport::find<QListWidget>(&dlg, QStringLiteral("List2"));
    const auto items = [](QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    };
    EXPECT_EQ(items(old), (QStringList{QStringLiteral("Damaged.b22"), QStringLiteral("Old.b22")}));
    EXPECT_EQ(items(current), QStringList{QStringLiteral("Bugakari.b130")});
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, QStringLiteral("lblExt"))->text(), QStringLiteral(".b130"));
    screenshot(&dlg, QStringLiteral("frmConvertFileName"));

    // Goes through one conversion as a user would and returns the first message, or an empty text
    // if there was none. itemClicked is emitted by hand because setCurrentItem does not send it.
    const auto convert = [&](const QString& file, const QString& name) {
        msgs_->clear();
        old->setCurrentItem(old->findItems(file, Qt::MatchExactly).value(0));
        emit old->itemClicked(old->currentItem());
        testsupport::type(&dlg, QStringLiteral("imTSaveFilename"), name);
        testsupport::click(&dlg, QStringLiteral("CmdConvert"));
        return texts().value(0);
    };
    // The typed name differs from Bugakari.b130 only in letter case and still counts as taken, so
    // nothing is written and the list stays as it was.
    EXPECT_EQ(convert(QStringLiteral("Old.b22"), QStringLiteral("bugakari")),
              QStringLiteral("同じファイル名が存在します。別の名前で保存してください。"));
    EXPECT_EQ(items(current), QStringList{QStringLiteral("Bugakari.b130")});

    EXPECT_EQ(convert(QStringLiteral("Old.b22"), QStringLiteral("Converted")), QStringLiteral("変換完了しました。"));
    EXPECT_EQ(items(current), (QStringList{QStringLiteral("Bugakari.b130"), QStringLiteral("Converted.b130")}));
    // Success also empties the name box.
    EXPECT_EQ(testsupport::find<ui::TextBox>(&dlg, QStringLiteral("imTSaveFilename"))->text(), QString());
    EXPECT_EQ(msgs_->messages().at(0).icon(), msg::vbInformation);

    EXPECT_TRUE(convert(QStringLiteral("Damaged.b22"), QStringLiteral("Broken")).startsWith(QStringLiteral("変換できませんでした。\r")));
    // A failed conversion must not leave a partly written file under the new name.
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Broken.b130")));

    testsupport::click(&dlg, QStringLiteral("OptConvtype_1"));
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, QStringLiteral("LblTitle"))->text(), QStringLiteral("◆ 単価ファイル一覧 ◆"));
    EXPECT_EQ(items(current), QStringList{QStringLiteral("Tanka.t131")});
}

TEST_F(ConditionsForms, ExplanationWindowsOpenWhereTheyShould)
{
    QPoint at;
    testsupport::ModalAnswer answer([&at](QWidget* dlg) {
        // The position has to be read while the window is open, before the click that closes it.
        at = dlg->pos();
        testsupport::click(dlg, QStringLiteral("CmdClose"));
    });
    DlgKumitateType::ShowForm(nullptr, 2000, 3000);
    ASSERT_TRUE(answer.answered());
    // The first argument is the vertical position and the second the horizontal one, both divided
    // by 15: 3000 / 15 = 200 across and 2000 / 15 = 133 down, the fraction dropped.
    EXPECT_EQ(at, QPoint(200, 133));

    const struct {
        // Each window is made when its turn comes and owned by the unique_ptr in the loop, so it
        // is gone before the next is built.
        std::function<ExplanationDialog*()> make;
        const char* caption;
        const char* line;
    } windows[] = {
        {[] { return new DlgSakukouType; }, "削孔方式について", "：玉石、軟岩、中硬岩、硬岩"},
        {[] { return new DlgTeityaku; }, "定着方式について", "RSIグラウンドアンカー　RSI-F-U"},
        {[] { return new DlgIsetu; }, "ボーリングマシン移設について", "数量（回） ＝ (段数+1)÷段数 × 10m÷実施延長"},
        {[] { return new DlgAshibaHaba; }, "足場工について", "4.5(m)を標準としております。"},
        {[] { return new DlgAshibaArea; }, "足場工数量について", "算出します。"},
        {[] { return new DlgRSIRepeatPour; }, "注入工の設定について", "逸材の著しい埋土"},
        {[] { return new DlgIjikanriSuuryo; }, "維持管理工の数量計算について", "全体本数 ＝ 施工延長 ÷ 水平間隔 × 施工段数"},
        {[] { return new DlgIjikanribugakari; }, "維持管理工の歩掛について", "いづれの歩掛に準拠するかを選択して下さい。"},
        {[] { return new DlgKintyoujigu; }, "緊張治具の計上について", "また、計上する定着具を指定することも出来ます。"},
    };
    for (const auto& w : windows) {
        std::unique_ptr<ExplanationDialog> dlg(w.make());
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(w.caption));
        // The line must be the whole text of one label; a label that merely contains it does not
        // count.
        bool found = false;
        for (QLabel* l : dlg->findChildren<QLabel*>())
            found = found || l->text() == QString::fromUtf8(w.line);
        EXPECT_TRUE(found) << w.caption;
        if (dlg->objectName() == QStringLiteral("DlgTeityaku"))
            screenshot(dlg.get(), QStringLiteral("DlgTeityaku"));
    }

    // The recorder is created before the click so that it notes what the form asks to open. Only
    // the end of the path is compared, as the folder before it depends on the installation.
    ui::ShellOpenRecorder opened;
    frmJouken form;
    form.setData(choice(), slope(), retaining());
    testsupport::click(&form, QStringLiteral("CmdIjikanriInfo"));
    ASSERT_EQ(opened.opened().size(), 1);
    EXPECT_TRUE(opened.opened()[0].endsWith(QStringLiteral("/Manual/ijikanri.html")));
}

} // namespace qost

namespace qost {

namespace {

// The delivered unit-price file with the daily wage of 世話役 (the first
// trade of the labour prices) set to -3900 yen.
QByteArray priceFileWithNegativeWage(const QByteArray& delivered)
{
    PriceInfoRecord rec;
    EXPECT_EQ(basF_PRICE::ReadPriceBytes(delivered, QString::fromLatin1(basF_PRICE::kHeader), rec), 0);
    // The position is looked up by key, not assumed, and must be above 0 to count as found.
    // Changing one price and writing the file anew keeps its layout intact, so the negative wage
    // is the only thing to object to.
    const int16_t labour = basF_PRICE::FindPriceIndex(rec, 28, 0, 0);
    EXPECT_GT(labour, 0);
    rec.Price[std::size_t(labour)].Price[1] = -3900;
    return basF_PRICE::WritePriceBytes(QString::fromLatin1(basF_PRICE::kHeader), rec);
}

// The delivered labour-rate file with 頭部処理工 above 700 kN of the NM
// anchors at 12.5 (its cell takes 0.1 to 9.9).
QByteArray rateFileWithTooHighHeadRate(const QByteArray& delivered)
{
    // The history is read and written back with the record, so the result differs from the
    // delivered file in the one rate only.
    std::array<QString, 10> history;
    typBUGA rec;
    EXPECT_EQ(basF_BUGA::ReadBugaBytes(delivered, QString::fromLatin1(basF_BUGA::kHeader), history, rec), 0);
    // 12.5 lies above the upper limit of 9.9. Entry 2 of this list is the cell that the refusal
    // calls row 1, column 2.
    rec.BugaA3.usrHead.sglList(2) = 12.5f;
    return basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), history, rec);
}

} // namespace

TEST_F(ConditionsForms, OkRefusesAFileItsEditorRefusesNamingTheFileAndTheReason)
{
    const QByteArray prices = readFile(QStringLiteral("Tanka.t131"));
    const QByteArray rates = readFile(QStringLiteral("Bugakari.b130"));
    writeFile(QStringLiteral("Wage.t131"), priceFileWithNegativeWage(prices));
    // Half of the bytes keeps the header but breaks off the data, so the file still looks right by
    // its header and fails only when it is read through.
    writeFile(QStringLiteral("Half.t131"), prices.left(prices.size() / 2));
    writeFile(QStringLiteral("Head.b130"), rateFileWithTooHighHeadRate(rates));
    writeFile(QStringLiteral("Half.b130"), rates.left(rates.size() / 2));
    struct Case {
        const char* price;
        const char* rate;
        const char* file;  // the file the refusal names
        const char* words; // what its reason says
    };
    // Each case pairs one bad file with a delivered one, so the name in the refusal shows which of
    // the two was rejected.
    const Case cases[] = {
        {"Wage.t131", "Bugakari.b130", "Wage.t131", "世話役"},
        {"Half.t131", "Bugakari.b130", "Half.t131", ""},
        {"Tanka.t131", "Head.b130", "Head.b130", "「頭部処理工」の 1 行 2 列の値「12.5」は 0.1～9.9"},
        {"Tanka.t131", "Half.b130", "Half.b130", ""},
    };
    for (const Case& k : cases) {
        msgs_->clear();
        typCOND_CHOICE c = choice();
        c.IsetuEntyou = 20;
        c.strFileNameT = QString::fromUtf8(k.price);
        c.strFileNameB = QString::fromUtf8(k.rate);
        // The loaded tables are saved before the form is built, so the comparison at the end of
        // the loop covers filling the form as well as its OK.
        const PriceTables pricesBefore = state().priceInfo;
        const typBUGA ratesBefore = state().bugaData;
        frmJouken form;
        form.setData(c, slope(), retaining());
        testsupport::click(&form, QStringLiteral("OKButton"));
        EXPECT_EQ(form.result(), 0) << k.file;
        ASSERT_EQ(msgs_->messages().size(), 1) << k.file;
        const QString text = msgs_->messages()[0].text;
        const QString file = QString::fromUtf8(k.file);
        const QString kind = file.endsWith(QLatin1String(".t131")) ? QStringLiteral("単価ファイル")
                                                                   : QStringLiteral("歩掛ファイル");
        // The editors' words: the name, "無効なファイル", then the reader's reason.
        EXPECT_TRUE(text.startsWith(file + QStringLiteral(" 無効なファイル\r") + kind + QStringLiteral("「") + file
                                    + QStringLiteral("」：")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(k.words))) << text.toStdString();
        // The name appears twice and the fixed words take 18 characters. For Wage.t131 that is 2 *
        // 9 + 18 = 36, and the text must be longer than 38, so at least three characters of reason
        // have to follow.
        EXPECT_GT(text.size(), file.size() * 2 + 20) << "a reason follows: " << text.toStdString();
        EXPECT_EQ(msgs_->messages()[0].icon(), msg::vbExclamation);
        // Nothing was loaded for the check (the file list's header check
        // notes the last header it read, as it always has).
        EXPECT_EQ(static_cast<const PriceTables&>(state().priceInfo), pricesBefore);
        EXPECT_EQ(state().bugaData, ratesBefore);
    }

    // Both delivered files are taken.
    msgs_->clear();
    // The same record and length with both delivered files must pass; otherwise the refusals above
    // could have had another cause.
    typCOND_CHOICE c = choice();
    c.IsetuEntyou = 20;
    frmJouken form;
    form.setData(c, slope(), retaining());
    testsupport::click(&form, QStringLiteral("OKButton"));
    EXPECT_EQ(form.result(), 1) << texts().join(QLatin1Char('|')).toStdString();
}

} // namespace qost
