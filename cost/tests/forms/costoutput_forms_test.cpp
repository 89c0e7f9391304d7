// The summary, breakdown, drilling-length and preview windows as a person
// works them: what each opens with, stepping through the stages, a refused
// stage entry, the breakdown of a row with its tabs, the drilling lengths
// per one anchor and the read-only list, the scaffold boxes, and the
// preview's pages and zoom. With TV_SCREENSHOT_DIR set, the windows are
// written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/cost_tests --gtest_filter='CostOutputForms.*'

#include "../amountlines.h"
#include "../cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/frmdigl.h"
#include "cost/forms/frmpreview.h"
#include "cost/forms/frmsoukatu.h"
#include "cost/forms/frmutiwake.h"
#include "cost/records/costmarkers.h"

#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "testsupport/explanationlook.h"
#include "ui/numberbox.h"
#include "ui/pageview.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace qost {

using costtest::AmountLines;
using costtest::Line;

namespace {

// Does nothing unless TV_SCREENSHOT_DIR is set, so an ordinary run leaves no files behind.
void costScreenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Saving a pixmap does not create folders, so the folder is made first. A save that fails
    // marks the test as failed but lets it go on.
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The day figure is per unit; the two figures after it are derived, quantity times day and then
// that times 1.5, the rate summary() also sets. 11 m at 0.08 gives 0.88 and 1.32. The amount is
// not derived: the caller passes it in and keeps it in step with quantity and unit price.
Line item(const char* name, const char* unit, float qty, int32_t tanka, int32_t kingaku, float day = 0.05f)
{
    return Line{QString::fromUtf8(name), QString::fromUtf8(unit), qty, tanka, kingaku, day, qty * day, qty * day * 1.5f};
}

// An anchor estimate of n stages: drilling (with its labour, machine and
// material items), the tendon, the head, the subtotal and the total.
AmountColPtr anchorEstimate(int stages)
{
    AmountLines b(stages);
    for (int s = 1; s <= stages; ++s) {
        // Each stage has its own length, 11 m, 12 m, 13 m and so on, so a test can tell from the
        // quantity which stage is on show.
        const float len = 10.0f + float(s);
        // The item lines are priced for 10 m: 10920 + 19280 + 11000 = 41200, closed by a 計 line of
        // 10 m at 4120.
        Line labour = item("労務費", "式", 1, 41200, 41200);
        labour.children = {item("世話役", "人", 0.4f, 27300, 10920), item("特殊作業員", "人", 0.8f, 24100, 19280),
                           item("普通作業員", "人", 0.5f, 22000, 11000), item("計", "m", 10, 4120, 41200)};
        Line machine = item("機械運転費", "式", 1, 28800, 28800);
        machine.children = {item("削孔機運転", "日", 0.4f, 72000, 28800), item("計", "m", 10, 2880, 28800)};
        Line material = item("材料費(損耗費)", "式", 1, 9600, 9600);
        material.children = {item("ビット損耗", "個", 0.2f, 48000, 9600), item("計", "m", 10, 960, 9600)};
        Line dig = item("削孔工", "m", len, 7960, int32_t(7960 * len), 0.08f);
        // Three of these children have children of their own, which gives the breakdown its tabs.
        // They add up to 41200 + 28800 + 9600 = 79600 for 10 m, hence the 7960 per metre used for
        // the row itself.
        dig.children = {labour, machine, material, item("計", "m", 10, 7960, 79600)};
        b.general(s, 1, dig);
        Line tendon = item("アンカー材料", "本", 1, 98500, 98500, -1);
        // item() multiplies the day figure out, so a day of -1 would leave -1.5 in the last field;
        // all three are set to the same -1 here.
        tendon.day = tendon.construct = tendon.calendar = -1;
        tendon.children = {item("テンドン", "m", len, 6500, int32_t(6500 * len), -1), item("計", "本", 1, 98500, 98500)};
        b.general(s, 2, tendon);
        // The head gets no item lines on purpose: it is the row for which the breakdown button has
        // to stay disabled.
        Line head = item("頭部工", "箇所", 1, 35200, 35200, 0.1f);
        head.bikou = QStringLiteral("定着具含む");
        b.general(s, 3, head);
        // The two closing rows are built directly, not through item(), because they carry no
        // quantity, unit price or day per unit.
        b.general(s, 4, Line{QStringLiteral("計"), {}, kSglUnset, kLngUnset, 221000, kSglUnset, 1.2f, 1.8f});
        b.general(s, 5, Line{QStringLiteral("合計"), {}, kSglUnset, kLngUnset, 221000, kSglUnset, 1.2f, 1.8f});
    }
    const float n = float(stages);
    // The all-stages rows are given, not summed from the stages: three stages show 11 x 3 = 33 m
    // of drilling, while their own lengths add up to 11 + 12 + 13 = 36. A test can thus see which
    // of the two sources the sheet uses. The total is 87560 + 98500 + 35200 = 221260 per stage.
    b.rollup(stages, {item("削孔工", "m", 11.0f * n, 7960, int32_t(87560 * n)),
                      item("アンカー材料", "本", n, 98500, int32_t(98500 * n)),
                      item("頭部工", "箇所", n, 35200, int32_t(35200 * n)),
                      Line{QStringLiteral("計"), {}, kSglUnset, kLngUnset, int32_t(221260 * n), kSglUnset, 1.2f * n, 1.8f * n},
                      Line{QStringLiteral("合計"), {}, kSglUnset, kLngUnset, int32_t(221260 * n), kSglUnset, 1.2f * n, 1.8f * n}});
    return b.col();
}

// Builds a summary window the way a caller does: the properties and the lines go in first, then
// Form_Load fills the controls from them, then the window is shown. Checks with isVisible() need
// that last step, since a child of a hidden window never counts as visible. The defaults are kind
// 2, with days, unit 0.
std::unique_ptr<frmSoukatu> summary(AmountColPtr lines, int16_t kind = 2, bool days = true, uint8_t unit = 0)
{
    auto w = std::make_unique<frmSoukatu>();
    w->DevoKind = kind;
    w->IsDayConstruct = days;
    w->ExchangeRate = 1.5f;
    w->bytUnit = unit;
    w->setSoukatuAmountCol(std::move(lines));
    w->Form_Load();
    w->show();
    return w;
}

// The callers use the returned pointer at once, so the name must belong to a control of type T in
// that window.
template <class T> T* ctl(QWidget* w, const char* name)
{
    return testsupport::find<T>(w, QLatin1String(name));
}

// Asks for a plain QWidget, so one helper serves buttons, boxes and sheets alike. A control inside
// a disabled parent counts as disabled too.
bool enabled(QWidget* w, const char* name)
{
    return ctl<QWidget>(w, name)->isEnabled();
}

// Gives the tests the suite name that the filter in the heading selects; the state, the recorded
// messages and the file tree come from the base fixture.
class CostOutputForms : public costtest::CostFixture {};

} // namespace

TEST_F(CostOutputForms, SummaryOpensOnOneStageOrOnAllStages)
{
    // With a single stage there is nothing to switch or step to, so the all-stages box and both
    // arrows are disabled and the window starts on stage 1.
    auto one = summary(anchorEstimate(1));
    EXPECT_EQ(one->curStage(), 1);
    EXPECT_FALSE(enabled(one.get(), "chkZendan"));
    EXPECT_FALSE(enabled(one.get(), "cmdDecri"));
    EXPECT_FALSE(enabled(one.get(), "cmdIncri"));
    EXPECT_EQ(one->sheet().rowCount(), 5);
    EXPECT_EQ(ctl<QLabel>(one.get(), "lbl")->text(), QStringLiteral("アンカー工"));
    EXPECT_EQ(ctl<QLabel>(one.get(), "lblAtari1")->text(), QStringLiteral("(アンカー1本 当り参考工費)"));
    EXPECT_EQ(ctl<QLabel>(one.get(), "lblExchangeRate")->text(), QStringLiteral("暦日換算率： 1.500"));
    EXPECT_TRUE(enabled(one.get(), "cmdUtiwakeForm")); // row 1 has items
    // The outputs wait for the print classes.
    for (const char* b : {"Command5", "Command11", "Command6", "cmdConstructDay_0", "cmdConstructDay_1", "cmdConstructDay_2"})
        EXPECT_FALSE(enabled(one.get(), b)) << b;

    // With several stages the window opens on the view of all of them, which is stage 0 here.
    // Stage entry and breakdown are disabled in that view, since both need one particular stage.
    auto three = summary(anchorEstimate(3), 2, true, 2);
    EXPECT_TRUE(ctl<QCheckBox>(three.get(), "chkZendan")->isChecked());
    EXPECT_EQ(three->curStage(), 0);
    EXPECT_FALSE(enabled(three.get(), "imtCurDan"));
    EXPECT_FALSE(enabled(three.get(), "cmdUtiwakeForm"));
    EXPECT_EQ(ctl<QLabel>(three.get(), "lblTotalDan")->text(), QStringLiteral("3"));
    // 33 is the rollup's 11 x 3; a sum over the stages would read 36.000.
    EXPECT_EQ(three->sheet().text(5, 1), QStringLiteral("33.000"));
    EXPECT_EQ(ctl<QLabel>(three.get(), "lblAtari1")->text(), QStringLiteral("(1断面 当り参考工費)"));
    costScreenshot(three.get(), QStringLiteral("cost_frmSoukatu_all"));

    // Stepping: the single-stage view of the box's stage, then the arrows.
    ASSERT_TRUE(testsupport::click(three.get(), QStringLiteral("chkZendan")));
    EXPECT_EQ(three->curStage(), 1);
    // The caption follows the view: one section for all stages together, one anchor for a single
    // stage, although the window's unit is still 2.
    EXPECT_EQ(ctl<QLabel>(three.get(), "lblAtari1")->text(), QStringLiteral("(アンカー1本 当り参考工費)"));
    EXPECT_FALSE(enabled(three.get(), "cmdDecri"));
    ASSERT_TRUE(testsupport::click(three.get(), QStringLiteral("cmdIncri")));
    EXPECT_EQ(three->curStage(), 2);
    // The length of stage 2, 10 + 2, shows that the sheet was refilled and not just the stage
    // number changed.
    EXPECT_EQ(three->sheet().text(5, 1), QStringLiteral("12.000"));
    EXPECT_TRUE(enabled(three.get(), "cmdDecri"));
    costScreenshot(three.get(), QStringLiteral("cost_frmSoukatu_stage2"));
    ASSERT_TRUE(testsupport::click(three.get(), QStringLiteral("cmdIncri")));
    EXPECT_EQ(three->curStage(), 3);
    EXPECT_FALSE(enabled(three.get(), "cmdIncri"));

    // A stage outside 1 to 3: the input-error box, and back to stage 3.
    testsupport::enter(three.get(), QStringLiteral("imtCurDan"), QStringLiteral("5"));
    // Exactly one message: putting the old stage back into the box must not set off a second
    // check.
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("段数に範囲外の数値が入力されました。\r入力範囲：1 ～ 3"));
    EXPECT_EQ(ctl<QLineEdit>(three.get(), "imtCurDan")->text(), QStringLiteral("3"));
    EXPECT_EQ(three->curStage(), 3);
    testsupport::enter(three.get(), QStringLiteral("imtCurDan"), QStringLiteral("1"));
    EXPECT_EQ(three->curStage(), 1);
    // The count runs over the whole test, so 1 means that the valid entry raised no message of its
    // own.
    EXPECT_EQ(msgs_->messages().size(), 1);
}

TEST_F(CostOutputForms, SummaryNotesAndAnEmptyEstimate)
{
    // Kind 28 has its own note and explanation button. It also hides column 8 and a day button
    // although the window is told to show days, so the kind outweighs that flag.
    auto iji = summary(anchorEstimate(1), 28, true);
    EXPECT_TRUE(ctl<QLabel>(iji.get(), "LblNMMessage")->isVisible());
    EXPECT_TRUE(ctl<QWidget>(iji.get(), "VmFlatBtnIjikanri")->isVisible());
    EXPECT_TRUE(iji->sheet().isColumnHidden(8));
    EXPECT_FALSE(ctl<QWidget>(iji.get(), "cmdConstructDay_2")->isVisible());
    QString title;
    // The answer has to be in place before the click: the dialog is modal, so the click returns
    // only once the dialog has been closed from in here.
    testsupport::ModalAnswer read([&](QWidget* dlg) {
        title = dlg->windowTitle();
        testsupport::click(dlg, QStringLiteral("CmdClose"));
    });
    ASSERT_TRUE(testsupport::click(iji.get(), QStringLiteral("VmFlatBtnIjikanri")));
    EXPECT_EQ(title, QStringLiteral("維持管理工の数量計算について"));

    // An estimate without lines has no stage to show: stepping, sheet, breakdown and copying are
    // disabled, and the labels stay blank instead of reading 0.
    auto empty = summary(std::make_shared<clsAmountCol>());
    for (const char* name : {"chkZendan", "cmdDecri", "cmdIncri", "imtCurDan", "sprSou1", "cmdUtiwakeForm", "Command2"})
        EXPECT_FALSE(enabled(empty.get(), name)) << name;
    EXPECT_TRUE(enabled(empty.get(), "Command3"));
    EXPECT_EQ(ctl<QLabel>(empty.get(), "lblTotalDan")->text(), QString());
    EXPECT_EQ(ctl<QLabel>(empty.get(), "lblAtari1")->text(), QString());
}

TEST_F(CostOutputForms, RowCheckCopyAndTheBreakdownWithItsTabs)
{
    // Two stages, so the window opens on all of them; the click that follows switches to stage 1,
    // where rows can have a breakdown.
    auto w = summary(anchorEstimate(2), 7, true);
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("chkZendan")));
    // RowCheck decides from the given row whether the breakdown button is enabled. The lines are 1
    // drilling, 2 tendon, 3 head, 4 subtotal and 5 total.
    w->RowCheck(4); // one of the last two rows
    EXPECT_FALSE(enabled(w.get(), "cmdUtiwakeForm"));
    w->RowCheck(3); // a row without item lines
    EXPECT_FALSE(enabled(w.get(), "cmdUtiwakeForm"));
    w->RowCheck(1);
    EXPECT_TRUE(enabled(w.get(), "cmdUtiwakeForm"));

    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("Command2")));
    const QString copied = QApplication::clipboard()->text();
    // The copied text starts with the name that belongs to kind 7 and the stage out of the total.
    // Tabs then move the caption to the right, so that it lands over the last columns when pasted
    // into a spreadsheet.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("反力体工 (1段/2段)\n\t\t\t\t\t\t\t\t\t(アンカー1本 当り参考工費)\n")));
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("クリップボードにコピーしました。"));

    // Collects what the breakdown shows while it is open; the checks come after the click, when
    // the dialog is gone.
    struct Seen {
        QString hyoudai, atari, labourRow1, dayHeader;
        bool dayButtons = false;
    } seen;
    testsupport::ModalAnswer answer([&](QWidget* dlg) {
        seen.hyoudai = ctl<QLabel>(dlg, "lblHyoudai")->text();
        seen.dayButtons = ctl<QWidget>(dlg, "cmdConstructDay_2")->isVisible();
        // The cast is unchecked: it relies on cmdUtiwakeForm opening this very form.
        auto* u = static_cast<frmUtiwake*>(dlg);
        // A hidden column is recorded as an empty text, so the one comparison below covers both
        // the column being shown and its heading.
        seen.dayHeader = u->sheet().isColumnHidden(7) ? QString() : u->sheet().text(7, grid::SheetModel::HeadingRow);
        costScreenshot(dlg, QStringLiteral("cost_frmUtiwake_total"));
        // Tab 0 is the row's own breakdown, read above; tab 1 is its first child with item lines,
        // the labour, so the first row must become 世話役.
        ctl<QTabBar>(dlg, "TabStrip1")->setCurrentIndex(1);
        seen.labourRow1 = u->sheet().text(1, 1);
        seen.atari = ctl<QLabel>(dlg, "lblAtari")->text();
        costScreenshot(dlg, QStringLiteral("cost_frmUtiwake_labour"));
        // In this form Command2 is not the copy button it is in the summary; the click is the last
        // step of the answer.
        testsupport::click(dlg, QStringLiteral("Command2"));
    });
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("cmdUtiwakeForm")));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(seen.hyoudai, QStringLiteral("削孔工"));
    EXPECT_TRUE(seen.dayButtons); // kind 7 with days
    EXPECT_EQ(seen.dayHeader, QStringLiteral("単位日数"));
    EXPECT_EQ(seen.labourRow1, QStringLiteral("世話役"));
    // The basis is the 10 m of the closing 計 line, not the 11 m of the stage.
    EXPECT_EQ(seen.atari, QStringLiteral("(10.000 m 当り参考工費)"));
}

// The form is used without a summary in front of it, so the test itself hands over lines, stage,
// number of stages and row before Form_Load.
TEST_F(CostOutputForms, BreakdownOfAnAnchorEstimateHasNoDaysAndARowBeyondTheStageStaysEmpty)
{
    frmUtiwake u;
    u.setUtiwakeAmountCol(anchorEstimate(1));
    u.setUtiwakeCurDan(1);
    u.setUtiwakeTotalDan(1);
    // The estimate has 5 rows. Row 9 must leave the sheet blank, and the title falls back to the
    // name of the method instead of a row's name.
    u.setUtiwakeCurRow(9);
    u.DevoKind = 2;
    u.IsDayConstruct = true;
    u.Form_Load();
    EXPECT_TRUE(u.sheet().isColumnHidden(7));
    // The form is never shown, so isVisible() would be false for every control; isVisibleTo() asks
    // whether the button would appear if the form did.
    EXPECT_FALSE(ctl<QWidget>(&u, "cmdConstructDay_0")->isVisibleTo(&u));
    EXPECT_EQ(u.sheet().text(1, 1), QString());
    EXPECT_EQ(ctl<QLabel>(&u, "lblHyoudai")->text(), QStringLiteral("アンカー工(VSL永久アンカー)"));
}

namespace {

// A drilling-length form of three stages of a method without free length.
DigLForm digLForm(bool ashiba)
{
    DigLForm f;
    f.SetStepNum(3);
    for (uint8_t d = 1; d <= 3; ++d) {
        DigLengths l;
        // Start from no value in every element, so that only the two lengths set next count.
        // Element 3 is column 5 of the sheet, two further on, and gets 6, 7 and 8 m for the
        // stages.
        l.fill(kSglUnset);
        l[3] = 5.0f + d;
        l[9] = 0;
        f.SetDigL(d, l, 0.3f);
    }
    typCOND_COMM comm;
    comm.bytSI = 1;
    f.SetComm(comm);
    typCOND_COMM_STEP step;
    step.sglHorzSpace = 2.5f;
    step.sglTd = {30.6f, 300.0f};
    f.SetCommStep(step);
    // The anchor body length, which is the least a drilling length may be when OK is pressed.
    f.SetFixL(6.0f);
    // The method number decides which group the window shows: 71 brings up fraSSL, and a test that
    // needs the RSI group sets 77 instead.
    f.SetAncNo(71);
    f.SetStrandType(1);
    f.SetRSIInjectionType(1);
    f.SetRSIRepeatPourNum(3);
    f.SetIsAshiba(ashiba);
    f.SetAshibaOneArea(12.5);
    return f;
}

} // namespace

TEST_F(CostOutputForms, DrillingLengthsPerOneAnchor)
{
    // The state is read when the form loads, so it is set first. Owner type 0 opens the window for
    // entry and 1 as a list; target 0 frees only the first row; basis 0 takes the scaffold area
    // per stage and 1 per section.
    state().ownerFormType = 0;
    state().ancTarget = 0;
    state().ashibaAreaBasis = 0;
    state().ashibaArea = 12.5;
    DigLForm f = digLForm(true);
    // The window works on f itself: after OK the results are read back from it, so f has to
    // outlive the window.
    frmDigL w(f);
    w.Form_Load();
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("アンカー長(削孔長)の設定"));
    EXPECT_TRUE(ctl<QRadioButton>(&w, "optTarget_0")->isChecked());
    grid::SheetModel& s = w.lengthSheet();
    // Cells are addressed column first, then row. Row 1 is open for entry, row 2 is locked because
    // of the target, and the total in column 1 is locked since it is computed.
    EXPECT_FALSE(s.cell(2, 1).locked);
    EXPECT_TRUE(s.cell(2, 2).locked);
    EXPECT_TRUE(s.cell(1, 1).locked);
    // The total is the frame thickness and the one length given: 0.3 + 6.0.
    EXPECT_EQ(s.text(1, 1), QStringLiteral("6.3"));
    EXPECT_EQ(s.text(4, 1), QString()); // no value
    EXPECT_TRUE(ctl<QGroupBox>(&w, "fraSSL")->isVisible());
    EXPECT_FALSE(ctl<QGroupBox>(&w, "fraRSI")->isVisible());
    // 12.5 m2 per stage: 37.5 for the three stages, 31.25 m3 at 2.5 m spacing.
    EXPECT_EQ(ctl<QLineEdit>(&w, "imAshiba_1")->text(), QStringLiteral("37.500"));
    EXPECT_EQ(ctl<QLabel>(&w, "lblAshibaValue")->text(), QStringLiteral("31.250"));
    costScreenshot(&w, QStringLiteral("cost_frmDigL_setup"));

    // 30 m2 for the section gives 10 per stage.
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("optAshiba_1")));
    testsupport::enter(&w, QStringLiteral("imAshiba_1"), QStringLiteral("30"));
    EXPECT_EQ(ctl<QLineEdit>(&w, "imAshiba_0")->text(), QStringLiteral("10.000"));

    // Row 1 short of the anchor body: refused.
    s.setText(5, 1, QString());
    // With the 6 m of column 5 cleared, these 5 m are all the drilling there is, below the 6 m
    // anchor body whether or not the 0.3 m of the frame is counted.
    s.setText(3, 1, QStringLiteral("5"));
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdOK")));
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("削孔長≧アンカー体長となるように、入力してください。"));
    EXPECT_TRUE(w.isVisible());

    // Adds 2 m to make 7 m, enough for the 6 m body, so the same button now accepts.
    s.setText(11, 1, QStringLiteral("2"));
    ctl<QComboBox>(&w, "cboSSL")->setCurrentIndex(2); // 軟岩
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdOK")));
    // Still the one message from the refusal.
    EXPECT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The form keeps a soil code, not the position in the box: entry 2 is stored as 8.
    EXPECT_EQ(f.GetSSLDoshitu(), 8);
    EXPECT_EQ(f.GetDigL(1)[9], 2.0f);
    EXPECT_EQ(f.GetDigL(1)[1], 5.0f);
    EXPECT_EQ(f.GetFrameThick(1), 0.3f);
    // The area is kept in two places: the form gets the derived 10 per stage, the state what was
    // typed, 30 with its basis, so the window can open again the way it was filled in.
    EXPECT_DOUBLE_EQ(f.GetAshibaOneArea(), 10.0);
    EXPECT_EQ(state().ashibaAreaBasis, 1);
    EXPECT_DOUBLE_EQ(state().ashibaArea, 30.0);
    EXPECT_EQ(state().ancTarget, 0);
}

// Stages whose lengths nobody entered (handed in as 0) start from the
// design's anchor length, not from a total of 0 over cells of 0.000; the
// lengths typed then make the total, and cells left empty go back as the 0
// they came as, never as lengths without value.
TEST_F(CostOutputForms, StagesWithoutLengthsStartFromTheCalculatedAnchorLength)
{
    state().ownerFormType = 0;
    state().ancTarget = 0;
    DigLForm f = digLForm(false);
    for (uint8_t d = 1; d <= 3; ++d) {
        // A value-initialised array holds zeros, which is different from the no-value mark that
        // digLForm fills in.
        f.SetDigL(d, DigLengths{}, 0.0f);
        f.SetCalcLength(d, 20.0f);
    }
    frmDigL w(f);
    w.Form_Load();
    w.show();
    grid::SheetModel& s = w.lengthSheet();
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(s.text(1, r), QStringLiteral("20")) << r;
        for (int c = 2; c <= 12; ++c)
            EXPECT_EQ(s.text(c, r), QString()) << c << "," << r;
    }
    // The first typed length drops the calculated 20 m, and the total becomes the sum of what is
    // entered: 12, then 12 + 8 = 20.
    ASSERT_TRUE(testsupport::typeCell(&w, QStringLiteral("sprDigL"), 4, 1, QStringLiteral("12")));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("12"));
    ASSERT_TRUE(testsupport::typeCell(&w, QStringLiteral("sprDigL"), 10, 1, QStringLiteral("8")));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("20"));
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdOK")));
    EXPECT_TRUE(msgs_->messages().isEmpty());
    ASSERT_EQ(w.result(), QDialog::Accepted);
    DigLengths entered{};
    entered[2] = 12.0f;
    entered[8] = 8.0f;
    EXPECT_EQ(f.GetDigL(1), entered);
    EXPECT_EQ(f.GetFrameThick(1), 0.0f);
    // Stage 2 was only shown with its calculated 20 m; that figure must not be written back as if
    // it were a length.
    EXPECT_EQ(f.GetDigL(2), DigLengths{});
}

TEST_F(CostOutputForms, DrillingLengthCellsEditAsSoonAsTheUserTypes)
{
    state().ownerFormType = 0;
    DigLForm f = digLForm(true);
    frmDigL w(f);
    w.Form_Load();
    w.show();
    // Keys go to the focused widget of the active window, and a window shown by a test does not
    // become active by itself on every platform.
    QApplication::setActiveWindow(&w);
    auto* grid = ctl<ui::SheetView>(&w, "sprDigL");
    grid::SheetModel& s = w.lengthSheet();
    bool dialogOpened = false;
    // Closes whatever modal dialog turns up, so that an unwanted one is recorded and cannot block
    // the test.
    testsupport::ModalAnswer anyDialog([&](QWidget* dialog) {
        dialogOpened = true;
        dialog->close();
    });

    // Typing on a cell starts its edit; Enter ends it and opens nothing.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("sprDigL"), 3, 1));
    ASSERT_TRUE(testsupport::pressKey(&w, QStringLiteral("sprDigL"), Qt::Key_7));
    ASSERT_TRUE(grid->isEditing());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Enter goes to the editor and not to the grid, since the editor has the keyboard while a cell
    // is being edited.
    QApplication::sendEvent(grid->editor(), &enter);
    QApplication::processEvents();
    // The length is taken; the cell entered next may open its own edit.
    EXPECT_EQ(s.text(3, 1), QStringLiteral("7.000"));

    // A double click edits the cell and does nothing else.
    const QPointF at = grid->cellRect(4, 1).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    // The order in which Qt delivers a double click: the second press arrives as the double-click
    // event, with a release after each.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        QMouseEvent click(t, at, global, Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &click);
    }
    QApplication::processEvents();
    EXPECT_TRUE(grid->isEditing());
    grid->commitEdit();
    EXPECT_FALSE(dialogOpened);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(CostOutputForms, HiddenSoilColumnsStillCountAndTheExplanationsOpen)
{
    state().ownerFormType = 0;
    DigLForm f = digLForm(false);
    f.SetAncNo(77); // RSI: its group with the explanation
    frmDigL w(f);
    w.Form_Load();
    w.show();
    testsupport::ModalAnswer choose([](QWidget* dlg) {
        // Box 3 belongs to column 5, the soil that holds the only length of this form, so hiding
        // it would show up in the total if hidden columns were left out.
        testsupport::find<QComboBox>(dlg, QStringLiteral("CmbDisp_3"))->setCurrentIndex(1); // 砂質土: しない
        testsupport::click(dlg, QStringLiteral("OKButton"));
    });
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdGeo")));
    EXPECT_TRUE(choose.answered());
    EXPECT_TRUE(w.lengthSheet().isColumnHidden(5));
    EXPECT_FALSE(w.lengthSheet().isColumnHidden(4));
    EXPECT_EQ(w.lengthSheet().text(1, 1), QStringLiteral("6.3")); // 6 m of 砂質土 still counts
    int explanations = 0;
    EXPECT_EQ(testsupport::explanationButtonsOutOfLook(w, &explanations), QStringList());
    // The scaffold one and the RSI one, the two that the loop below opens.
    EXPECT_EQ(explanations, 2);
    for (const char* help : {"cmdAshibaHelp", "cmdRSIHelp"}) {
        QString title;
        // A new answer for each pass, put in place before its click; the title is copied because
        // the dialog does not outlast the click.
        testsupport::ModalAnswer read([&](QWidget* dlg) {
            title = dlg->windowTitle();
            testsupport::click(dlg, QStringLiteral("CmdClose"));
        });
        ASSERT_TRUE(testsupport::click(&w, QLatin1String(help))) << help;
        EXPECT_FALSE(title.isEmpty()) << help;
    }
}

TEST_F(CostOutputForms, DrillingLengthsAsTheReadOnlyList)
{
    state().ownerFormType = 1;
    DigLForm f = digLForm(true);
    frmDigL w(f);
    w.Form_Load();
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("アンカー長(削孔長)の一覧"));
    EXPECT_EQ(ctl<QPushButton>(&w, "cmdOK")->text(), QStringLiteral("積算表示"));
    EXPECT_EQ(ctl<QPushButton>(&w, "cmdCancel")->text(), QStringLiteral("閉じる"));
    EXPECT_FALSE(ctl<QGroupBox>(&w, "fraTarget")->isVisible());
    EXPECT_FALSE(ctl<QGroupBox>(&w, "fraSSL")->isVisible());
    EXPECT_TRUE(ctl<QLabel>(&w, "lblNote")->isVisible());
    // Every entry is closed in the list: cells are locked and the scaffold area is read-only,
    // though its total is still worked out as 12.5 x 3.
    EXPECT_TRUE(w.lengthSheet().cell(3, 2).locked);
    EXPECT_TRUE(ctl<QLineEdit>(&w, "imAshiba_0")->isReadOnly());
    EXPECT_EQ(ctl<QLineEdit>(&w, "imAshiba_1")->text(), QStringLiteral("37.500"));
    EXPECT_EQ(ctl<QLabel>(&w, "lblAshibaValue")->text(), QStringLiteral("125.000"));
    costScreenshot(&w, QStringLiteral("cost_frmDigL_list"));
    int16_t unit = 0;
    testsupport::ModalAnswer none([](QWidget*) {});
    // ShowForm does not return until the window is closed, so the click on OK is queued beforehand
    // and runs from the window's own event loop.
    QMetaObject::invokeMethod(&w, [&w] { testsupport::click(&w, QStringLiteral("cmdOK")); }, Qt::QueuedConnection);
    EXPECT_TRUE(w.ShowForm(unit));
    // The unit is handed back through the argument, which started as 0.
    EXPECT_EQ(unit, 2);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

namespace {

// A page with a title and a small ruled table, as a printed summary looks.
::report::Page tablePage()
{
    ::report::Page page;
    // Adds one text item. The box is 700 high, which fits between rules that lie 800 apart.
    auto text = [&](double x, double y, double w, const QString& t, double size) {
        ::report::PageItem i;
        i.kind = ::report::PageItem::Text;
        i.box = QRectF(x, y, w, 700);
        i.text = t;
        i.style.size = size;
        page.items << i;
    };
    text(2000, 1500, 17000, QStringLiteral("アンカー工　総括表"), 16);
    const QStringList heads = {"名称", "規格", "単位", "数量", "単価(円)", "金額(円)"};
    // Six rules enclose five rows; the first lies at 3000 and the last at 7000.
    for (int r = 0; r <= 5; ++r) {
        ::report::PageItem line;
        line.kind = ::report::PageItem::Line;
        line.from = QPointF(2000, 3000 + r * 800);
        line.to = QPointF(19000, 3000 + r * 800);
        line.width = 20;
        page.items << line;
    }
    // Columns are 2800 apart and 2700 wide. The sixth starts at 16100 and ends at 18800, inside
    // the rules that end at 19000.
    for (int c = 0; c < heads.size(); ++c)
        text(2100 + c * 2800, 3050, 2700, heads[c], 10);
    text(2100, 3850, 2700, QStringLiteral("削孔工"), 10);
    // The amount of three stages of drilling, 87560 x 3, in the sixth column of the first row
    // under the headings.
    text(16100, 3850, 2700, QStringLiteral("262,680"), 10);
    return page;
}

} // namespace

TEST_F(CostOutputForms, PreviewPagesAndZoom)
{
    const ::report::Page page = tablePage();
    frmPreview w;
    // Three equal pages are enough, since only the page number and the state of the arrows are
    // checked.
    w.setPages({page, page, page});
    w.resize(900, 700);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(ctl<QLabel>(&w, "lblPage")->text(), QStringLiteral("P.1/3"));
    EXPECT_FALSE(enabled(&w, "cmdPrev"));
    EXPECT_TRUE(enabled(&w, "cmdNext"));
    EXPECT_EQ(ctl<QComboBox>(&w, "cboScale")->currentIndex(), 6);
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdNext")));
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdNext")));
    EXPECT_EQ(ctl<QLabel>(&w, "lblPage")->text(), QStringLiteral("P.3/3"));
    EXPECT_FALSE(enabled(&w, "cmdNext"));
    EXPECT_TRUE(enabled(&w, "cmdPrev"));
    costScreenshot(&w, QStringLiteral("cost_frmPreview"));

    // "25%" stays across a resize; a fit entry is computed again.
    auto* scale = ctl<QComboBox>(&w, "cboScale");
    scale->setCurrentIndex(4);
    // The choice is applied by an explicit call after the index is set, so the check does not
    // depend on the box reporting a change made in code.
    w.ApplyZoomChoice();
    QApplication::processEvents();
    w.resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(w.viewer()->zoom(), 25);
    scale->setCurrentIndex(5);
    w.ApplyZoomChoice();
    // The zoom that fits the 1200 wide window, kept for comparison.
    const int fit = w.viewer()->zoom();
    w.resize(600, 900);
    QApplication::processEvents();
    // Only the width has changed, from 1200 to 600 at the same height of 900, so a smaller zoom
    // shows that this entry follows the width.
    EXPECT_LT(w.viewer()->zoom(), fit);
}

TEST_F(CostOutputForms, InstalledCostTablesEnableTheOutputsAndThePreviewShowsThePrintedTable)
{
    // The form files must be in the test's tree before the forms are installed and a table is
    // printed from them.
    ASSERT_TRUE(tree_.copyDelivered(QStringLiteral("DorEred/Form")));
    installCostForms();
    // Takes the forms out again even when an ASSERT leaves the test early; otherwise they would
    // stay installed for later tests, one of which expects the same six buttons to be disabled. It
    // is declared before the window, so the window is destroyed first.
    struct Uninstall {
        ~Uninstall() { uninstallCostForms(); }
    } uninstall;
    auto one = summary(anchorEstimate(1));
    for (const char* b : {"Command5", "Command11", "Command6", "cmdConstructDay_0", "cmdConstructDay_1", "cmdConstructDay_2"})
        EXPECT_TRUE(enabled(one.get(), b)) << b;

    int pages = 0;
    testsupport::ModalAnswer look([&](QWidget* dlg) {
        // If some other dialog opens, the cast gives null and the count stays 0, which the check
        // on at least one page then reports.
        if (auto* preview = qobject_cast<frmPreview*>(dlg))
            pages = preview->viewer()->pageCount();
        dlg->close();
    });
    ASSERT_TRUE(testsupport::click(one.get(), QStringLiteral("Command11")));
    ASSERT_TRUE(look.answered());
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

// A click on a length cell puts it into edit mode with its text selected:
// what is typed replaces it, Enter takes it and goes no further, Escape
// gives up that cell's edit and leaves the window and the other lengths.
TEST_F(CostOutputForms, ClickedLengthCellsTakeWhatIsTypedAndEscapeKeepsTheWindow)
{
    state().ownerFormType = 0;
    state().ancTarget = 0;
    DigLForm f = digLForm(false);
    frmDigL w(f);
    w.Form_Load();
    w.show();
    QApplication::setActiveWindow(&w);
    auto* grid = ctl<ui::SheetView>(&w, "sprDigL");
    grid::SheetModel& s = w.lengthSheet();
    bool dialogOpened = false;
    testsupport::ModalAnswer anyDialog([&](QWidget* dialog) {
        dialogOpened = true;
        dialog->close();
    });
    // Keys as the window system delivers them: to the widget with the focus.
    const auto press = [](int key, const QString& text = QString()) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &up);
    };
    // Handles digits and the decimal point only: '7' becomes Key_0 + 7 with the text "7".
    const auto typeKeys = [&](const char* keys) {
        for (const char* k = keys; *k; ++k)
            press(*k == '.' ? int(Qt::Key_Period) : int(Qt::Key_0) + (*k - '0'), QString(QLatin1Char(*k)));
    };

    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("sprDigL"), 4, 1));
    QApplication::processEvents();
    ASSERT_TRUE(grid->isEditing());
    typeKeys("11");
    press(Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_EQ(s.text(4, 1), QStringLiteral("11.000"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("17.3")); // 0.3 + 6 + 11

    // A cell that holds a length: the typed one replaces it.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("sprDigL"), 5, 1));
    QApplication::processEvents();
    ASSERT_TRUE(grid->isEditing());
    // The cell held 6.000; had the text not been selected, the typed characters would have been
    // added to it.
    typeKeys("2.5");
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(s.text(5, 1), QStringLiteral("2.500"));

    // Escape ends only the edit of the cell.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("sprDigL"), 6, 1));
    QApplication::processEvents();
    typeKeys("9");
    press(Qt::Key_Escape, QString(QChar(27)));
    QApplication::processEvents();
    EXPECT_FALSE(grid->isEditing());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(s.text(4, 1), QStringLiteral("11.000"));
    // The typed 9 is gone and the cell is as empty as before, while the length entered earlier in
    // column 4 stays.
    EXPECT_EQ(s.text(6, 1), QString());
    // A click on a locked cell, then Enter: nothing, not a dialog.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("sprDigL"), 7, 2));
    QApplication::processEvents();
    press(Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_FALSE(dialogOpened);
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("sprDigL"), 6, 1));
    QApplication::processEvents();
    press(Qt::Key_Escape, QString(QChar(27)));
    QApplication::processEvents();
    // Escape again, with no edit open, keeps the window and its lengths;
    // Enter opens the cell's editor, not the soil-display dialog.
    press(Qt::Key_Escape, QString(QChar(27)));
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    // QDialog::Rejected is 0 as well, so the check that the window is still visible is what tells
    // an untouched window from a cancelled one.
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(s.text(4, 1), QStringLiteral("11.000"));
    press(Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_TRUE(grid->isEditing());
    EXPECT_FALSE(dialogOpened);
}

namespace {

// A suite of its own, so that the grid input check can be picked by name apart from the form
// tests.
class GridInputDrillingLengths : public costtest::CostFixture {};

} // namespace

// Every grid of the drilling-length window keeps to its limits table
// (lengths of 0 to 999.999 m with three decimals), typed or pasted.
TEST_F(GridInputDrillingLengths, EveryGridKeepsToItsLimitsTable)
{
    state().ownerFormType = 0;
    state().ancTarget = 1; // all stages editable
    DigLForm f = digLForm(false);
    frmDigL w(f);
    w.Form_Load();
    w.show();
    QApplication::setActiveWindow(&w);
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&w, *msgs_);
    // An empty list of findings would also come from a check that reached no cell. Columns 2 to 12
    // make 11, so fewer means that some were skipped; the report is printed if either check fails.
    EXPECT_GE(r.columnsChecked, 11) << r.report();
    EXPECT_TRUE(r.findings.isEmpty()) << r.report();
    EXPECT_TRUE(w.isVisible());
}

} // namespace qost
