// The steel windows as a user works them, offscreen: the waler dialog's load
// model and result flag, ticking waler and bracket sections, the live weld
// line of the bracket conditions, the pedestal window's b from a, its
// captions per plate method, its report gate and its cancel, the automatic
// dimensioning and the report-choice dialogs. The delivered tables serve.

#include "../han_fixture.h"

#include "reaction/entry/reportbackend.h"
#include "reaction/forms/frmbr1.h"
#include "reaction/forms/frmbr2.h"
#include "reaction/forms/frmbr3.h"
#include "reaction/forms/frmbr4.h"
#include "reaction/forms/frmcalc5.h"
#include "reaction/forms/frmcalcdaiza.h"
#include "reaction/forms/frmkhres1.h"
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/walercheck.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "testsupport/drivers.h"
#include "testsupport/explanationlook.h"
#include "ui/numberbox.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QKeyEvent>

namespace kovo {

namespace {

// Stored in a numeric field whose box is empty. It is a value of its own and not zero, so the
// tests can tell an emptied input from an entered 0.
constexpr float kSteelUnset = vb::UnsetSingle;

// Returns before touching the window unless TV_SCREENSHOT_DIR is set. When it is set, the window
// is shown and resized to fit, and it stays shown for the rest of the test, so later checks must
// not depend on its being hidden.
void steelShot(QWidget& w, const char* name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w.show();
    w.adjustSize();
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// The windows read and write one module-wide state, so the constructor reloads both library
// records before every test. A test that needs other inputs must change st() before it builds the
// window, because the windows load their working records from there.
class SteelForms : public ::testing::Test {
protected:
    SteelForms()
    {
        typHanInf& r = st().HanInf;
        // The whole record is overwritten here, so the waler settings have to come afterwards. As
        // r refers to the module record, setSteelWaler edits what the windows will load and leaves
        // lib.rec as it was.
        r = lib.rec;
        hantest::setSteelWaler(r);
        st().Han2Inf = lib.rec2;
    }
    mSubHanryoku::ModuleState& st() { return mSubHanryoku::state(); }
    // The waler checked and its first shown section ticked.
    void tickFirstSection()
    {
        // The allowables are set before the check runs. A result of zero rows stops this helper at
        // the assertion, before element 0 of an empty list is read.
        steel::SetWalerAllowables();
        ASSERT_GT(steel::RunWalerCheck(true), 0);
        st().Steel.KHResSel = st().Steel.KHResRows[0];
    }
    // Plate or angle brackets that pass the input check.
    void bracketInputs(bool plate)
    {
        hantest::setBracketInputs(st().HanInf, plate);
    }

    // Members are constructed before the constructor body runs, so rec and rec2 are ready to be
    // copied there.
    hantest::Library lib;
    // Collects the messages for the whole test. Indexes and sizes of messages() therefore count
    // from the start of the test unless clear() is called in between.
    msg::ScriptedResponder responder;
};

// Stands in for the report output and notes what it was asked for. The scope and mode are taken
// from the module state during the call, because the mode is back at 0 by the time the test can
// look.
class SteelRecordingBackend : public ReportBackend {
public:
    void PrintOut(QObject*, int16_t index, int16_t reportKind) override
    {
        calls.push_back({index, reportKind, mSubHanryoku::state().HaraReportPart, mSubHanryoku::state().HaraReportMode});
    }
    void WordOut(int16_t) override {}
    bool WordOutCancelled() const override { return false; }
    void ClearWordOutCancelled() override {}
    void SetWordOutErr(int16_t) override {}
    // PrintOut fills this by position, so the order index, kind, part, mode must match its braces.
    struct Call {
        int16_t index, kind, part, mode;
    };
    std::vector<Call> calls;
};

} // namespace

// Works one dialog through both load models, an empty input and the two buttons. The steps build
// on each other: the message count stays at 1 after "OK" because the one message came from "計算".
TEST_F(SteelForms, WalerLoadModelSwitchAndResultFlag)
{
    frmCalc5 dlg;
    auto* lr = testsupport::find<ui::NumberBox>(&dlg, "imnKH_lr");
    EXPECT_FALSE(lr->isReadOnly());
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, "lblKH_lr")->text(), QStringLiteral("右張出し長"));
    steelShot(dlg, "frmCalc5");

    // Under this load model the right-hand length is a result and no longer an input. Its box
    // turns read-only and both captions change from overhang to spacing.
    ASSERT_TRUE(testsupport::click(&dlg, "optKH4_1"));
    EXPECT_EQ(dlg.record().KH_Sayou, 1);
    EXPECT_TRUE(lr->isReadOnly());
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, "lblKH_lr")->text(), QStringLiteral("右間隔長"));
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, "lblKH_ll")->text(), QStringLiteral("左間隔長"));
    EXPECT_FALSE(testsupport::find<ui::NumberBox>(&dlg, "imnKH_ln")->isEnabled());
    EXPECT_FLOAT_EQ(dlg.record2().KH_S_lr, 2.0f);
    ASSERT_TRUE(testsupport::enter(&dlg, "imnKH_ll", QStringLiteral("3")));
    // With 3 entered on the left nothing of the span is left over, so the right spacing stops at 0
    // and does not go negative.
    EXPECT_EQ(dlg.record2().KH_S_lr, 0.0f) << "a left spacing longer than the span";
    // value() is empty for an empty box. Falling back to -1 makes an empty box fail here, where a
    // fallback of 0 would hide it.
    EXPECT_EQ(lr->value().value_or(-1), 0.0);
    // The two load models keep their right-hand lengths in separate fields, KH_S_lr in the second
    // record and KH_lr in the first. That is why switching back below can show 0.5 again.
    EXPECT_EQ(dlg.record().KH_lr, 0.5f) << "the right overhang is kept under concentrated load";

    ASSERT_TRUE(testsupport::click(&dlg, "optKH4_0"));
    EXPECT_EQ(lr->value().value_or(-1), 0.5);

    // d3 empties on Delete like every other box.
    testsupport::pressKey(&dlg, "imnKH_d3", Qt::Key_Delete);
    EXPECT_EQ(dlg.record().KH_d3, kSteelUnset);

    // "計算" checks first and leaves the flag down.
    ASSERT_TRUE(testsupport::click(&dlg, "cmdButton_0"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("d3が入力されていません。"));
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
    EXPECT_FALSE(dlg.result());

    // "OK" checks nothing and hands the record over.
    ASSERT_TRUE(testsupport::click(&dlg, "cmdButton_1"));
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(dlg.result());
    // The dialog edits its own copy, and "OK" carries even the unset d3 into the module record,
    // since it checks nothing.
    EXPECT_EQ(st().HanInf.KH_d3, kSteelUnset);
}

TEST_F(SteelForms, WalerCalculationWarnsOfASingleMemberAndOpensTheResults)
{
    // Has to be set before the dialog is built, which takes its working record from the module
    // state.
    st().HanInf.KH_Honsuu = 1;
    frmCalc5 dlg;
    int rows = 0;
    // Must exist before the click: the result window is modal, so the click does not return until
    // this handler has closed it. The row count is read inside for the same reason, while the
    // window is still open.
    testsupport::ModalAnswer answer([&rows](QWidget* w) {
        auto* res = qobject_cast<frmKHRes1*>(w);
        ASSERT_TRUE(res);
        rows = res->sheet().rowCount();
        res->reject();
    });
    ASSERT_TRUE(testsupport::click(&dlg, "cmdButton_0"));
    EXPECT_TRUE(answer.answered());
    EXPECT_GT(rows, 0);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("この設定データは腹起こし材本数が1本")));
    // The calculation resets the member count from 1 to 0 in the dialog's record along with the
    // warning.
    EXPECT_EQ(dlg.record().KH_Honsuu, 0);
    EXPECT_TRUE(dlg.result());
    dlg.reject();
    EXPECT_TRUE(dlg.result()) << "計算 then キャンセル still returns True";
}

// Each required box of the waler dialog emptied in turn: "計算" names it,
// opens no result window and writes nothing into the library's records.
TEST_F(SteelForms, WalerCalculationRefusesEachEmptyInput)
{
    const struct {
        const char* box;
        const char* message;
    } cases[] = {
        {"imnTd", "設計アンカー力が入力されていません。"},
        {"imnKH2_5", "腐食しろが入力されていません。"},
        {"imnKH_ln", "スパン数は1以上を入力してください"},
        {"imnKH_L", "スパン長を入力してください"},
        {"imnKH_ll", "左張出し長が入力されていません。"},
        {"imnKH_lr", "右張出し長が入力されていません。"},
        {"imnKH_lB", "ブラケット間隔が入力されていません。"},
        {"imnKH_alpha", "アンカー傾角が入力されていません。"},
        {"imnKH_d3", "d3が入力されていません。"},
    };
    // A copy by value, used both to restore the module record for each round and to compare
    // against afterwards.
    const typHanInf library = st().HanInf;
    // The table holds for this load model. With KH_Sayou at 1 the right-hand box would be
    // read-only and carry the spacing caption, so its overhang message would not apply.
    ASSERT_EQ(library.KH_Sayou, 0);
    ASSERT_EQ(library.KH_nmCalcType, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        st().HanInf = library;
        frmCalc5 dlg;
        dlg.show();
        ASSERT_TRUE(testsupport::clearBox(&dlg, QString::fromLatin1(c.box)));
        bool opened = false;
        {
            // No window should open here. If one does, the handler notes it and closes it, so the
            // test fails at the check below and does not hang in a modal loop.
            testsupport::ModalAnswer answer([&opened](QWidget* w) {
                opened = true;
                w->close();
            });
            ASSERT_TRUE(testsupport::click(&dlg, "cmdButton_0"));
        }
        EXPECT_FALSE(opened);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
        EXPECT_FALSE(dlg.result());
        // Compares with the untouched copy. In the d3 round, for example, an edit leaking out of
        // the refused calculation would show up as the unset value in KH_d3.
        EXPECT_FLOAT_EQ(st().HanInf.KH_Td, library.KH_Td);
        EXPECT_FLOAT_EQ(st().HanInf.KH_l, library.KH_l);
        EXPECT_FLOAT_EQ(st().HanInf.KH_d3, library.KH_d3);
        // Without this the second round would find two messages and the size check of 1 would
        // fail.
        responder.clear();
        dlg.reject();
    }
}

// Sheet rows count from 1 below the heading row, while KHResRows counts from 0, so ticking row 1
// selects KHResRows[0] and row 2 selects KHResRows[1]. Cells are addressed column first.
TEST_F(SteelForms, WalerResultTicksOneRowAtATime)
{
    frmKHRes1 w;
    grid::SheetModel& s = w.sheet();
    ASSERT_GT(s.rowCount(), 1);
    auto* bracket = testsupport::find<QPushButton>(&w, "cmdKHRES1_24");
    EXPECT_FALSE(bracket->isEnabled());
    EXPECT_EQ(testsupport::find<QLabel>(&w, "lblKH7_21_3")->text(), QStringLiteral("-  "));
    EXPECT_FALSE(testsupport::find<QPushButton>(&w, "cmdKHRES1_25_0")->isEnabled()) << "no back-end installed";

    ASSERT_TRUE(testsupport::clickCell(&w, "grdKHRes1", 1, 1));
    EXPECT_TRUE(bracket->isEnabled());
    EXPECT_EQ(st().Steel.KHResSel, st().Steel.KHResRows[0]);
    EXPECT_NE(testsupport::find<QLabel>(&w, "lblKH7_21_3")->text(), QStringLiteral("-  "));
    ASSERT_TRUE(testsupport::clickCell(&w, "grdKHRes1", 1, 2));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("0")) << "ticking a second row unticks the first";
    EXPECT_EQ(st().Steel.KHResSel, st().Steel.KHResRows[1]);
    steelShot(w, "frmKHRes1");
    // A second click on the ticked row takes the tick away, which leaves no section chosen and
    // disables the bracket button again.
    ASSERT_TRUE(testsupport::clickCell(&w, "grdKHRes1", 1, 2));
    EXPECT_FALSE(bracket->isEnabled());
    EXPECT_EQ(testsupport::find<QLabel>(&w, "lblKH7_21_3")->text(), QStringLiteral("-  "));

    // Without the OUT sections the list gets shorter and the tick is gone.
    ASSERT_TRUE(testsupport::clickCell(&w, "grdKHRes1", 1, 1));
    const int all = s.rowCount();
    ASSERT_TRUE(testsupport::click(&w, "chkKHOut"));
    // Equal counts are accepted as well, for the case that no listed section drops out.
    EXPECT_LE(s.rowCount(), all);
    EXPECT_FALSE(bracket->isEnabled());
}

TEST_F(SteelForms, BracketConditionsLiveWeldLineAndSameLength)
{
    tickFirstSection();
    bracketInputs(true);
    // Set before the window is built. It appears as the upper limit 9.0 in the leg-length hint
    // checked below.
    st().HanInf.BR_KuiAtu = 9;
    frmBR1 w;
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" （等分布荷重）")));
    // isVisibleTo tells whether the frame would show if the window did. Plain isVisible would be
    // false for every child of a window that has not been shown, and the check would prove
    // nothing.
    EXPECT_FALSE(testsupport::find<QWidget>(&w, "FrameSyutyu")->isVisibleTo(&w));
    EXPECT_EQ(testsupport::find<QLabel>(&w, "LblKyakutyouSankou")->text(), QStringLiteral("(4.9 ≦ D ＜ 9.0)"));
    EXPECT_EQ(w.sheet().text(0, 3), QStringLiteral("鋼板の幅"));
    const QString line = testsupport::find<QLabel>(&w, "lblTanHantei")->text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("τ ＝ "))) << line.toStdString();
    EXPECT_TRUE(testsupport::find<QLabel>(&w, "LblYousetu_1")->text().startsWith(QStringLiteral("(mm) (L'≧")));
    EXPECT_FALSE(testsupport::find<QPushButton>(&w, "VmFlatBtnKaiken")->isVisibleTo(&w));
    int explanations = 0;
    EXPECT_EQ(testsupport::explanationButtonsOutOfLook(w, &explanations), QStringList());
    // The count backs up the check above: an empty list of strays would also result if no
    // explanation button had been found at all.
    EXPECT_EQ(explanations, 6);
    steelShot(w, "frmBR1");

    // The same-length box copies BC of the lower bracket and locks the weld.
    ASSERT_TRUE(testsupport::click(&w, "ChkSameBC"));
    auto* weld = testsupport::find<ui::NumberBox>(&w, "imNBR_Yousetu");
    EXPECT_TRUE(weld->isReadOnly());
    // The 150 comes from the lower bracket's BC cell, column 3 of row 6. Typing 160 there next
    // must move the locked weld length with it, in the record and in the box.
    EXPECT_EQ(w.record().BR_InputYousetsu, 150.0f);
    ASSERT_TRUE(testsupport::typeCell(&w, "SprdJyouken", 3, 6, QStringLiteral("160")));
    EXPECT_EQ(w.record().BR_InputYousetsu, 160.0f);
    EXPECT_EQ(weld->value().value_or(0), 160.0);

    // A count below one clears the judgement line.
    ASSERT_TRUE(testsupport::typeCell(&w, "SprdJyouken", 2, 8, QStringLiteral("0")));
    // This cell holds BR_NB1. At 0 the judgement and the L' limit vanish, and the button below
    // refuses with the message for that count.
    EXPECT_EQ(w.record().BR_NB1, 0);
    EXPECT_TRUE(testsupport::find<QLabel>(&w, "lblTanHantei")->text().isEmpty());
    EXPECT_EQ(testsupport::find<QLabel>(&w, "LblYousetu_1")->text(), QStringLiteral("(mm)"));
    ASSERT_TRUE(testsupport::click(&w, "cmdBR1_15"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("腹起こし自重を負担するブラケット枚数(アンカー1スパン分)が入力されていません。"));
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力条件エラー"));
}

TEST_F(SteelForms, BracketResultsPickOneSectionPerRow)
{
    tickFirstSection();
    bracketInputs(false);
    // Done before frmBR2 is built, so that its sections are checked with these bracket inputs.
    steel::PublishBracketInputs(st().HanInf);
    auto daiza = [](QWidget& w) { return testsupport::find<QPushButton>(&w, "cmdCalcDaiza")->isEnabled(); };
    {
        // Columns 8 and 12 each hold the ticks for one of the two brackets. The pedestal button
        // needs a tick in both, and a new tick in a column replaces the old one there.
        frmBR2 w;
        ASSERT_GT(w.sheet().rowCount(), 1);
        EXPECT_FALSE(daiza(w));
        ASSERT_TRUE(testsupport::clickCell(&w, "grdBRRes1", 8, 1));
        EXPECT_FALSE(daiza(w)) << "one bracket picked";
        ASSERT_TRUE(testsupport::clickCell(&w, "grdBRRes1", 12, 2));
        EXPECT_TRUE(daiza(w));
        steelShot(w, "frmBR2");
        ASSERT_TRUE(testsupport::clickCell(&w, "grdBRRes1", 8, 2));
        EXPECT_EQ(w.sheet().text(8, 1), QStringLiteral("0"));
        // The chosen row is kept as the sheet's own row number, counted from 1. Moving the tick
        // from row 1 to row 2 leaves the other bracket's pick alone, so the button stays enabled.
        EXPECT_EQ(st().Steel.Bracket.BRsel_Row[0], 2);
        EXPECT_TRUE(daiza(w));
        ASSERT_TRUE(testsupport::clickCell(&w, "grdBRRes1", 12, 2));
        EXPECT_FALSE(daiza(w));
    }
    // Set after the first window is gone and before the next is built. Both brackets are then
    // picked just as before, so the member count is what keeps the button disabled.
    st().HanInf.KH_Honsuu = 1;
    frmBR2 single;
    ASSERT_TRUE(testsupport::clickCell(&single, "grdBRRes1", 8, 1));
    ASSERT_TRUE(testsupport::clickCell(&single, "grdBRRes1", 12, 1));
    EXPECT_FALSE(daiza(single)) << "a single-member waler never gets the pedestal";
}

// Each section column of the bracket results shows one format: a whole
// number takes the decimals of the others ("12.0" beside "12.3"), for both
// tabs and with failing sections listed too.
TEST_F(SteelForms, BracketSectionColumnsHaveOneFormatEach)
{
    tickFirstSection();
    bracketInputs(false);
    steel::PublishBracketInputs(st().HanInf);
    frmBR2 w;
    auto* tabs = testsupport::find<QTabBar>(&w, "TabBR2");
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        const grid::SheetModel& s = w.sheet();
        ASSERT_GT(s.rowCount(), 1) << tab;
        for (int c = 1; c <= 7; ++c) {
            // Gathers the different numbers of decimals in one column. "12.3" has its point at
            // index 2 of 4 characters and gives 4 - 2 - 1 = 1, while "12" has none and gives 0.
            // Such a mix makes two entries and fails.
            QSet<qsizetype> decimals;
            for (int r = 1; r <= s.rowCount(); ++r) {
                const QString t = s.text(c, r).trimmed();
                const qsizetype dot = t.indexOf(QLatin1Char('.'));
                decimals.insert(dot < 0 ? 0 : t.size() - dot - 1);
            }
            EXPECT_EQ(decimals.size(), 1) << "tab " << tab << " column " << c;
        }
    }
}

TEST_F(SteelForms, PedestalBFromAMethodsCancelAndReportGate)
{
    tickFirstSection();
    bracketInputs(true);
    // Fixed section values make the pedestal numbers predictable. An a of 100 gives b = 150, which
    // agrees with 100 + 150 - 100, while 300 lies beyond the total of 250 and is refused.
    st().Steel.KHResSel.KHres_n = 100;
    st().Steel.KHResSel.KHres_m = 150;
    typHanInf& r = st().HanInf;
    // Both fields stay unset in the module record, so the report gate further down has two missing
    // items to name.
    r.KD_t1 = kSteelUnset;
    r.KD_a = kSteelUnset;
    r.KD_CalcType = 0;
    // Taken before the window opens, as the reference for what cancelling must restore.
    const typHanInf before = r;
    frmBR3 w;
    ASSERT_TRUE(testsupport::enter(&w, "imnBR3_24", QStringLiteral("100")));
    EXPECT_EQ(testsupport::find<ui::NumberBox>(&w, "imnBR3_25")->value().value_or(-1), 150.0);
    EXPECT_EQ(w.record().KD_b, 150.0f);
    ASSERT_TRUE(testsupport::enter(&w, "imnBR3_24", QStringLiteral("300")));
    // The refused entry empties b and also puts a back to unset, so no b remains that belongs to a
    // rejected a.
    EXPECT_FALSE(testsupport::find<ui::NumberBox>(&w, "imnBR3_25")->value());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("入力範囲を超えました。Lの範囲で入力して下さい。"));
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(w.record().KD_a, kSteelUnset);

    ASSERT_TRUE(testsupport::click(&w, "OptPCalcType_1"));
    EXPECT_EQ(testsupport::find<QLabel>(&w, "lblU")->text(), QStringLiteral("下部プレート辺長"));
    EXPECT_EQ(testsupport::find<QLabel>(&w, "lblT2")->text(), QStringLiteral("下部プレート厚さ"));
    EXPECT_TRUE(testsupport::find<QWidget>(&w, "FrameToubunpu")->isVisibleTo(&w));
    EXPECT_FALSE(testsupport::find<QWidget>(&w, "FrameKajyuModel")->isVisibleTo(&w));

    // With a back-end the report checks its input first.
    auto backend = std::make_shared<SteelRecordingBackend>();
    setReportBackend(backend);
    {
        // A second window, built once the back-end is installed. It loads the module record, where
        // t1 and a are still unset.
        frmBR3 gate;
        ASSERT_TRUE(testsupport::click(&gate, "cmdBR3_36_1"));
        // The first of the two messages is the range error from the entry of 300 above.
        ASSERT_EQ(responder.messages().size(), 2);
        // The message names what is missing, as the other windows do.
        const QString text = responder.messages()[1].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("未入力の項目があります。入力して下さい。\r\r"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("・t1 ： 台座部材の厚さ\r"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("・a  ： 作用点\r"))) << text.toStdString();
        EXPECT_TRUE(backend->calls.empty());
        gate.reject();
    }
    // The back-end is set globally and the fixture does not remove it, so the test has to.
    setReportBackend(nullptr);

    // "キャンセル" puts back the record the window opened with, also after a
    // report wrote the working record into the module record.
    w.reject();
    EXPECT_EQ(st().HanInf.KD_CalcType, before.KD_CalcType);
    EXPECT_EQ(st().HanInf.KD_a, before.KD_a);
}

TEST_F(SteelForms, PedestalReportRunsWithTheChosenScope)
{
    tickFirstSection();
    bracketInputs(true);
    st().Steel.KHResSel.KHres_n = 100;
    st().Steel.KHResSel.KHres_m = 150;
    steel::PublishBracketInputs(st().HanInf);
    typHanInf& r = st().HanInf;
    // These values fill the inputs so that the missing-item gate lets the report through.
    r.KD_t1 = 12;
    r.KD_a = 100;
    r.KD_h1 = r.KD_h2 = r.KD_h3 = 300;
    r.KD_CalcType = 2;
    r.KD_Dr = 80;
    r.KD_G = 150;
    r.KD_D = 40;
    r.KD_u = 200;
    r.KD_t2 = 40;
    auto backend = std::make_shared<SteelRecordingBackend>();
    setReportBackend(backend);
    frmBR3 w;
    responder.queue(msg::vbOK); // unmet conditions, if any: go on
    // Set up before the click, since the choice window is modal. The handler picks the second
    // option and presses the preview button.
    testsupport::ModalAnswer choose([](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmBR5"));
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("cmdBR5_43"))->text(), QStringLiteral("プレビュー"));
        testsupport::click(d, "optBR5_1");
        testsupport::click(d, "cmdBR5_43");
    });
    ASSERT_TRUE(testsupport::click(&w, "cmdBR3_36_1"));
    setReportBackend(nullptr);
    for (const auto& m : responder.messages())
        EXPECT_FALSE(m.text.startsWith(QStringLiteral("未入力の項目があります。"))) << m.text.toStdString();
    ASSERT_EQ(backend->calls.size(), 1u);
    EXPECT_EQ(backend->calls[0].index, 1);
    EXPECT_EQ(backend->calls[0].kind, 1);
    EXPECT_EQ(backend->calls[0].part, 4);
    // Mode 1 was in force while the back-end was being called. The module state is back at 0
    // afterwards, but the output index stays at 1.
    EXPECT_EQ(backend->calls[0].mode, 1);
    EXPECT_EQ(st().HaraReportMode, 0);
    EXPECT_EQ(st().HaraOutputIndex, 1);
    steelShot(w, "frmBR3");
}

// Covers the three ways out of the window: results handed back through the references, an empty
// input that disables OK, and results at or below zero that OK refuses with a message.
TEST_F(SteelForms, AutomaticDimensionsAssignOnlyPositiveResults)
{
    int16_t kind = 0, rounding = 0;
    float G1 = 100, G2 = 150, E1 = 50, E2 = 60, D = 40, n = 120, m = 80, alfa = 30, a = 0, h1 = 0, h2 = 0, h3 = 0;
    testsupport::ModalAnswer assign([](QWidget* d) {
        EXPECT_EQ(d->findChild<ui::NumberBox*>(QStringLiteral("imN_h1"))->value().value_or(0), 108.0);
        testsupport::click(d, "OptMarume_1");
        // The other rounding option turns 108 into 107.7. The expected value is widened from float
        // because 107.7f is not exactly the double 107.7.
        EXPECT_DOUBLE_EQ(d->findChild<ui::NumberBox*>(QStringLiteral("imN_h1"))->value().value_or(0), double(107.7f));
        EXPECT_EQ(d->findChild<ui::NumberBox*>(QStringLiteral("imN_a"))->value().value_or(0), 76.0);
        testsupport::click(d, "OKButton");
    });
    EXPECT_TRUE(frmCalcDaiza::ShowForm(kind, G1, G2, E1, E2, D, n, m, alfa, a, h1, h2, h3, rounding));
    EXPECT_EQ(a, 76.0f);
    EXPECT_FLOAT_EQ(h1, 107.7f);
    EXPECT_EQ(rounding, 1);

    // An emptied box leaves no result and nothing to assign.
    steel::DaizaDimsInput in{100, 150, 50, 60, 40, 120, 80, 30, 0};
    frmCalcDaiza dlg(0, in);
    testsupport::pressKey(&dlg, "imN_G1", Qt::Key_Delete);
    testsupport::find<ui::NumberBox>(&dlg, "imN_G1")->clearValue();
    EXPECT_FALSE(testsupport::find<QPushButton>(&dlg, "OKButton")->isEnabled());
    EXPECT_FALSE(testsupport::find<ui::NumberBox>(&dlg, "imN_h1")->value());

    // Results at or below zero are refused with the message.
    frmCalcDaiza neg(0, steel::DaizaDimsInput{100, 150, 50, 60, 40, -200, 80, 30, 0});
    ASSERT_TRUE(testsupport::click(&neg, "OKButton"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("マイナスの値は代入できません。入力し直してください。"));
    EXPECT_FALSE(neg.ok());
}

TEST_F(SteelForms, ReportChoiceCaptions)
{
    struct Case {
        int16_t outputIndex, kind;
        const char* button;
        const char* caption;
    };
    const Case cases[] = {{0, 0, "印刷", "報告書の出力"}, {1, 1, "プレビュー", "報告書の出力"},
                          {2, 2, "作成", "報告書(Microsoft Word)の出力"}};
    for (const Case& c : cases) {
        // Set before the windows are built, as the captions are compared right after construction.
        // The output index and the kind move together in all three cases.
        st().HaraOutputIndex = c.outputIndex;
        frmBR4 b4(c.kind);
        EXPECT_EQ(b4.findChild<QPushButton*>(QStringLiteral("cmdBR4_40"))->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(b4.windowTitle(), QString::fromUtf8(c.caption));
        frmBR5 b5(c.kind);
        EXPECT_EQ(b5.findChild<QPushButton*>(QStringLiteral("cmdBR5_43"))->text(), QString::fromUtf8(c.button));
    }
    int16_t kind = 1;
    testsupport::ModalAnswer go([](QWidget* d) { testsupport::click(d, "cmdBR4_40"); });
    EXPECT_TRUE(frmBR4::ShowForm(kind));
    // The argument is passed by reference and overwritten: 1 goes in, and confirming without
    // choosing an option brings back 0.
    EXPECT_EQ(kind, 0);
    kind = 1;
    // Closing through reject() must make ShowForm return false, which tells the caller not to go
    // on with the report.
    testsupport::ModalAnswer close([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_FALSE(frmBR5::ShowForm(kind));
}

} // namespace kovo
