// The reinforcement, anchor-plate and bearing-stress controls in a small
// host, worked as a person works them: choices land in the host's section
// objects or in the record the host takes back. With TV_SCREENSHOT_DIR set,
// each control and the stirrup note are written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/reaction_tests --gtest_filter='CalcCtrls*'

#include "reaction/forms/frmstirrup.h"
#include "reaction/forms/userctrlancplate.h"
#include "reaction/forms/userctrlshiatu.h"
#include "reaction/forms/userctrltekkin.h"
#include "reaction/inputview/hakonukireference.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/chaninf.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbnum.h"
#include "testsupport/drivers.h"
#include "ui/colors.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using testsupport::find;

// A library state with the bar names and the SS400 stresses, in SI units.
void ctrlState()
{
    // The module state is shared by the whole test binary, so it is reset before filling;
    // otherwise tables or units left by an earlier test could alter the texts checked here. Each
    // test therefore calls this before it builds its host.
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    const char* names[12] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38", "D41", "D51"};
    // Table rows count from 1 and the C array from 0, hence names[r - 1]. Stored size 3 is
    // names[2], "D16", and size 5 is "D22", which the bar lists are expected to show.
    for (int16_t r = 1; r <= 12; ++r)
        st.Kikaku.KoIkeiTable.row(r).Name = QString::fromLatin1(names[r - 1]);
    // With PKyoyou 0, the 140 of row 1 is what the KTB test reads back as "140.0". Changing these
    // figures moves the plate judgements as well.
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
}

// A filled slope-frame record: plate KTB with a complete set of inputs.
typHanInf ctrlRecord()
{
    typHanInf r;
    typHan2Inf r2;
    // The defaults come first so that the assignments below win over them. The call fills both
    // records, but r2 is dropped because the controls take only the first.
    hanrec::DataInitHanInf(r, r2);
    r.Type_Han = 0;
    r.WakuCalcType = 0;
    r.Type_Haikin = 1;
    r.Type_Danmen = 0;
    r.Type_Menseki = 0;
    r.SekkeiAnchor = 400;
    r.HoseiAnchor = 400;
    r.Shiatsu[1] = 24;
    // Shiatsu[2] is the bearing page's plate width and PHaba below is the same width on the plate
    // page. They start equal at 200, and the tests expect an edit on either page to change both.
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    r.Shiatsu[4] = 500;
    // PIsCalc has to be true for a method frame to be visible at all; PPlate then picks which one,
    // here fraAPlate_2.
    r.PIsCalc = true;
    r.PPlate = 2;
    r.PKyoyou = 0;
    r.PNut = 60;
    r.PAna = 40;
    r.PHaba = 200;
    r.PAtsusa = 30;
    return r;
}

// The host of one control: a plain widget, as a calculation dialog's tab.
template <class Ctrl>
struct Host {
    QWidget window;
    // Owned by window through Qt's parent link, so the host never deletes it and the pointer is
    // good for as long as the host lives.
    Ctrl* ctrl;

    Host()
    {
        window.resize(900, 640);
        auto* box = new QVBoxLayout(&window);
        ctrl = new Ctrl(&window);
        box->addWidget(ctrl);
    }
    // Passes the record only. The test or derived host calls the control's own SetData... method
    // afterwards to bring the new values onto the screen.
    void hand(const typHanInf& r)
    {
        ctrl->SetHanInf(*basCalc::NewHanInf(r));
    }
    // Returns the record by value, a snapshot of that moment. A test has to call it again after
    // each edit to see the new figures.
    typHanInf taken() const { return ctrl->GetHanInf()->TypeValue(); }
};

// Holds the section objects the reinforcement control edits through pointers. Its choices are thus
// checked straight in danmen, tekkin and stirrup, while the record is only expected to come back
// unchanged.
struct TekkinHost : Host<UserCtrlTekkin> {
    CDataDanmenCommon danmen;
    CDataTekkinRange tekkin;
    CDataStirrupRange stirrup;

    explicit TekkinHost(const typHanInf& r)
    {
        // Sizes are stored as table rows, 3 for D16 and 5 for D22. MaxNum is not given a value
        // here, and the first test relies on that for its empty count cell.
        tekkin.IndexMin = 3;
        tekkin.IndexMax = 5;
        danmen.MinKaburi = 40;
        danmen.SuiheiAki = 50;
        // The stirrup rounding belongs to the common section data, although the user edits it in
        // row 5 of the stirrup grid.
        danmen.StirrupMarume = 10;
        stirrup.IsSelect = true;
        stirrup.IndexTekkin = 1;
        stirrup.num = 2;
        stirrup.MinLen = 100;
        stirrup.MaxLen = 250;
        hand(r);
        // All three objects must be in place before SetDataUserCtrlTekkin(), which reads them to
        // fill the lists, grids and number boxes.
        ctrl->setDanmenCommon(&danmen);
        ctrl->setTekkinRange(&tekkin);
        ctrl->setStirrupRange(&stirrup);
        ctrl->SetDataUserCtrlTekkin();
        window.show();
    }
    // Gives the view's live model, not a copy, so a reference kept across clicks and typing goes
    // on showing the current cells.
    grid::SheetModel& sheet(const char* name) const
    {
        return *find<ui::SheetView>(ctrl, QString::fromLatin1(name))->sheet();
    }
};

// Does nothing unless TV_SCREENSHOT_DIR is set, so an ordinary run writes no files. A picture that
// can't be saved fails the test but lets it run on.
void screenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents(); // lay out what the last change moved
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Compares pictures by the name kept in the label's "picture" property instead of by pixels. A
// label without that property gives an empty string, which matches none of the expected names.
QString pictureOf(const QWidget* root, const char* name)
{
    return find<QLabel>(root, QString::fromLatin1(name))->property("picture").toString();
}

} // namespace

// Walks through one control in sequence, each step starting from what the one before left behind,
// so reordering the blocks changes what they prove.
TEST(CalcCtrlsTekkin, ShowsTheObjectsAndWritesChoicesIntoThem)
{
    ctrlState();
    TekkinHost h(ctrlRecord());
    UserCtrlTekkin* c = h.ctrl;

    // Stored row 3 shows the third name; the unset count leaves its cell empty.
    auto* min = find<QComboBox>(c, QStringLiteral("SprdTekkin_List_1"));
    EXPECT_EQ(min->currentText(), QStringLiteral("D16"));
    EXPECT_EQ(find<QComboBox>(c, QStringLiteral("SprdTekkin_List_2"))->currentText(), QStringLiteral("D22"));
    EXPECT_TRUE(h.sheet("SprdTekkin").text(3, 1).isEmpty());
    EXPECT_EQ(find<ui::NumberBox>(c, QStringLiteral("imNKaburi"))->value(), 40.0);
    EXPECT_EQ(h.sheet("SprdStirrup").text(4, 1), QStringLiteral("250"));
    EXPECT_EQ(find<QCheckBox>(c, QStringLiteral("ChkStirrup"))->text(), QStringLiteral("スターラップを配置する"));
    EXPECT_EQ(pictureOf(c, "PicArea"), QStringLiteral("tekkin_4"));
    screenshot(&h.window, QStringLiteral("UserCtrlTekkin"));

    // The list counts from 0 and the stored size from 1: choosing entry 0 must store 1, that is
    // D10.
    min->setCurrentIndex(0);
    EXPECT_EQ(h.tekkin.IndexMin, 1);

    // Counts: 2..20 are taken; the grid refuses 1 and the count stays unset.
    testsupport::typeCell(c, QStringLiteral("SprdTekkin"), 3, 1, QStringLiteral("1"));
    EXPECT_EQ(h.tekkin.MaxNum, vb::UnsetInteger);
    testsupport::typeCell(c, QStringLiteral("SprdTekkin"), 3, 1, QStringLiteral("12"));
    EXPECT_EQ(h.tekkin.MaxNum, 12);
    testsupport::pressKey(c, QStringLiteral("SprdTekkin"), Qt::Key_Delete);
    EXPECT_EQ(h.tekkin.MaxNum, vb::UnsetInteger);
    EXPECT_TRUE(h.sheet("SprdTekkin").text(3, 1).isEmpty());

    // Delete on a bar-size list empties it and unsets the size.
    testsupport::pressKey(c, QStringLiteral("SprdTekkin_List_2"), Qt::Key_Delete);
    EXPECT_EQ(h.tekkin.IndexMax, vb::UnsetInteger);

    // A pasted stirrup count of 0 is refused: the cell and the count stay as
    // they were; a typed 3 is stored.
    auto* stirrups = find<ui::SheetView>(c, QStringLiteral("SprdStirrup"));
    // The paste goes to the active cell, so the count cell has to be made active first. Row 2
    // holds the count, rows 3 and 4 the least and greatest length.
    h.sheet("SprdStirrup").setActiveCell(2, 1);
    const int16_t countBefore = h.stirrup.num;
    const QString textBefore = h.sheet("SprdStirrup").text(2, 1);
    QApplication::clipboard()->setText(QStringLiteral("0"));
    // Pasting reaches the cell by another way than typing, so the refusal of a bad count is
    // checked here on its own.
    testsupport::pressKey(c, QStringLiteral("SprdStirrup"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(h.stirrup.num, countBefore);
    EXPECT_EQ(h.sheet("SprdStirrup").text(2, 1), textBefore);
    testsupport::typeCell(c, QStringLiteral("SprdStirrup"), 2, 1, QStringLiteral("3"));
    EXPECT_EQ(h.stirrup.num, 3);
    testsupport::typeCell(c, QStringLiteral("SprdStirrup"), 5, 1, QStringLiteral("25"));
    EXPECT_EQ(h.danmen.StirrupMarume, 25.0f);
    EXPECT_TRUE(stirrups->isEnabled());

    // Cover: "0" or an empty box is not given.
    testsupport::enter(c, QStringLiteral("imNKaburi"), QStringLiteral("35"));
    EXPECT_EQ(h.danmen.MinKaburi, 35.0f);
    testsupport::enter(c, QStringLiteral("imNKaburi"), QStringLiteral("0"));
    EXPECT_EQ(h.danmen.MinKaburi, vb::UnsetSingle);
    testsupport::pressKey(c, QStringLiteral("imNAki"), Qt::Key_Delete);
    EXPECT_EQ(h.danmen.SuiheiAki, vb::UnsetSingle);

    // An unset spacing leaves the box showing what it showed.
    h.danmen.SuiheiAki = 60;
    c->SetDataUserCtrlTekkin();
    h.danmen.SuiheiAki = vb::UnsetSingle;
    c->SetDataUserCtrlTekkin();
    EXPECT_EQ(find<ui::NumberBox>(c, QStringLiteral("imNAki"))->value(), 60.0);
    // The record copy goes back as it came.
    EXPECT_EQ(h.taken().Type_Haikin, 1);
}

// The host starts with the stirrups selected, so the first click switches them off and the second
// on again. Lengths must survive both in the grid and in the object, and the picture goes from
// tekkin_4 to tekkin_2 and back.
TEST(CalcCtrlsTekkin, StirrupSwitchGreysTheGridAndKeepsItsValues)
{
    ctrlState();
    TekkinHost h(ctrlRecord());
    UserCtrlTekkin* c = h.ctrl;
    auto* grid = find<ui::SheetView>(c, QStringLiteral("SprdStirrup"));
    const grid::SheetModel& s = h.sheet("SprdStirrup");

    testsupport::click(c, QStringLiteral("ChkStirrup"));
    EXPECT_FALSE(h.stirrup.IsSelect);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(s.cell(3, 1).backColor, ui::ButtonFace);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("100"));
    EXPECT_EQ(h.stirrup.MinLen, 100);
    EXPECT_EQ(pictureOf(c, "PicArea"), QStringLiteral("tekkin_2"));

    testsupport::click(c, QStringLiteral("ChkStirrup"));
    EXPECT_TRUE(h.stirrup.IsSelect);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(s.cell(3, 1).backColor, ui::WindowBackground);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("100"));
    EXPECT_EQ(pictureOf(c, "PicArea"), QStringLiteral("tekkin_4"));
}

// Kind 2 words the switch as a check, with stirrups placed when τc exceeds τca; kind 1 words it as
// plain placing, as kind 0 does in the first test.
TEST(CalcCtrlsTekkin, CaptionFollowsKindAndMethod)
{
    ctrlState();
    typHanInf r = ctrlRecord();
    r.Type_Han = 2;
    TekkinHost h(r);
    EXPECT_EQ(find<QCheckBox>(h.ctrl, QStringLiteral("ChkStirrup"))->text(),
              QStringLiteral("スターラップを検討する(τc＞τcaとなる時に配置)"));
    r.Type_Han = 1;
    // The same control is handed a second record, so the caption must be worked out anew at each
    // SetDataUserCtrlTekkin() and not just when the control is built.
    h.hand(r);
    h.ctrl->SetDataUserCtrlTekkin();
    EXPECT_EQ(find<QCheckBox>(h.ctrl, QStringLiteral("ChkStirrup"))->text(), QStringLiteral("スターラップを配置する"));
}

TEST(CalcCtrlsTekkin, StirrupNoteOpensOnTheSlopeFrameGuideline)
{
    ctrlState();
    TekkinHost h(ctrlRecord());
    QString first;
    QString second;
    // Has to be set up before the button is clicked: the note is modal, and that click does not
    // return until the note closes. The handler runs while it is open, gathers the texts and
    // presses OK; without that press the test would hang.
    testsupport::ModalAnswer answer([&](QWidget* dlg) {
        auto* list = find<QComboBox>(dlg, QStringLiteral("CmbBunken"));
        first = list->currentText() + QLatin1Char('|') + find<QLabel>(dlg, QStringLiteral("LblBunken_1"))->text();
        screenshot(dlg, QStringLiteral("frmStirrup"));
        list->setCurrentIndex(0);
        second = find<QLabel>(dlg, QStringLiteral("LblBunken_0"))->text() + QLatin1Char('|')
                 + find<QLabel>(dlg, QStringLiteral("LblBunken_1"))->text();
        testsupport::click(dlg, QStringLiteral("OKButton"));
    });
    testsupport::click(h.ctrl, QStringLiteral("VmFlatBtnStirrup"));
    // Proves that the note did open. Otherwise the handler would never have run and both strings
    // would simply be empty.
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(first, QStringLiteral("(一社)全国特定法面保護協会|平成25年10月 P60"));
    EXPECT_EQ(second, QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編|平成24年3月 P198"));
}

namespace {

struct PlateHost : Host<UserCtrlAncPlate> {
    explicit PlateHost(const typHanInf& r)
    {
        hand(r);
        ctrl->SetDataUserCtrlAncPlate();
        // isVisible() is false for a child of a window not yet shown, so without this every
        // frameShown() would answer false, whatever the control had chosen.
        window.show();
    }
    // Frame numbers follow PPlate: 1 is SEEE, 2 is KTB, 3 the SSL inputs.
    bool frameShown(int i) const
    {
        return find<QWidget>(ctrl, QStringLiteral("fraAPlate_%1").arg(i))->isVisible();
    }
};

} // namespace

// The KTB check computes with Td, corrected force or not: its picture labels
// the load Td/4 in both cases.
TEST(CalcCtrlsAncPlate, KtbPictureShowsTheLoadItComputesWith)
{
    for (int16_t hosei : {int16_t(0), int16_t(1)}) {
        ctrlState();
        typHanInf r = ctrlRecord();
        r.Hosei = hosei;
        // With the correction on, the corrected force is 400 × 0.9 = 360, so the two forces really
        // differ and a picture chosen by the correction would be caught.
        r.HoseiAnchor = hosei ? r.SekkeiAnchor * 0.9f : r.SekkeiAnchor;
        PlateHost h(r);
        // Stops the test if the KTB frame is hidden, as the picture check would then say nothing
        // about what the user sees. The streamed value tells which of the two passes failed.
        ASSERT_TRUE(h.frameShown(2)) << hosei;
        EXPECT_EQ(pictureOf(h.ctrl, "PicPlate_2"), QStringLiteral("plate_5")) << hosei;
    }
}

// Follows one KTB record through a width edit, a failing thickness and the switch. Each edit must
// recalculate and store by itself, as no calculate button is pressed.
TEST(CalcCtrlsAncPlate, KtbWidthEditAndTheSwitch)
{
    ctrlState();
    PlateHost h(ctrlRecord());
    UserCtrlAncPlate* c = h.ctrl;
    EXPECT_TRUE(h.frameShown(2));
    EXPECT_FALSE(h.frameShown(0));
    EXPECT_EQ(find<QLabel>(c, QStringLiteral("LblSigmasa_0"))->text(), QStringLiteral("140.0"));
    EXPECT_EQ(find<QLabel>(c, QStringLiteral("lblAPok_2"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(pictureOf(c, "PicPlate_2"), QStringLiteral("plate_5"));
    screenshot(&h.window, QStringLiteral("UserCtrlAncPlate"));
    // Stresses are in (N/mm²) on every frame, the KTB panel too: the
    // squared-metre sign "㎡" would show its ² pressed into the m.
    int stressUnits = 0;
    for (const QLabel* l : find<QWidget>(c, QStringLiteral("fraKTBResult"))->findChildren<QLabel*>())
        stressUnits += int(l->text().count(QStringLiteral("(N/mm²)")));
    EXPECT_EQ(stressUnits, 4);
    // Searches the labels of the whole control, hidden frames included, since findChildren goes
    // through all descendants whether they are visible or not.
    for (const QLabel* l : c->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QChar(0x33A1))) << l->objectName().toStdString() << " " << l->text().toStdString();

    // The KTB width is the bearing page's plate width as well.
    testsupport::enter(c, QStringLiteral("imnAPHaba_2"), QStringLiteral("250"));
    typHanInf r = h.taken();
    EXPECT_EQ(r.PHaba, 250.0f);
    EXPECT_EQ(r.Shiatsu[2], 250.0f);
    EXPECT_GT(r.PKTB_Sigma, 0.0f);
    EXPECT_EQ(find<ui::NumberBox>(c, QStringLiteral("imnAPHaba_2"))->value(), 250.0);

    // A thinner plate is checked again at once.
    testsupport::enter(c, QStringLiteral("imnAPAtsusa_2"), QStringLiteral("5"));
    EXPECT_EQ(find<QLabel>(c, QStringLiteral("lblAPok_2"))->text(), QStringLiteral("OUT"));
    EXPECT_EQ(h.taken().PAtsusa, 5.0f);

    // Switched off: every frame hidden, inputs and results kept.
    testsupport::click(c, QStringLiteral("ChkCalcPlate"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(h.frameShown(i)) << i;
    EXPECT_FALSE(find<QWidget>(c, QStringLiteral("FrameType"))->isEnabled());
    // Fetched again because r still holds the state from before the thickness edit. The method,
    // sizes and results must all outlast the switch, so that turning it on again brings back the
    // same frame.
    r = h.taken();
    EXPECT_FALSE(r.PIsCalc);
    EXPECT_EQ(r.PPlate, 2);
    EXPECT_EQ(r.PAtsusa, 5.0f);
    EXPECT_EQ(r.PHaba, 250.0f);
    EXPECT_GT(r.PKTB_Tau, 0.0f);

    testsupport::click(c, QStringLiteral("ChkCalcPlate"));
    EXPECT_TRUE(h.frameShown(2));
    EXPECT_TRUE(h.taken().PIsCalc);
}

// A record with the check off must still set its radio buttons, though no frame shows. Handing it
// over again with the check on then opens the frame of the stored method.
TEST(CalcCtrlsAncPlate, MethodChoiceAndAnUncheckedRecord)
{
    ctrlState();
    typHanInf r = ctrlRecord();
    r.PIsCalc = false;
    r.PPlate = 1;
    r.PKyoyou = 1;
    PlateHost h(r);
    UserCtrlAncPlate* c = h.ctrl;
    EXPECT_TRUE(find<QRadioButton>(c, QStringLiteral("optPPlate_1"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(c, QStringLiteral("optPKyoyou_1"))->isChecked());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(h.frameShown(i)) << i;

    r.PIsCalc = true;
    h.hand(r);
    c->SetDataUserCtrlAncPlate();
    EXPECT_TRUE(h.frameShown(1));
    // SEEE: M from D1 - D2 = 40; the short-term stress 210.
    EXPECT_EQ(find<QLabel>(c, QStringLiteral("LblAPM1"))->text(), QStringLiteral("2000000"));
    EXPECT_FALSE(find<QLabel>(c, QStringLiteral("LbltdashComment"))->isVisible());

    testsupport::click(c, QStringLiteral("optPPlate_3"));
    EXPECT_TRUE(h.frameShown(3));
    EXPECT_FALSE(h.frameShown(1));
    EXPECT_EQ(h.taken().PPlate, 3);
    // The SSL inputs are not filled in yet, so the judgement reads "cannot be calculated". It must
    // give way to a real one once load, hole and Poisson's ratio are entered below.
    EXPECT_EQ(find<QLabel>(c, QStringLiteral("LblSSLHantei"))->text(), QStringLiteral("計算不能"));
    testsupport::enter(c, QStringLiteral("imnAPSayou"), QStringLiteral("150"));
    testsupport::enter(c, QStringLiteral("imnAPSSLAPAna"), QStringLiteral("40"));
    testsupport::enter(c, QStringLiteral("imnAPPoason"), QStringLiteral("0.3"));
    const typHanInf t = h.taken();
    EXPECT_EQ(t.PSayou, 150.0f);
    EXPECT_EQ(t.PAncplateAna, 40.0f);
    // 0.3 has no exact binary form, so it is compared within a tolerance; 150 and 40 are exact in
    // a float.
    EXPECT_NEAR(t.PPoason, 0.3f, 1e-6);
    EXPECT_GT(t.p_Needh, 0.0f);
    EXPECT_FALSE(find<QLabel>(c, QStringLiteral("LblSSLHantei"))->text().isEmpty());
    EXPECT_NE(find<QLabel>(c, QStringLiteral("LblSSLHantei"))->text(), QStringLiteral("計算不能"));
}

namespace {

struct ShiatuHost : Host<UserCtrlShiatu> {
    explicit ShiatuHost(const typHanInf& r)
    {
        hand(r);
        ctrl->SetDataUserCtrlShiatu();
        window.show();
    }
    QString text(const char* name) const { return find<QLabel>(ctrl, QString::fromLatin1(name))->text(); }
};

} // namespace

// Starts from a plate that is just too small, widens it until it passes, then empties and refills
// the box-out diameter to see the results vanish and return.
TEST(CalcCtrlsShiatu, JudgesTheRecordAndTakesEdits)
{
    ctrlState();
    ShiatuHost h(ctrlRecord());
    UserCtrlShiatu* c = h.ctrl;
    // The net area is the square plate less the round box-out: 200 × 200 − π/4 × 100² = 40000 −
    // 7854 = 32146. A force of 400 kN on it gives about 12.44 N/mm², just over the 12.00 below,
    // hence OUT.
    EXPECT_EQ(h.text("LblAa"), QStringLiteral("32146"));
    EXPECT_EQ(h.text("LblSigmab_1"), QStringLiteral("12.00"));
    EXPECT_EQ(h.text("LblHantei"), QStringLiteral("OUT"));
    EXPECT_EQ(ui::fromQColor(find<QLabel>(c, QStringLiteral("LblHantei"))->palette().color(QPalette::WindowText)),
              0x0000FFu);
    // The sign between the stress and its allowable value follows the numbers.
    EXPECT_EQ(h.text("LblSigmabSign"), QStringLiteral("(N/mm²)　＞　σba ＝"));
    EXPECT_TRUE(find<QLabel>(c, QStringLiteral("LblComent"))->isVisible());
    EXPECT_TRUE(find<QWidget>(c, QStringLiteral("FrameMensekiType_0"))->isVisible());
    EXPECT_FALSE(find<QWidget>(c, QStringLiteral("FrameMensekiType_1"))->isVisible());
    screenshot(&h.window, QStringLiteral("UserCtrlShiatu"));

    // A wider plate: u and the plate check's width follow; the check runs
    // when the box is left.
    testsupport::enter(c, QStringLiteral("imNu"), QStringLiteral("300"));
    typHanInf r = h.taken();
    EXPECT_EQ(r.Shiatsu[2], 300.0f);
    EXPECT_EQ(r.PHaba, 300.0f);
    EXPECT_EQ(h.text("LblHantei"), QStringLiteral("OK"));
    EXPECT_EQ(h.text("LblSigmabSign"), QStringLiteral("(N/mm²)　≦　σba ＝"));

    // No box-out: the results go empty. An emptied box stores 0.
    testsupport::enter(c, QStringLiteral("imND1"), QStringLiteral("0"));
    EXPECT_EQ(h.taken().Shiatsu[3], 0.0f);
    EXPECT_TRUE(h.text("LblAa").isEmpty());
    EXPECT_TRUE(h.text("LblHantei").isEmpty());
    testsupport::enter(c, QStringLiteral("imND1"), QStringLiteral("80"));
    EXPECT_EQ(h.taken().Shiatsu[3], 80.0f);
    // Selecting the whole text lets a single Backspace empty the box; without it the key would
    // take off one character at most.
    find<ui::NumberBox>(c, QStringLiteral("imND1"))->selectAll();
    testsupport::pressKey(c, QStringLiteral("imND1"), Qt::Key_Backspace);
    EXPECT_EQ(h.taken().Shiatsu[3], 0.0f);

    // The area with the box-out needs D1.
    testsupport::enter(c, QStringLiteral("imND1"), QStringLiteral("100"));
    testsupport::click(c, QStringLiteral("optMenseki1_1"));
    EXPECT_EQ(h.taken().Type_Menseki, 1);
    EXPECT_FALSE(h.text("LblSigmaba_0").isEmpty());
}

// Uses the record with both WakuCalcType and Type_Danmen at 1, which must hide the comment and
// show the second area frame, the reverse of the test above.
TEST(CalcCtrlsShiatu, ReferenceDiameterAndTheAllowableStressDesign)
{
    ctrlState();
    typHanInf r = ctrlRecord();
    r.WakuCalcType = 1;
    r.Type_Danmen = 1;
    r.Shiatsu[5] = 400;
    ShiatuHost h(r);
    UserCtrlShiatu* c = h.ctrl;
    EXPECT_FALSE(find<QLabel>(c, QStringLiteral("LblComent"))->isVisible());
    EXPECT_TRUE(find<QWidget>(c, QStringLiteral("FrameMensekiType_1"))->isVisible());

    // Cancelled: nothing changes. Taken: the diameter is entered and checked.
    double answer = 0;
    bool take = false;
    // Stands in for the reference window: it returns whether a diameter was taken and writes d1
    // only in that case. take and answer are captured by reference, so changing them later steers
    // the next click.
    inputview::setHakonukiReference([&](double& d1) {
        if (take)
            d1 = answer;
        return take;
    });
    testsupport::click(c, QStringLiteral("CmdD1"));
    EXPECT_EQ(h.taken().Shiatsu[3], 100.0f);
    const QString before = h.text("LblAa");
    take = true;
    answer = 120;
    testsupport::click(c, QStringLiteral("CmdD1"));
    // The replacement is set outside this test's objects and refers to its local variables, so it
    // must be removed before they go out of scope; a later call would otherwise read dead
    // variables.
    inputview::setHakonukiReference({});
    EXPECT_EQ(h.taken().Shiatsu[3], 120.0f);
    EXPECT_EQ(find<ui::NumberBox>(c, QStringLiteral("imND1"))->value(), 120.0);
    // Checks only that the area moved, which shows that taking the diameter also ran the
    // calculation and did not just fill the box.
    EXPECT_NE(h.text("LblAa"), before);
}

} // namespace kovo
