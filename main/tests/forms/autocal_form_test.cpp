// The conditions form of the automatic design, offscreen through its
// controls: the tabs of each structure kind, the dependent options, typing
// the ranges, starting, cancelling and the section list.

#include "main/app/program.h"
#include "main/tests/forms/autocal_support.h"
#include "main/forms/auto_cal.h"

#include "platform/msg/messagebox.h"
#include "cost/files/pricefile.h"
#include "ui/danmenlistview.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include "testsupport/drivers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace tervan;
using testsupport::click;
using testsupport::find;

using namespace tervan::autocaltest;

// Drives the design conditions form through its own widgets and checks what is shown, what is
// enabled and what reaches the project. A test calls InitResources, sets project fields on a rig,
// and only then opens the form, because the form takes its starting state from them. Clicks and
// typing change the form's working copy, read through work(), or its labels. CmdCalc either raises
// one message and leaves the run unstarted, or copies the conditions to the project and starts;
// CmdCancel drops the edits apart from the soil choice.
TEST(AutoCalForm, TabsCaptionAndBearingLabelsFollowTheKind)
{
    app::InitResources();
    // One row per structure kind. The kind is one-based here while the rig takes a zero-based
    // index, so kind 9 is built as AutoCalRig(8). The tabs column lists the tab indexes that must
    // be shown; the loop below expects the other indexes to be hidden.
    struct {
        int16_t hanType;
        std::vector<int> tabs;
        bool haitiLenFrame;
        bool minOption;
    } rows[] = {
        {1, {0, 1, 2, 7, 8}, true, true}, {3, {0, 1, 3, 7, 8}, false, true}, {4, {0, 1, 4, 7, 8}, true, true},
        {5, {0, 1, 5, 7, 8}, false, true}, {6, {0, 6, 8}, true, false},     {9, {0, 6, 8}, true, true},
    };
    for (const auto& r : rows) {
        AutoCalRig rig(int16_t(r.hanType - 1));
        // Kind 9 is the one row without IsSiji, which turns the qa labels into dashes. The other
        // rows show the zero set in Siji as 0.0.
        rig.p->gHanInf.IsSiji = r.hanType != 9;
        rig.p->gHanInf.Siji = 0;
        auto f = rig.open();
        for (int i = 0; i < 9; ++i) {
            const bool expected = std::find(r.tabs.begin(), r.tabs.end(), i) != r.tabs.end();
            EXPECT_EQ(tabShown(*f, i), expected) << "kind " << r.hanType << " tab " << i;
        }
        EXPECT_EQ(f->tabs()->currentIndex(), 0);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("配置条件　(現場打ちコンクリート枠)"));
        // Kinds 6 and 9 have tab 6 in second place and skip this check, so the haitiLenFrame value
        // in their rows is never compared.
        if (r.tabs[1] == 1)
            EXPECT_EQ(!find<QGroupBox>(f.get(), "FrameHaitiLen")->isHidden(), r.haitiLenFrame) << r.hanType;
        // isHidden is asked instead of isVisible because the form has not been shown: until then
        // isVisible is false for every child, whereas isHidden tells whether the widget itself was
        // hidden.
        EXPECT_EQ(!find<QWidget>(f.get(), "FrameMinOption")->isHidden(), r.minOption) << r.hanType;
        EXPECT_EQ(!find<QGroupBox>(f.get(), "FrameKobariGaisan")->isHidden(), r.hanType == 1);
        const QString qa = r.hanType == 9 ? QStringLiteral("[ qa =  ----  (kN/m2) ]")
                                          : QStringLiteral("[ qa =  0.0 (kN/m2) ]");
        EXPECT_EQ(find<QLabel>(f.get(), "Label27")->text(), qa);
        EXPECT_EQ(find<QLabel>(f.get(), "Label31")->text(), qa);
        // Only the shown tab's frame takes input.
        EXPECT_TRUE(find<QWidget>(f.get(), "FrameWork_0")->isEnabled());
        // Tab 8 is among the shown tabs in every row, so its frame is off because tab 0 is
        // current, not because the tab is missing.
        EXPECT_FALSE(find<QWidget>(f.get(), "FrameWork_8")->isEnabled());
    }
}

// Which of the two frames appear depends on the tendons' method and standard together: 16 with
// standard 0 brings up the SSL frame, 16 with standard 2 does not. The SSL frame also moves up
// when the RSI frame is absent.
TEST(AutoCalForm, RsiAndSslFramesByTheChosenTendons)
{
    app::InitResources();
    struct {
        std::vector<std::pair<int16_t, int16_t>> tendons; // method, standard
        bool rsi;
        bool ssl;
    } rows[] = {{{}, false, false}, {{{17, 0}, {16, 0}}, true, true}, {{{16, 0}}, false, true}, {{{16, 2}}, false, false}};
    for (const auto& r : rows) {
        AutoCalRig rig;
        // The count and the array entries belong together. With the empty row the count is 0 and
        // the sheet checked at the end must have no rows.
        rig.p->gAncInf.intTendonNum = int16_t(r.tendons.size());
        for (size_t i = 0; i < r.tendons.size(); ++i) {
            rig.p->gAncInf.usrTENDON[i].intMeCode = r.tendons[i].first;
            rig.p->gAncInf.usrTENDON[i].intStaNo = r.tendons[i].second;
        }
        auto f = rig.open();
        f->tabs()->setCurrentIndex(autodesign::TabOthers);
        // The form has to be shown here, since isVisible and the laid-out positions compared below
        // mean nothing on an unshown window.
        f->show();
        auto* rsi = find<QGroupBox>(f.get(), "FrameRSI");
        auto* ssl = find<QGroupBox>(f.get(), "FrameSSL");
        auto* kobari = find<QGroupBox>(f.get(), "FrameKobariGaisan");
        EXPECT_EQ(rsi->isVisible(), r.rsi);
        EXPECT_EQ(ssl->isVisible(), r.ssl);
        if (r.ssl) // directly below the RSI frame, or in its place
            EXPECT_GT(ssl->y(), (r.rsi ? rsi : kobari)->geometry().bottom());
        // With RSI hidden, the SSL frame must start less than 20 pixels below the small-beam
        // frame, so no gap is left where RSI would stand.
        if (r.ssl && !r.rsi)
            EXPECT_LT(ssl->y() - kobari->geometry().bottom(), 20);
        EXPECT_EQ(find<ui::SheetView>(f.get(), "SprdShiatu")->sheet()->rowCount(), int(r.tendons.size()));
    }
}

// Follows one product form through a chain of clicks. Later expectations build on the state left
// by earlier clicks, so the order of the steps matters.
TEST(AutoCalForm, EnableRulesOfChecksPairsAndMethods)
{
    app::InitResources();
    AutoCalRig rig(9); // a product kind
    // The stored type 0 is the largest shape without the spacing check. Type 2 is the same shape
    // with the check ticked, and 1 is the smallest shape, so one number carries both the option
    // and the check.
    rig.p->Auto.AutoNiji.intHaitiType = 0;
    // Value 1 makes imNumNiji1_1 the active box of its pair and 0 makes it imNumNiji1_0. This
    // decides which box opens once the spacing check is ticked.
    rig.p->Auto.AutoNiji.intTateAkiType = 1;
    rig.p->Auto.AutoNiji.bolMinSize = false;
    rig.p->gCondChoice.IsDayConstruct = false;
    auto f = rig.open();
    // The tab is made current before its controls are clicked, because the frames of tabs that are
    // not current are disabled and would not take the click.
    f->tabs()->setCurrentIndex(autodesign::TabProducts);
    auto* aki = find<QCheckBox>(f.get(), "ChkAkikankaku");
    auto enabled = [&](const char* name) { return find<QWidget>(f.get(), name)->isEnabled(); };

    // Largest shape: the spacings are off until the spacing check is ticked.
    EXPECT_FALSE(enabled("imNumNiji1_1"));
    EXPECT_FALSE(enabled("imNMinSize"));
    click(f.get(), "ChkAkikankaku");
    EXPECT_EQ(f->work().Niji.intHaitiType, 2);
    EXPECT_TRUE(enabled("imNumNiji1_1"));
    EXPECT_FALSE(enabled("imNumNiji1_0"));
    // A pair switched to the fixed value: the other box greys, values stay.
    click(f.get(), "OptionNiji1_0");
    EXPECT_TRUE(enabled("imNumNiji1_0"));
    EXPECT_FALSE(enabled("imNumNiji1_1"));
    EXPECT_EQ(f->work().Niji.intTateAkiType, 0);
    // The smallest shape: the spacing check greys but stays ticked.
    click(f.get(), "Option9_1");
    EXPECT_EQ(f->work().Niji.intHaitiType, 1);
    EXPECT_FALSE(aki->isEnabled());
    EXPECT_TRUE(aki->isChecked());
    EXPECT_FALSE(enabled("imNMinSize"));
    click(f.get(), "ChkMinSize");
    EXPECT_TRUE(enabled("imNMinSize"));
    click(f.get(), "Option9_0");
    // The type goes back to 2 and not to the stored 0, because the spacing check stayed ticked
    // while the smallest shape was chosen.
    EXPECT_EQ(f->work().Niji.intHaitiType, 2);
    // The minimum size box needs both its check and the smallest shape; leaving that shape
    // disables it again.
    EXPECT_FALSE(enabled("imNMinSize"));

    // Tab 8: slope protection without construction days, small beams.
    f->tabs()->setCurrentIndex(autodesign::TabOthers);
    click(f.get(), "ChkNorimenHogo");
    EXPECT_TRUE(enabled("imNNorimenHogoTanka"));
    EXPECT_TRUE(enabled("imTNorimenHogoName"));
    // The day box and its label stay off although the protection is ticked, because IsDayConstruct
    // was set to false before opening. Name and unit price do not depend on it.
    EXPECT_FALSE(enabled("imTNorimenHogoDay"));
    EXPECT_FALSE(enabled("LblHogo_3"));
    EXPECT_EQ(f->work().NorimenHogo.intHogo, 1);

    // Tab 0: Td limit keeps its value, θ box follows the rule.
    f->tabs()->setCurrentIndex(autodesign::TabPlacement);
    // The first click switches the limit on so that the box accepts typing; the second switches it
    // off again. The typed 350 must survive in the working copy while IsTdLimit is false.
    click(f.get(), "ChkTdLimit");
    testsupport::type(f.get(), "imNTdLimt", "350");
    click(f.get(), "ChkTdLimit");
    EXPECT_FALSE(enabled("imNTdLimt"));
    EXPECT_EQ(f->work().TdLimit, 350.0f);
    EXPECT_FALSE(f->work().IsTdLimit);
    auto* theta = find<QComboBox>(f.get(), "CmbThetaType");
    theta->setCurrentIndex(0);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
    // emitted by hand to run the form's handler.
    emit theta->activated(0);
    EXPECT_TRUE(enabled("imnTheta"));
    theta->setCurrentIndex(2);
    emit theta->activated(2);
    EXPECT_FALSE(enabled("imnTheta"));
    EXPECT_EQ(f->work().ThetaType, 2);
}

// Three forms of different kinds: the small-beam boxes of the first kind, the block's placement
// methods, and how a stored cross method is shown on opening.
TEST(AutoCalForm, SmallBeamsAndBlockMethods)
{
    app::InitResources();
    AutoCalRig rig(0);
    auto f = rig.open();
    f->tabs()->setCurrentIndex(autodesign::TabOthers);
    auto enabled = [&](const char* name) { return find<QWidget>(f.get(), name)->isEnabled(); };
    EXPECT_FALSE(enabled("imNumber21"));
    click(f.get(), "ChkKobari");
    EXPECT_TRUE(enabled("imNumber21"));
    EXPECT_FALSE(enabled("imNumber22")) << "same section as the main beam";
    // Choosing the other option gives the small beam a section of its own, which opens the second
    // box.
    click(f.get(), "Option7_1");
    EXPECT_TRUE(enabled("imNumber22"));

    AutoCalRig block(2);
    // Method 2 leaves the fixed and multiple boxes of the block unused, so the four sampled below
    // must be off until method 0 is picked.
    block.p->Auto.AutoHeiban.intHaitiType = 2;
    auto g = block.open();
    g->tabs()->setCurrentIndex(autodesign::TabHeiban);
    for (const char* name : {"imNumhei1_0", "imNumhei1_1", "imNumhei3_0", "imNumhei4_1"})
        EXPECT_FALSE(find<QWidget>(g.get(), name)->isEnabled()) << name;
    click(g.get(), "Option4_0");
    EXPECT_EQ(g->work().Heiban.intHaitiType, 0);
    EXPECT_TRUE(find<QWidget>(g.get(), "imNumhei1_1")->isEnabled()) << "stored rule 1: the multiple";
    EXPECT_FALSE(find<QWidget>(g.get(), "imNumhei1_0")->isEnabled());

    AutoCalRig cross(3);
    cross.p->Auto.AutoJyuji.intHaitiType = 2;
    auto h = cross.open();
    EXPECT_TRUE(find<QRadioButton>(h.get(), "OptionJyu5_1")->isChecked()) << "a stored method 2 shows 梁長固定";
    // No control was clicked in this form: opening it is enough for the working copy to hold beam
    // type 1 beside the stored method 2.
    EXPECT_EQ(h->work().Jyuji.intHariType, 1);
}

// The 45 degree check belongs to one product kind. It switches the size caption between the
// straight and the diagonal wording, and a flag left over from another kind must not have any
// effect.
TEST(AutoCalForm, SemiSquareCaptionAndPicture)
{
    app::InitResources();
    AutoCalRig semi(6);
    // Set before opening, because the form decides then whether the 45 degree check is offered.
    semi.p->gHanInf.Type_PC[0] = 1;
    semi.p->Auto.AutoNiji.bolSemiSquer45do = false;
    auto f = semi.open();
    auto* chk = find<QCheckBox>(f.get(), "ChkMinSize");
    EXPECT_FALSE(find<QWidget>(f.get(), "ChkSemiSquer45do")->isHidden());
    EXPECT_EQ(chk->text(), QStringLiteral("反力体寸法(縦・横)"));
    f->tabs()->setCurrentIndex(autodesign::TabProducts);
    click(f.get(), "ChkSemiSquer45do");
    EXPECT_EQ(chk->text(), QStringLiteral("反力体寸法(斜め)"));
    EXPECT_TRUE(f->work().Niji.bolSemiSquer45do);

    AutoCalRig other(9);
    other.p->Auto.AutoNiji.bolSemiSquer45do = true; // stored for another kind
    auto g = other.open();
    EXPECT_TRUE(find<QWidget>(g.get(), "ChkSemiSquer45do")->isHidden());
    EXPECT_EQ(find<QCheckBox>(g.get(), "ChkMinSize")->text(), QStringLiteral("反力体寸法(縦・横)"));
    // Opening the form clears the stored flag in the working copy. Otherwise a hidden check would
    // stay on with no way for the user to untick it.
    EXPECT_FALSE(g->work().Niji.bolSemiSquer45do);
}

// The pattern count is the product of the three ranges. The test follows it while typing, runs
// into the limit of 500, then goes just below it and checks what a successful start writes to the
// project.
TEST(AutoCalForm, TypingRangesCountsAndTheStartWritesBack)
{
    app::InitResources();
    // Collects the messages the form raises, so that the test can count them and read their text.
    msg::ScriptedResponder responder;
    AutoCalRig rig;
    auto f = rig.open();
    EXPECT_EQ(f->patternLabel(), QStringLiteral("18")); // 3 spacings × 2 stages × 3 inclinations
    testsupport::enter(f.get(), "imNumber1_1", "5.00");
    // Only the upper spacing changed: 7 spacings × 2 stages × 3 inclinations = 42.
    EXPECT_EQ(f->patternLabel(), QStringLiteral("42"));
    // A pitch of zero counts as no entry: the box shows empty text, and the count goes blank
    // because the range can no longer be stepped through.
    testsupport::enter(f.get(), "imNumber1_2", "0");
    EXPECT_EQ(f->box(QStringLiteral("imNumber1_2"))->text(), QString());
    EXPECT_EQ(f->patternLabel(), QString());

    // 501 patterns are refused before the empty pitch.
    testsupport::enter(f.get(), "imNumber1_0", "0.01");
    // From 0.01 to 1.67 in steps of 0.01 gives 167 spacings. The stage and inclination ranges
    // typed below contribute a factor of 3, so 167 × 3 = 501, one above the limit.
    testsupport::enter(f.get(), "imNumber1_1", "1.67");
    testsupport::enter(f.get(), "imNumber1_2", "0.01");
    testsupport::enter(f.get(), "imNumber2_1", "4");
    testsupport::enter(f.get(), "imNumber3_1", "20");
    EXPECT_EQ(f->patternLabel(), QStringLiteral("501"));
    click(f.get(), "CmdCalc");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("パターン数が500件を超えてしまいました。もう少し範囲を限定してください。"));
    EXPECT_FALSE(f->CalcStarted());

    // One step fewer gives 166 × 3 = 498 patterns, which the check accepts.
    testsupport::enter(f.get(), "imNumber1_1", "1.66");
    testsupport::enter(f.get(), "imNPr", "123.4");
    click(f.get(), "CmdCalc");
    // Still the one message from the refused attempt, so the second start raised none.
    ASSERT_EQ(responder.messages().size(), 1) << responder.messages().last().text.toStdString();
    EXPECT_TRUE(f->CalcStarted());
    // The doubles are compared exactly, so the typed decimals must not pass through a float on
    // their way to the project.
    EXPECT_EQ(rig.p->Auto.AutoSuihei, (std::array<double, 3>{0.01, 1.66, 0.01}));
    EXPECT_EQ(rig.p->Auto.AutoDansu[1], 4);
    EXPECT_EQ(rig.p->gAncInf.sngGRest[1], 123.4f);
    // The restraint force goes to the backup as well as to the project's anchor data, so both must
    // hold the typed value.
    EXPECT_EQ(rig.backup.sngGRest[1], 123.4f);
    EXPECT_EQ(rig.prShown, 1);
    EXPECT_TRUE(rig.p->AutoResults.AutoRunStarted);
}

// First a start that fails on an empty box and leads the user to it, then a cancel. The one edit
// that outlives the cancel is the SSL soil.
TEST(AutoCalForm, EmptyBoxOutMovesToItsBoxAndCancelKeepsAllButTheSoil)
{
    app::InitResources();
    msg::ScriptedResponder responder;
    AutoCalRig rig;
    // A zero diameter is treated as not entered, which is what makes the start fail below.
    rig.p->Auto.AutoNoriwaku.sngAncNukikei = 0;
    rig.p->gAncInf.intTendonNum = 1;
    rig.p->gAncInf.usrTENDON[0].intMeCode = 16; // SSL-P300
    rig.p->Auto.AutoSSLDoshitu = 0;
    // Copied after the setup above and before the form opens, so it is the exact state a cancel
    // has to preserve.
    const autodesign::AutoCalcConditions before = rig.p->Auto;
    auto f = rig.open();
    f->show();
    find<QComboBox>(f.get(), "CmbSSLDoshitu")->setCurrentIndex(2);
    click(f.get(), "CmdCalc");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("アンカー箱抜径が入力されていません。"));
    EXPECT_EQ(f->tabs()->currentIndex(), autodesign::TabFrames);
    // focusWidget returns the child that last received setFocus, so this works offscreen without
    // the window being active.
    EXPECT_EQ(f->focusWidget(), f->box(QStringLiteral("imNumD1_0")));

    f->tabs()->setCurrentIndex(autodesign::TabPlacement);
    testsupport::enter(f.get(), "imNPr", "250.0");
    testsupport::enter(f.get(), "imNumber2_0", "1");
    click(f.get(), "CmdCancel");
    EXPECT_FALSE(f->CalcStarted());
    // The expected result is the earlier copy with the soil replaced by 2. Comparing the whole
    // struct also catches any other field that leaks through, such as the stage count typed above.
    autodesign::AutoCalcConditions expected = before;
    expected.AutoSSLDoshitu = 2;
    EXPECT_EQ(rig.p->Auto, expected);
    EXPECT_EQ(rig.p->gAncInf.sngGRest[1], 100.0f);
}

// Edits to the section sheet and the movie path live in the form until the start succeeds, then
// land in the frame list entry of the current kind and in the conditions.
TEST(AutoCalForm, SectionListRoundTripAndMoviePath)
{
    app::InitResources();
    msg::ScriptedResponder responder;
    AutoCalRig rig(1); // sprayed frame: item 2 of the frame list
    auto f = rig.open();
    auto* list = find<ui::UCtrlDanmenList>(f.get(), "UCtrlDanmenTable");
    EXPECT_EQ(list->sheet().text(ui::UCtrlDanmenList::ColTekkinMin, 1), QStringLiteral("D10"));
    f->tabs()->setCurrentIndex(autodesign::TabSections);
    f->show();
    // Asserted rather than expected, because the section values checked after the start depend on
    // both cells having taken the text.
    ASSERT_TRUE(testsupport::typeCell(list, "SprdDanmen", ui::UCtrlDanmenList::ColH, 1, "450"));
    ASSERT_TRUE(testsupport::typeCell(list, "SprdDanmen", ui::UCtrlDanmenList::ColTekkinMax, 1, "D16"));

    f->tabs()->setCurrentIndex(autodesign::TabOthers);
    click(f.get(), "ChkAutoImage");
    rig.movieAnswer = QStringLiteral("/tmp/run.avi");
    click(f.get(), "Command5");
    // The log holds the caption and the filter of the one dialog opened so far; it is compared
    // before the second click adds to it.
    EXPECT_EQ(rig.dialogs, (QStringList{QStringLiteral("地形動画ファイルの保存"), QStringLiteral("AVIファイル (*.avi)|*.avi|")}));
    // An empty answer stands for a dialog closed without choosing a file.
    rig.movieAnswer.clear();
    click(f.get(), "Command5"); // cancelled: the path stays

    click(f.get(), "CmdCalc");
    ASSERT_TRUE(f->CalcStarted()) << (responder.messages().isEmpty() ? "" : responder.messages()[0].text.toStdString());
    const auto section = rig.p->gGenbaFrameList->item(2)->DanmenList->item(1);
    EXPECT_EQ(section->h, 450);
    // The bar size typed as D16 is stored as its index in the range, here 3, not as text.
    EXPECT_EQ(section->TekkinRange->IndexMax, 3);
    // The first frame entry keeps its height of 300, which shows that the edit went to the current
    // kind's entry alone.
    EXPECT_EQ(rig.p->gGenbaFrameList->item(1)->DanmenList->item(1)->h, 300);
    EXPECT_EQ(rig.p->Auto.AutoImageFile, QStringLiteral("/tmp/run.avi"));
    EXPECT_TRUE(rig.p->Auto.AutoSaveImage);
}

// The buttons reach the reaction tables through two callbacks in the host. These tests supply
// their own callbacks and build the form directly, since rig.open() takes no host.
TEST(AutoCalForm, BoxOutAndProductListButtonsOpenTheReactionTables)
{
    app::InitResources();
    int16_t listed = -1;
    bool taken = true;
    // Starts from the rig's normal host and fills in the two table callbacks. They capture listed
    // and taken by reference, so changing taken later also affects a form that is already open.
    const auto withTables = [&](AutoCalRig& rig) {
        AutoCalHost h = rig.host();
        h.AncHakonuki = [&taken](float& d1) {
            // The value is written even when the callback reports a cancel, so the later check
            // proves that the form goes by the return value and not by a changed d1.
            d1 = 89;
            return taken;
        };
        h.NijiList = [&listed](int16_t typeHan) { listed = typeHan; };
        return h;
    };
    AutoCalRig products(6); // PUC pressure plate
    Auto_Cal p(*products.p, withTables(products));
    p.tabs()->setCurrentIndex(autodesign::TabProducts);
    testsupport::click(&p, "CmdNijiList");
    // The callback receives the same zero-based kind the rig was built with.
    EXPECT_EQ(listed, 6);

    AutoCalRig flat(2); // flat block: the box-out of its shape tab
    Auto_Cal f(*flat.p, withTables(flat));
    f.tabs()->setCurrentIndex(autodesign::TabHeiban);
    testsupport::click(&f, "CmdD1_1");
    EXPECT_EQ(f.box(QStringLiteral("imNumD1_1"))->value(), 89);
    // A cancelled table leaves the box as it was.
    taken = false;
    // Set to something other than 89 first, so that a wrongly accepted value would be noticed.
    f.box(QStringLiteral("imNumD1_1"))->setValue(60.0);
    testsupport::click(&f, "CmdD1_1");
    EXPECT_EQ(f.box(QStringLiteral("imNumD1_1"))->value(), 60);

    // Without the library's tables the buttons stay disabled.
    Auto_Cal bare(*flat.p, flat.host());
    bare.tabs()->setCurrentIndex(autodesign::TabHeiban);
    EXPECT_FALSE(testsupport::find<QPushButton>(&bare, "CmdD1_1")->isEnabled());
}

// Emptied layout conditions are named by the check, one at a time, and the
// run does not start.
TEST(AutoCalForm, EmptiedLayoutConditionsAreNamed)
{
    app::InitResources();
    struct Case {
        std::vector<const char*> emptied;
        const char* message;
    };
    // Emptying one bound is enough for the stages (lower) and the inclination (upper). The last
    // case empties all nine boxes and still expects just the spacing message, which fixes the
    // order of the checks. The trailing space in the first message is part of the exact
    // comparison.
    const Case cases[] = {
        {{"imNPr"}, "必要抑止力が未入力です。 "},
        {{"imNumber1_0", "imNumber1_1", "imNumber1_2"}, "水平間隔が入力されていません。"},
        {{"imNumber2_0"}, "施工段数が入力されていません。"},
        {{"imNumber3_1"}, "アンカー傾角が入力されていません。"},
        {{"imNumber1_0", "imNumber1_1", "imNumber1_2", "imNumber2_0", "imNumber2_1", "imNumber2_2", "imNumber3_0",
          "imNumber3_1", "imNumber3_2"},
         "水平間隔が入力されていません。"},
    };
    for (const Case& c : cases) {
        // A new responder and form for each case keep the message count at one and stop emptied
        // boxes from carrying over.
        msg::ScriptedResponder responder;
        AutoCalRig rig;
        auto f = rig.open();
        f->show();
        for (const char* name : c.emptied) {
            // Into the box, all of its text deleted with the keyboard, out again.
            ui::NumberBox* b = f->box(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            // Focus events are sent straight to the box, so the edit does not depend on the
            // offscreen window getting real focus.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(b, &in);
            testsupport::pressKey(f.get(), QLatin1String(name), Qt::Key_A, Qt::ControlModifier);
            testsupport::pressKey(f.get(), QLatin1String(name), Qt::Key_Backspace);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(b, &out);
            // Checked after the focus has left, as the box must not put an old value back when it
            // is left empty.
            ASSERT_TRUE(b->text().isEmpty()) << name;
        }
        click(f.get(), "CmdCalc");
        ASSERT_EQ(responder.messages().size(), 1) << c.message;
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
        EXPECT_FALSE(f->CalcStarted());
    }
}

// 計算開始 prices every pattern with the project's unit-price and labour-rate
// files: one its editor refuses is named with the reason before anything
// runs, and the conditions are not written back.
TEST(AutoCalForm, TheStartRefusesACostFileItsEditorRefuses)
{
    app::InitResources();
    msg::ScriptedResponder responder;
    AutoCalRig rig;
    const QString folder = rig.costTree.path(QStringLiteral("DorEred/"));
    auto bytesOf = [&](const char* name) {
        QFile f(folder + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // ASSERT_TRUE may be used here because the lambda returns nothing; bytesOf returns a value and
    // has to use EXPECT_TRUE.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray prices = bytesOf("Tanka.t131");
    const QByteArray rates = bytesOf("Bugakari.b130");
    qost::PriceInfoRecord rec;
    // Zero means the file was read. The test stops otherwise, because the record is altered and
    // written out again below.
    ASSERT_EQ(qost::basF_PRICE::ReadPriceBytes(prices, QString::fromLatin1(qost::basF_PRICE::kHeader), rec), 0);
    const int16_t labour = qost::basF_PRICE::FindPriceIndex(rec, 28, 0, 0);
    ASSERT_GT(labour, 0);
    // A single negative labour price is put into an otherwise unchanged record, and the library's
    // own writer saves it. The file is therefore well formed and is refused for this value.
    rec.Price[std::size_t(labour)].Price[1] = -3900; // 世話役
    write("Wage.t131", qost::basF_PRICE::WritePriceBytes(QString::fromLatin1(qost::basF_PRICE::kHeader), rec));
    // Cutting the rate file in half gives a file that exists in the folder but cannot be read to
    // its end.
    write("Half.b130", rates.left(rates.size() / 2));

    struct Case {
        const char* price;
        const char* rate;
        const char* named; // the start of the message: the file and its kind
    };
    // Each case has one bad file beside a good one: a refused price, a truncated rate file and a
    // name that was never written. The first two texts end with a colon because the reader's
    // reason comes after it; the third is a complete sentence.
    const Case cases[] = {
        {"Wage.t131", "Bugakari.b130", "Wage.t131 無効なファイル\r単価ファイル「Wage.t131」："},
        {"Tanka.t131", "Half.b130", "Half.b130 無効なファイル\r歩掛ファイル「Half.b130」："},
        {"Tanka.t131", "Gone.b130", "Gone.b130 無効なファイル\r「Gone.b130」がファイルリストにありません。"},
    };
    for (const Case& k : cases) {
        responder.clear();
        rig.p->gCondChoice.strFileNameT = QString::fromUtf8(k.price);
        rig.p->gCondChoice.strFileNameB = QString::fromUtf8(k.rate);
        // Taken before the form opens. The spacing typed below differs from it, so an early
        // write-back would break the comparison.
        const autodesign::AutoCalcConditions before = rig.p->Auto;
        auto f = rig.open();
        testsupport::enter(f.get(), "imNumber1_1", "5.00");
        click(f.get(), "CmdCalc");
        ASSERT_EQ(responder.messages().size(), 1) << k.price << " " << k.rate;
        const QString text = responder.messages()[0].text;
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(k.named))) << text.toStdString();
        if (QString::fromUtf8(k.named).endsWith(QStringLiteral("：")))
            EXPECT_GT(text.size(), QString::fromUtf8(k.named).size()) << "the reader's reason follows";
        EXPECT_FALSE(f->CalcStarted());
        EXPECT_FALSE(rig.p->AutoResults.AutoRunStarted);
        EXPECT_TRUE(rig.p->Auto == before) << "nothing written back";
        EXPECT_EQ(rig.prShown, 0);
    }
    // The delivered files start the run.
    responder.clear();
    rig.p->gCondChoice.strFileNameT = QStringLiteral("Tanka.t131");
    rig.p->gCondChoice.strFileNameB = QStringLiteral("Bugakari.b130");
    auto f = rig.open();
    click(f.get(), "CmdCalc");
    EXPECT_TRUE(f->CalcStarted()) << (responder.messages().isEmpty() ? "" : responder.messages()[0].text.toStdString());
}
