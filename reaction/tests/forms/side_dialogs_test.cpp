// The side dialogs as a user works them: the virtual beam width through the
// hand-over record, the ground coefficient, the bar change, the product
// details, the safety-factor sets and materials, the standard sections and
// the explanation windows.

#include "../han_fixture.h"

#include "reaction/forms/bracketnotes.h"
#include "reaction/forms/dlganzenkeisuu.h"
#include "reaction/forms/dlgmaterials.h"
#include "reaction/forms/dlgwakudanmen.h"
#include "reaction/forms/explanations.h"
#include "reaction/forms/frmh4.h"
#include "reaction/forms/frmn6.h"
#include "reaction/forms/frmres7.h"
#include "reaction/forms/frmsettingkoala.h"
#include "reaction/forms/frmsettingoptions.h"
#include "reaction/products/productdb.h"
#include "reaction/section/seinouanzen.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "testsupport/drivers.h"
#include "ui/danmenlistview.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <functional>

namespace kovo {

namespace {

// Writes the window to $TV_SCREENSHOT_DIR/<name>.png when that is set.
void sideShot(QWidget& w, const char* name)
{
    // Without the variable nothing happens at all: the window is neither shown nor resized, so a
    // test must not count on this call to make its dialog visible.
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The window is shown and fitted to its contents before it is grabbed, so that the picture has
    // the laid-out size. It stays visible afterwards.
    w.show();
    w.adjustSize();
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// A file that can't be opened gives the same empty array as an empty one, so comparing two results
// proves that the contents are unchanged, not that the file exists.
QByteArray sideFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh library and responder, but st() hands out the module's shared state,
// through which the dialogs take and return much of their data. Whatever a test needs there has to
// be set before it builds the dialog. The responder records the messages the dialogs raise, so the
// tests can count them and compare their texts.
class SideDialogs : public ::testing::Test {
protected:
    hantest::Library lib;
    msg::ScriptedResponder responder;
    mSubHanryoku::ModuleState& st() { return mSubHanryoku::state(); }
};

} // namespace

TEST_F(SideDialogs, VirtualBeamWidthComesBackThroughTheHandOverRecord)
{
    typHanInf host = lib.rec;
    host.Type_Harihaba = 1;
    host.Shiatsu[2] = 250;
    host.KasouHariLimit = 0;
    QDialog owner;
    // OK: a new rule, a new plate width, no limit.
    st().HanInfForH4 = host;
    // The answer has to be in place before Show, which returns only once the dialog is closed. The
    // lambda then runs against the open dialog, and answered() proves that it ran; otherwise the
    // checks inside it would be skipped unnoticed.
    testsupport::ModalAnswer ok([](QWidget* d) {
        EXPECT_EQ(testsupport::find<ui::NumberBox>(d, "imnAncPlate")->value(), 250.0);
        EXPECT_TRUE(testsupport::find<QRadioButton>(d, "optHarihaba_1")->isChecked());
        testsupport::click(d, "optHarihaba_5");
        // The plain picture follows the chosen option: after option 5 is clicked, picture 5 is
        // plain and picture 1, that of the rule the record came with, is greyed.
        EXPECT_TRUE(static_cast<frmH4*>(d)->picturePlain(5));
        EXPECT_FALSE(static_cast<frmH4*>(d)->picturePlain(1));
        EXPECT_FALSE(testsupport::find<QRadioButton>(d, "optHarihaba_1")->isChecked());
        testsupport::type(d, "imnAncPlate", "300");
        // The number at the end of the button's name is the value stored: Option1_1 turns
        // KasouHariLimit from 0 into 1, as optHarihaba_5 turns Type_Harihaba into 5.
        testsupport::click(d, "Option1_1");
        testsupport::click(d, "cmdButton_0");
    });
    frmH4::Show(&owner);
    EXPECT_TRUE(ok.answered());
    host = st().HanInfForH4;
    EXPECT_EQ(host.Type_Harihaba, 5);
    EXPECT_EQ(host.Shiatsu[2], 300.0f);
    EXPECT_EQ(host.KasouHariLimit, 1);

    // Cancel: the record comes back as it went in.
    testsupport::ModalAnswer cancel([](QWidget* d) {
        // The record still holds the 5 and 300 of the confirmed round. Choosing rule 0 and
        // emptying the width would change both, so finding 5 and 300 again shows that Cancel
        // dropped the edits.
        testsupport::click(d, "optHarihaba_0");
        testsupport::type(d, "imnAncPlate", "");
        testsupport::click(d, "cmdButton_1");
    });
    frmH4::Show(&owner);
    EXPECT_EQ(st().HanInfForH4.Type_Harihaba, 5);
    EXPECT_EQ(st().HanInfForH4.Shiatsu[2], 300.0f);

    // A rule outside 0-7 (the plate-length rule) and no plate width: no option,
    // every picture greyed, both values kept through OK.
    st().HanInfForH4.Type_Harihaba = 8;
    st().HanInfForH4.Shiatsu[2] = 0;
    {
        // No modal loop is needed here: the constructor loads the record from the shared state,
        // and the click on OK writes it back while the dialog is a plain local object.
        frmH4 dlg(&owner);
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(testsupport::find<QRadioButton>(&dlg, QStringLiteral("optHarihaba_%1").arg(i))->isChecked());
            EXPECT_FALSE(dlg.picturePlain(i));
        }
        // A width of 0 is shown as an empty box, not as "0", and the empty box goes back into the
        // record as 0.
        EXPECT_EQ(testsupport::find<ui::NumberBox>(&dlg, "imnAncPlate")->text(), QString());
        testsupport::click(&dlg, "cmdButton_0");
    }
    EXPECT_EQ(st().HanInfForH4.Type_Harihaba, 8);
    EXPECT_EQ(st().HanInfForH4.Shiatsu[2], 0.0f);

    // Back to a rule that has an option, so that the screenshot shows one chosen.
    st().HanInfForH4.Type_Harihaba = 2;
    frmH4 shot(&owner);
    sideShot(shot, "frmH4");
}

TEST_F(SideDialogs, GroundCoefficientAssignsOnlyWithinItsRange)
{
    // Bv, Kvo and K go in as 0 and are worked out by the dialog. Bv follows Av like a square root:
    // Av 1 gives 1 here, and Av 4 gives 2 in the second round.
    double Av = 1, Bv = 0, Eo = 28000, Alfa = 1, Kvo = 0, K = 0;
    testsupport::ModalAnswer assign([](QWidget* d) {
        // The box holds a single-precision value, so the expected 3.8 is narrowed to float first;
        // the double 3.8 would not compare equal. For the same reason Kvo and K are checked below
        // with a tolerance of 1e-5.
        EXPECT_EQ(testsupport::find<ui::NumberBox>(d, "imnK")->value(), std::optional<double>(float(3.8)));
        testsupport::click(d, "cmdOK");
    });
    EXPECT_TRUE(frmN6::ShowForm(Av, Bv, Eo, Alfa, Kvo, K));
    EXPECT_DOUBLE_EQ(Bv, 1);
    EXPECT_NEAR(Kvo, 9.33, 1e-5);
    EXPECT_NEAR(K, 3.8, 1e-5);

    // A new Av recalculates when the box is left; Av 0 gives k 0, which is
    // refused with the three-line message, and the dialog stays open.
    bool stayedOpen = false;
    testsupport::ModalAnswer refuse([&stayedOpen](QWidget* d) {
        testsupport::enter(d, "imnAv", "4");
        EXPECT_EQ(testsupport::find<ui::NumberBox>(d, "imnBv")->value(), 2.0);
        testsupport::enter(d, "imnAv", "0");
        testsupport::click(d, "cmdOK");
        // Visibility is noted inside the answer, because the dialog is closed by the time ShowForm
        // returns. The Cancel that follows is what ends the modal loop after the refused OK, and
        // it makes ShowForm return false.
        stayedOpen = d->isVisible();
        testsupport::click(d, "cmdCancel");
    });
    Av = 1;
    EXPECT_FALSE(frmN6::ShowForm(Av, Bv, Eo, Alfa, Kvo, K));
    EXPECT_TRUE(stayedOpen);
    // One message alone: the refused OK reports the range once, and neither the recalculation nor
    // Cancel adds another.
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, side::GroundCoefRangeMessage());
    // Written back all the same: callers use them only on true.
    EXPECT_EQ(Av, 0);
    EXPECT_EQ(K, 0);

    frmN6 shot({1, 0, 28000, 1, 0, 0});
    sideShot(shot, "frmN6");
}

TEST_F(SideDialogs, BarChangeByColumnAndCompressionOnlyForDoubleBars)
{
    const QStringList names = lib.han.SetTekkinNameList().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    // The test picks the third bar size below, so a shorter list has to stop it here.
    ASSERT_GE(names.size(), 3);
    // Type_Haikin decides whether the second column, for the compression bars, is shown: 0 hides
    // it and 1 shows it. It is set before the dialog is built.
    st().HanInf.Type_Haikin = 0;
    {
        frmRes7 dlg(0, 4, 2, 6);
        EXPECT_TRUE(testsupport::find<QComboBox>(&dlg, "cmbSize_1")->isHidden());
        auto* size = testsupport::find<QComboBox>(&dlg, "cmbSize_0");
        EXPECT_EQ(size->currentIndex(), -1); // index 0: nothing shown
        // QComboBox emits activated only when the user picks an entry, not when code sets the
        // index, so the signal is sent by hand for the dialog to take the choice.
        size->setCurrentIndex(2);
        emit size->activated(2);
        testsupport::type(&dlg, "imnCount_0", "0");
        testsupport::click(&dlg, "cmdButton_0");
        EXPECT_TRUE(dlg.confirmed());
        // Bar indices count from 1, with 0 for no bar, while the combo box counts from 0: entry 2
        // is therefore index 3. A count of 0 is accepted, and the hidden second column returns the
        // 2 and 6 it was given.
        EXPECT_EQ(dlg.index(0), 3);
        EXPECT_EQ(dlg.count(0), 0);
        EXPECT_EQ(dlg.index(1), 2);
        EXPECT_EQ(dlg.count(1), 6);
    }
    st().HanInf.Type_Haikin = 1;
    int16_t ti = 1, ci = 2;
    int32_t tn = 4, cn = 6;
    testsupport::ModalAnswer cancel([](QWidget* d) {
        EXPECT_FALSE(testsupport::find<QComboBox>(d, "cmbSize_1")->isHidden());
        // Index 2 stands at entry 1 of the combo box, the same shift by one as above.
        EXPECT_EQ(testsupport::find<QComboBox>(d, "cmbSize_1")->currentIndex(), 1);
        testsupport::click(d, "cmdButton_1");
    });
    // On Cancel the result is false and the caller's variables keep their values.
    EXPECT_FALSE(frmRes7::ShowForm(ti, tn, ci, cn));
    EXPECT_EQ(ti, 1);
    EXPECT_EQ(cn, 6);
}

TEST_F(SideDialogs, SafetyFactorsEditTwoSetsAndWriteTheFileOnlyOnOK)
{
    const QString path = basIniFile::SeinouAnzenPath(lib.folder.programPath);
    {
        DlgAnzenKeisuu dlg(true, QStringLiteral("モルタル"), nullptr);
        // Read after the dialog is built, so that the comparison below covers the edits alone.
        const QByteArray before = sideFileBytes(path);
        auto* combo = testsupport::find<QComboBox>(&dlg, "CmbSyutten");
        // The list entry is the index of the set in the array: what is typed now goes into
        // sets[1], and after the switch to entry 2 into sets[2]. The edits to the first set have
        // to survive that switch, as OK stores both.
        combo->setCurrentIndex(1);
        testsupport::typeCell(&dlg, "SprdAnzenKeisuu", 1, 1, "1.5");
        testsupport::typeCell(&dlg, "SprdAnzenKeisuu", 7, 5, "0");
        testsupport::type(&dlg, "imTComment", "現場A");
        combo->setCurrentIndex(2);
        testsupport::typeCell(&dlg, "SprdAnzenKeisuu", 4, 2, "1.7");
        EXPECT_EQ(sideFileBytes(path), before);
        testsupport::click(&dlg, "OKButton");
        EXPECT_TRUE(dlg.result());
    }
    section::AnzenSetArray sets;
    // The sets are read back from the file, not from the dialog. Sheet cells are given as column
    // and row from 1, the arrays count from 0: column 4, row 2 is Gammab[1]. Gammai is spread
    // further apart, with its second value, Gammai[1], in row 5 of column 7.
    basIniFile::ReadSeinouAnzen(sets, lib.folder.programPath);
    EXPECT_FLOAT_EQ(sets[1].GammaC[0], 1.5f);
    EXPECT_EQ(sets[1].Gammai[1], vb::UnsetSingle); // a typed 0 is no factor
    EXPECT_EQ(sets[1].Comment, QStringLiteral("現場A"));
    EXPECT_FLOAT_EQ(sets[2].Gammab[1], 1.7f);
    // The raw bytes are searched because reading the file back gives only the unset value, not the
    // text that stands for it.
    EXPECT_TRUE(sideFileBytes(path).contains("-1E+38"));

    // Cancel writes nothing.
    const QByteArray saved = sideFileBytes(path);
    {
        DlgAnzenKeisuu dlg(true, QString(), nullptr);
        testsupport::typeCell(&dlg, "SprdAnzenKeisuu", 2, 1, "2.5");
        testsupport::click(&dlg, "CancelButton");
        EXPECT_FALSE(dlg.result());
    }
    EXPECT_EQ(sideFileBytes(path), saved);
}

// The frame material the caller names heads the γc column and names the
// shear resistance it carries, on every set shown.
TEST_F(SideDialogs, SafetyFactorsNameTheFrameMaterial)
{
    // An empty name falls back to モルタル, so the sheet never has a heading or a resistance without
    // its material.
    const struct {
        QString given, shown;
    } cases[] = {{QStringLiteral("コンクリート"), QStringLiteral("コンクリート")},
                 {QStringLiteral("モルタル"), QStringLiteral("モルタル")},
                 {QString(), QStringLiteral("モルタル")}};
    for (const auto& c : cases) {
        CDataGammaKeisuu gamma;
        DlgAnzenKeisuu dlg(false, c.given, &gamma);
        // Two sets are looked at, since choosing another one must not lose the material's name
        // from the sheet.
        for (int set : {0, 2}) {
            testsupport::find<QComboBox>(&dlg, "CmbSyutten")->setCurrentIndex(set);
            const grid::SheetModel& sheet = dlg.sheet();
            // The second heading row carries the material's name and γc on two lines of one cell,
            // hence the line break in the expected text.
            EXPECT_EQ(sheet.text(1, grid::SheetModel::HeadingRow + 1), c.shown + QStringLiteral("\nγc")) << set;
            EXPECT_EQ(sheet.text(3, 2), c.shown + QStringLiteral("が負担するせん断耐力")) << set;
        }
    }
}

TEST_F(SideDialogs, SafetyFactorFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // The program folder is pointed at one that doesn't exist before the dialog is built, so that
    // saving has to fail.
    st().MainEXEPath = lib.folder.programPath + QStringLiteral("nothere/");
    DlgAnzenKeisuu dlg(true, QString(), nullptr);
    dlg.show();
    testsupport::typeCell(&dlg, "SprdAnzenKeisuu", 1, 1, "1.4");
    // Messages raised up to now are dropped, so the single one counted below comes from the failed
    // save.
    responder.clear();
    testsupport::click(&dlg, "OKButton");
    EXPECT_FALSE(dlg.result());
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.contains(QStringLiteral("nothere")));
    EXPECT_TRUE(responder.messages().at(0).text.contains(QStringLiteral("フォルダが見つかりません。")));
    // The typed factor is still in the sheet after the failure, so the user can try again without
    // entering it anew.
    EXPECT_EQ(dlg.sheet().number(1, 1), 1.4);
}

TEST_F(SideDialogs, SafetyFactorReferenceIsLockedAndAssignsTheShownSet)
{
    const QString path = basIniFile::SeinouAnzenPath(lib.folder.programPath);
    CDataGammaKeisuu gamma;
    // A value is planted in the target so that the assignment has something to overwrite;
    // Gammaf(2) must end up with the shown set's factor.
    gamma.setGammaf(2, 9);
    // With false as its first argument the dialog is a reference: cells and comment are locked,
    // and OK copies the shown set into gamma instead of writing the file.
    DlgAnzenKeisuu dlg(false, QString(), &gamma);
    const QByteArray before = sideFileBytes(path);
    EXPECT_EQ(testsupport::find<QPushButton>(&dlg, "OKButton")->text(), QStringLiteral("一括代入"));
    EXPECT_TRUE(dlg.sheet().cell(1, 1).locked);
    EXPECT_TRUE(testsupport::find<ui::TextBox>(&dlg, "imTComment")->isReadOnly());
    // A copy of the first set, taken before OK. The accessors of gamma count from 1 and the arrays
    // of the set from 0, so Gammab(5) is compared with Gammab[4].
    const section::typAnzenKeisuu set1 = dlg.workingSets()[0];
    sideShot(dlg, "DlgAnzenKeisuu");
    testsupport::click(&dlg, "OKButton");
    EXPECT_TRUE(dlg.result());
    EXPECT_EQ(gamma.GammaC(1), set1.GammaC[0]);
    EXPECT_EQ(gamma.Gammab(5), set1.Gammab[4]);
    EXPECT_EQ(gamma.Gammaf(2), set1.Gammaf[1]);
    EXPECT_EQ(sideFileBytes(path), before);
}

TEST_F(SideDialogs, MaterialReferencesConfirmedAtOnce)
{
    QString name;
    // All start at 0, so the values checked below can come only from the dialogs, which offer a
    // material already chosen when they open.
    float fyk = 0, Es = 0, fck = 0, Ec = 0;
    {
        testsupport::ModalAnswer a([](QWidget* d) { testsupport::click(d, "OKButton"); });
        EXPECT_TRUE(DlgTekkinKeisuu::ShowForm(name, fyk, Es));
    }
    EXPECT_EQ(name, QStringLiteral("SD345"));
    EXPECT_EQ(fyk, 345.0f);
    EXPECT_EQ(Es, 200.0f);
    {
        testsupport::ModalAnswer a([](QWidget* d) { testsupport::click(d, "OKButton"); });
        EXPECT_TRUE(DlgWakuKeisuu::ShowForm(fck, Ec));
    }
    EXPECT_EQ(fck, 18.0f);
    EXPECT_EQ(Ec, 22.0f);
    testsupport::ModalAnswer c([](QWidget* d) { testsupport::click(d, "CancelButton"); });
    // Set back to 0 because the confirmed round left 18 in it; a Cancel that still wrote the value
    // would then show.
    fck = 0;
    EXPECT_FALSE(DlgWakuKeisuu::ShowForm(fck, Ec));
    EXPECT_EQ(fck, 0.0f);
}

TEST_F(SideDialogs, StandardSectionModesShowTheirTypeAndCaption)
{
    // The kind is not the list index: kind 2 stands at entry 3 and kind 3 at entry 2. The caption
    // follows the mode: OK when editing, 代入 when one section is assigned, 一括代入 when the whole
    // table is. Only editing lets the user change the type.
    struct Case {
        int16_t kind;
        bool edit, single;
        int index;
        const char* ok;
        bool beam;
    } cases[] = {
        {2, true, false, 3, "OK", false},
        {3, false, false, 2, "一括代入", true},
        {4, false, true, 4, "代入", false},
        {0, false, true, 0, "代入", true},
    };
    for (const Case& c : cases) {
        DlgWakuDanmen dlg(c.kind, c.edit, c.single, true);
        auto* combo = testsupport::find<QComboBox>(&dlg, "CmbFrameType");
        EXPECT_EQ(combo->currentIndex(), c.index) << c.kind;
        EXPECT_EQ(combo->isEnabled(), c.edit) << c.kind;
        EXPECT_EQ(testsupport::find<QPushButton>(&dlg, "OKButton")->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(dlg.table()->isBeamKind(), c.beam) << c.kind;
    }
}

TEST_F(SideDialogs, StandardSectionFaultShowsItsTypeAndSavesNothing)
{
    auto stored = st().GenbaFrameList;
    ASSERT_TRUE(stored && stored->Count() == 5);
    // The fault is planted in the last of the five types, counted from 1, while the dialog opens
    // on the first. OK therefore has to check types that aren't on view and bring the faulty one
    // up.
    stored->item(5)->DanmenCommon->MinKaburi = vb::UnsetSingle;
    // Cloned after the fault is planted, so the clone differs from the live list only if the
    // dialog changes something. CheckModify returns true when two objects differ.
    const auto before = stored->GetClone();
    DlgWakuDanmen dlg(0, true, false, true);
    testsupport::typeCell(dlg.table(), "SprdDanmen", ui::UCtrlDanmenList::ColB, 1, "345");
    testsupport::click(&dlg, "OKButton");
    EXPECT_FALSE(dlg.result());
    EXPECT_EQ(testsupport::find<QComboBox>(&dlg, "CmbFrameType")->currentText(), QStringLiteral("連続板"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("連続板に未入力の値もしくは、間違った値があります。確認してください。"));
    // Two separate checks: the list in memory has not taken the typed 345, and after loading the
    // frames again the stored width isn't 345 either.
    EXPECT_FALSE(st().GenbaFrameList->CheckModify(*before));
    ASSERT_TRUE(basKikaku::LoadGenbaFrames());
    EXPECT_NE(st().GenbaFrameList->item(1)->DanmenList->item(1)->b, 345);
}

TEST_F(SideDialogs, StandardSectionAssignOneNeedsAChosenRowAndCancelKeepsTheList)
{
    // The clone is needed because the pointer in the shared state would show any change on both
    // sides of the comparison.
    const auto before = st().GenbaFrameList->GetClone();
    {
        DlgWakuDanmen dlg(0, true, false, true);
        testsupport::typeCell(dlg.table(), "SprdDanmen", ui::UCtrlDanmenList::ColB, 1, "345");
        sideShot(dlg, "DlgWakuDanmen");
        testsupport::click(&dlg, "CancelButton");
        EXPECT_FALSE(dlg.result());
    }
    EXPECT_FALSE(st().GenbaFrameList->CheckModify(*before));

    // Empty objects for ShowForm to fill: the chosen row's section goes into the first, and the
    // values common to its frame type into the second.
    auto danmen = std::make_shared<CDataDanmen>();
    auto common = std::make_shared<CDataDanmenCommon>();
    testsupport::ModalAnswer a([](QWidget* d) {
        testsupport::click(d, "OKButton"); // no row chosen yet: refused
        EXPECT_TRUE(d->isVisible());
        auto* dlg = static_cast<DlgWakuDanmen*>(d);
        testsupport::clickCell(dlg->table(), "SprdDanmen", ui::UCtrlDanmenList::ColH, 2);
        testsupport::click(d, "OKButton");
    });
    EXPECT_TRUE(DlgWakuDanmen::ShowForm(1, false, true, true, danmen, common));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("代入する断面を選択してください。"));
    // Kind 1 is the second type of the list, and the click was on row 2, so the section expected
    // is item 2 of type 2, together with that type's common values.
    const auto frame = st().GenbaFrameList->item(2);
    EXPECT_FALSE(danmen->CheckModify(*frame->DanmenList->item(2)));
    EXPECT_FALSE(common->CheckModify(*frame->DanmenCommon));
}

// A section is chosen by its row's number as well as by one of its cells:
// clicking the number of the third row hands over the third section, never
// the row the cursor stood on before.
TEST_F(SideDialogs, StandardSectionChosenByItsRowNumber)
{
    auto danmen = std::make_shared<CDataDanmen>();
    auto common = std::make_shared<CDataDanmenCommon>();
    testsupport::ModalAnswer a([](QWidget* d) {
        auto* grid = testsupport::find<ui::SheetView>(d, "SprdDanmen");
        QHeaderView* numbers = grid->verticalHeader();
        // Header sections count from 0, so section 2 is the third row, which the sheet reports as
        // active row 3. The click is aimed at the middle of its height.
        const int y = numbers->sectionViewportPosition(2) + numbers->sectionSize(2) / 2;
        const QPointF at(numbers->width() / 2, y);
        const QPointF global = numbers->viewport()->mapToGlobal(at);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, global, Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // The mouse events go to the header's viewport, the widget that receives them in a Qt
            // scroll area. Press and release are both sent, to make a whole click.
            QApplication::sendEvent(numbers->viewport(), &e);
        }
        QApplication::processEvents();
        EXPECT_EQ(grid->sheet()->activeRow(), 3);
        testsupport::click(d, "OKButton");
    });
    EXPECT_TRUE(DlgWakuDanmen::ShowForm(0, false, true, true, danmen, common));
    EXPECT_TRUE(responder.messages().isEmpty());
    const auto frame = st().GenbaFrameList->item(1);
    EXPECT_FALSE(danmen->CheckModify(*frame->DanmenList->item(3)));
    // The first section must differ from the one handed over; otherwise the test couldn't tell the
    // clicked row from the row the cursor started on.
    EXPECT_TRUE(danmen->CheckModify(*frame->DanmenList->item(1)));
}

TEST_F(SideDialogs, KoalaDetailsCheckBothGridsAndStoreOneDecimal)
{
    typHanInf rec = lib.rec;
    rec.Type_KAL[0] = 0; // cross in one block: the grids are grey, OK keeps them
    {
        frmSettingKoala dlg(rec);
        EXPECT_FALSE(testsupport::find<QWidget>(&dlg, "spdUnpan")->isEnabled());
        testsupport::click(&dlg, "OKButton");
        EXPECT_TRUE(dlg.confirmed());
        EXPECT_EQ(dlg.record().sngKoalaUnpan, rec.sngKoalaUnpan);
        EXPECT_EQ(dlg.record().intKoalaKoubaiCheck, rec.intKoalaKoubaiCheck);
    }
    rec.Type_KAL[0] = 1;
    frmSettingKoala dlg(rec);
    // The row holds a single mark: clicking column 3 leaves column 1 empty, and the column number
    // 3 is what the record stores as intKoalaUnpanCheck.
    testsupport::clickCell(&dlg, "spdUnpan", 3, 1);
    EXPECT_EQ(dlg.unpan().text(1, 1), QString());
    EXPECT_EQ(dlg.unpan().text(3, 1), QStringLiteral("1"));
    testsupport::typeCell(&dlg, "spdKoubai", 2, 2, "1.7");
    dlg.koubai().setText(3, 2, QString()); // an unticked column's factor
    // An empty factor is refused even in a column that isn't ticked, and the dialog stays
    // unconfirmed until it is filled in.
    testsupport::click(&dlg, "OKButton");
    EXPECT_FALSE(dlg.confirmed());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("勾配による補正係数が入力されていません。"));
    dlg.koubai().setText(3, 2, QStringLiteral("1.46"));
    testsupport::click(&dlg, "OKButton");
    EXPECT_TRUE(dlg.confirmed());
    EXPECT_EQ(dlg.record().intKoalaUnpanCheck, 3);
    EXPECT_FLOAT_EQ(dlg.record().sngKoalaKoubai[2], 1.7f);
    // Factors are rounded to one decimal when stored: 1.46 becomes 1.5, while 1.7 stays as typed.
    EXPECT_FLOAT_EQ(dlg.record().sngKoalaKoubai[3], 1.5f);
}

TEST_F(SideDialogs, ContactTableColumnsPerKind)
{
    // The table has a column per supplier: none for kinds 0 and 9, one for 5 and 19, two for 20.
    // Rows 2 to 7 of those columns start empty.
    for (auto [kind, columns] : {std::pair<int16_t, int>{0, 0}, {5, 1}, {19, 1}, {9, 0}, {20, 2}}) {
        frmSettingContact dlg(kind);
        EXPECT_EQ(frmSettingContact::SupplierCount(kind), columns);
        for (int c = 1; c <= columns; ++c)
            for (int r = 2; r <= 7; ++r)
                EXPECT_EQ(dlg.sheet().text(c, r), QString()) << kind;
        if (columns == 0)
            EXPECT_EQ(dlg.sheet().text(1, 1), QString());
        if (columns == 2) {
            EXPECT_EQ(dlg.sheet().columnWidth(1), 25);
            EXPECT_NEAR(dlg.sheet().columnWidth(2), 24.8, 1e-9);
            // The cell in column 2 of row 1 belongs to a block starting in column 1, so both
            // suppliers share one heading.
            EXPECT_EQ(dlg.sheet().joinedBlock(2, 1).col1, 1);
        }
    }
}

TEST_F(SideDialogs, JointAndSheetOptionsChangeOnlyOnOK)
{
    // The 7 is there to be found unchanged: choosing the joint must not touch the first argument.
    int16_t kept = 7, joint = 0;
    {
        testsupport::ModalAnswer a([](QWidget* d) {
            testsupport::click(d, "OptJoint_1");
            testsupport::click(d, "CancelButton");
        });
        EXPECT_FALSE(frmSettingPUC::ShowForm(kept, joint));
    }
    EXPECT_EQ(joint, 0);
    {
        testsupport::ModalAnswer a([](QWidget* d) {
            testsupport::click(d, "OptJoint_1");
            testsupport::click(d, "OKButton");
        });
        EXPECT_TRUE(frmSettingPUC::ShowForm(kept, joint));
    }
    EXPECT_EQ(joint, 1);
    EXPECT_EQ(kept, 7);
    // Option 0 stands for true and option 1 for false, so the dialog opens on option 0 and
    // confirming option 1 turns the flag off.
    bool laid = true;
    {
        testsupport::ModalAnswer a([](QWidget* d) {
            EXPECT_TRUE(testsupport::find<QRadioButton>(d, "OptTousuiSheetType_0")->isChecked());
            testsupport::click(d, "OptTousuiSheetType_1");
            testsupport::click(d, "OKButton");
        });
        EXPECT_TRUE(frmSettingAPL::ShowForm(laid));
    }
    EXPECT_FALSE(laid);
}

// An opening bracket is closed by one of its own width.
TEST_F(SideDialogs, OptionDialogCaptionsCloseTheirBrackets)
{
    // The three dialogs take different arguments, so each call is wrapped to let one loop open
    // them all.
    const std::function<void()> shows[] = {
        [] { int16_t kept = 0, joint = 0; frmSettingPUC::ShowForm(kept, joint); },
        [] { int16_t joint = 0; frmSettingPC::ShowForm(joint); },
        [] { bool laid = false; frmSettingAPL::ShowForm(laid); },
    };
    for (const auto& show : shows) {
        QString caption;
        testsupport::ModalAnswer a([&caption](QWidget* d) {
            caption = d->windowTitle();
            testsupport::click(d, "CancelButton");
        });
        show();
        // If the dialog never opened, the caption would be empty and its bracket counts equal, so
        // the test stops here instead of passing.
        ASSERT_TRUE(a.answered());
        // Half-width and full-width brackets are counted apart. A half-width opening closed by a
        // full-width bracket gives 1 against 0 here and 0 against 1 in the next check, so the mix
        // fails both.
        EXPECT_EQ(caption.count(QLatin1Char('(')), caption.count(QLatin1Char(')'))) << caption.toStdString();
        EXPECT_EQ(caption.count(QChar(0xFF08)), caption.count(QChar(0xFF09))) << caption.toStdString();
    }
}

TEST_F(SideDialogs, EveryExplanationWindowClosesWithItsButton)
{
    // The order matters: windows 1, 2 and 5 are picked out by position after the loop, and window
    // 2 is cast to its type without a check. A new window belongs at the end.
    std::vector<std::unique_ptr<QDialog>> windows;
    windows.emplace_back(new frmHosokuKajyuu);
    windows.emplace_back(new frmAboutMmax);
    windows.emplace_back(new DlgToubunpu);
    windows.emplace_back(new DlgBracketSyousa);
    windows.emplace_back(new DlgDaizaPlate);
    windows.emplace_back(new frmHosokuKyakutyou(QStringLiteral("6 ≦ D ＜ 12"), QStringLiteral("t1 = 12 (mm)"),
                                                QStringLiteral("t2 = 16 (mm)")));
    windows.emplace_back(new frmHosokuPlateAtu);
    windows.emplace_back(new frmHosokuDlg);
    windows.emplace_back(new frmHosokuHTML(0));
    windows.emplace_back(new frmHosokuFutanritu);
    windows.emplace_back(new frmTauRitu);
    windows.emplace_back(new DlgMageHibi);
    windows.emplace_back(new DlgSendanHibi);
    for (auto& w : windows) {
        testsupport::ModalAnswer a([](QWidget* d) { testsupport::click(d, "cmdClose"); });
        // The close button accepts the dialog; closing it by rejection would give another result
        // and fail here.
        EXPECT_EQ(w->exec(), QDialog::Accepted) << w->objectName().toStdString();
        EXPECT_TRUE(a.answered());
    }
    sideShot(*windows[1], "frmAboutMmax");
    auto* kyaku = windows[5].get();
    // The window adds the closing words とする。 to the range it was given; the caller passes the bare
    // range.
    EXPECT_EQ(testsupport::find<QLabel>(kyaku, "LblHani")->text(), QStringLiteral("6 ≦ D ＜ 12 とする。"));
    auto* toubunpu = static_cast<DlgToubunpu*>(windows[2].get());
    EXPECT_EQ(toubunpu->literature()->currentIndex(), 1);
    EXPECT_EQ(toubunpu->pictureName(), QStringLiteral("toubunpu_1"));
    EXPECT_TRUE(toubunpu->referenceLine().contains(QStringLiteral("のり枠工の設計・施工指針")));
}

TEST_F(SideDialogs, HelpPagesByIndex)
{
    // The pages lie below the program folder.
    lib.folder.tree.copyDelivered(QStringLiteral("Help"));
    frmHosokuHTML tau(1);
    EXPECT_EQ(tau.windowTitle(), QStringLiteral("許容せん断応力度(τca)の補正"));
    EXPECT_TRUE(tau.browser()->toPlainText().contains(QStringLiteral("τca′ = Ce ・ Cpt ・ τca")));
    // Index 5 still gets its window title, but its browser holds no text.
    frmHosokuHTML other(5);
    EXPECT_EQ(other.windowTitle(), QStringLiteral("ブラケット枚数について"));
    EXPECT_TRUE(other.browser()->toPlainText().isEmpty());
}

} // namespace kovo
