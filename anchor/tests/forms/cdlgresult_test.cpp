// The result form driven through its controls, offscreen, on the delivered
// catalogue: the rows of a calculation, marking, free lengths, "最適", "→",
// the sort dialog, the hand-over dialog and the ways the form is left.

#include "anchor/calc/calcstate.h"
#include "anchor/calc/detailrules.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/resultwindow.h"
#include "anchor/forms/cdlgoppcal.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/forms/cdlgsort.h"
#include "anchor/result/handover.h"
#include "anchor/result/resultchoice.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/calc_support.h"
#include "anchor/tests/forms/cdlgresult_support.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/textfits.h"
#include "ui/sheetview.h"

#include "testsupport/qstringprint.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::calctest;
using namespace lumo::test;

namespace {

// Adds nothing to its base class and only names the test suite. The data, the recording accessor
// and the message responder the cases share all come from the base, so a case that changes the
// entry or the criteria does so before it creates the form.
class ResultForm : public lumo::test::ResultFormFixture {};

} // namespace

TEST_F(ResultForm, ExecCalcShowsTheRowsOfTheCalculation)
{
    // Must come before ExecCalc: without an installed window the call opens nothing and counts as
    // closed at once, as the next case shows.
    installResultWindow();
    // An ASSERT inside the lambda leaves only the lambda, and a lambda that never runs reports
    // nothing. The flag lets the test body tell that the form really came up.
    bool seen = false;
    // Set up before ExecCalc, because that call does not return while the form is open. The lambda
    // works on the form in the meantime and has to close it.
    testsupport::ModalAnswer answer([&](QWidget* w) {
        auto* dlg = qobject_cast<cdlgResult*>(w);
        ASSERT_NE(dlg, nullptr);
        seen = true;
        const grid::SheetModel& s = sheet(*dlg);
        const ResultTable& t = dlg->table();
        // Three inclinations times two tendons, in calculation order.
        ASSERT_EQ(s.rowCount(), 6);
        // Sheet rows count from 1, with the headings in row 0, while the records count from 0,
        // hence the r - 1 throughout.
        for (int r = 1; r <= 6; ++r) {
            const typCALINF& rec = state().calc.usrCalInf[static_cast<std::size_t>(r - 1)];
            // Both tendons of one inclination stand together: rows 1 and 2 give 0, rows 3 and 4
            // give 1, rows 5 and 6 give 2.
            EXPECT_EQ(rec.intIncNo, (r - 1) / 2);
            for (int c = 2; c <= ResultTable::kColumns; ++c)
                EXPECT_EQ(s.text(c, r), t.cell(c, r).text) << c << "," << r;
            EXPECT_EQ(s.text(ResultTable::ColTendon, r), state().results.usrKekka[static_cast<std::size_t>(r - 1)].Tendon);
            EXPECT_TRUE(s.text(ResultTable::ColMark, r).isEmpty());
        }
        EXPECT_EQ(s.text(ResultTable::ColIncl, 1), QStringLiteral("20.0"));
        EXPECT_EQ(s.text(ResultTable::ColIncl, 6), QStringLiteral("30.0"));
        EXPECT_EQ(s.text(ResultTable::ColTd, 0), QStringLiteral("設計ｱﾝｶｰ力\nTd(kN/本)"));
        EXPECT_EQ(testsupport::find<QLabel>(dlg, QStringLiteral("lblValue(0)"))->text(), QStringLiteral(" 150.0 "));
        EXPECT_FALSE(enabled(*dlg, "cmdCal"));
        EXPECT_FALSE(enabled(*dlg, "cmdReport")); // no row marked yet
        EXPECT_TRUE(enabled(*dlg, "cmdList"));
        EXPECT_FALSE(enabled(*dlg, "CmdHoukokuWD")); // follows the report buttons
        EXPECT_TRUE(enabled(*dlg, "cmdListOutWord"));
        // Closing the form is what lets ExecCalc return, so this has to be the last step of the
        // lambda.
        testsupport::click(dlg, QStringLiteral("cmdEnd"));
    });
    clsAnchor anchor;
    typANCINF rec = state().entry.pusrAnc;
    int16_t selNum = 0;
    int16_t selType = 0;
    CDataCheck check;
    typ_Anc quantities;
    // The two numbers differ on purpose. The caller's 77 has to be replaced by the 135 held in the
    // entry state, which proves that ExecCalc hands the quantities back through its last argument.
    quantities.Int_DigFAI = 77;
    state().entry.usrSuuryou.Int_DigFAI = 135;
    anchor.ExecCalc(rec, selNum, selType, check, nullptr, quantities);
    EXPECT_TRUE(seen);
    EXPECT_EQ(anchor.ResultCount(), 6);
    // "閉じる" leaves the same close action, 2, as a call for which no window was installed.
    EXPECT_EQ(anchor.Closed1(), 2);
    EXPECT_EQ(quantities.Int_DigFAI, 135);
    // "閉じる" told the main program once and forgot its object.
    EXPECT_EQ(accessor->sakkou, 1);
    EXPECT_EQ(accessor->freeLength, 1);
    EXPECT_FALSE(DataKeeperForAncDll().getMainDataAccessor());
}

TEST_F(ResultForm, WithoutTheWindowExecCalcCountsAsClosed)
{
    clsAnchor anchor;
    // Starts from a value other than 2, so that the 2 read below can only have been set by
    // ExecCalc.
    anchor.setClosed1(0);
    typANCINF rec = state().entry.pusrAnc;
    int16_t selNum = 0;
    int16_t selType = 0;
    CDataCheck check;
    typ_Anc quantities;
    anchor.ExecCalc(rec, selNum, selType, check, nullptr, quantities);
    EXPECT_EQ(anchor.Closed1(), 2);

    // The 3D-stability entry calculates without a window and fixes the free length.
    anchor.STB3DReportOut(rec, selNum, selType, check, 1, 0, 0, 12.5f);
    // The inclinations and tendons are unchanged, so this entry also yields three times two
    // results. 12.5 has an exact float value, which allows the plain comparison below.
    EXPECT_EQ(anchor.ResultCount(), 6);
    EXPECT_EQ(state().calc.usrCalInf[0].sngFreeLen, 12.5f);
    EXPECT_TRUE(responder.messages().isEmpty());
}

// A tendon entry of an older file may name a standard that the delivered
// tendon master does not hold. Its rows still read "該当規格なし" with an
// empty kind, and the window says once, as it opens, which entry it is and
// why; the optimum button does not say it again.
TEST_F(ResultForm, AnEntryNamingAStandardTheCatalogueLacksIsNamedOnce)
{
    // A reference into the entry state, not a copy: the changes have to be in place before the
    // form is created, because its rows come from this entry.
    typANCINF& a = state().entry.pusrAnc;
    // The number counts from 0, so 4 is the fifth standard and the message below speaks of 規格5.
    a.usrTENDON[0].intStaNo = 4; // SFL has one standard only
    a.usrTENDON[0].strStaName = QStringLiteral("旧規格");
    cdlgResult dlg;
    dlg.show();
    const grid::SheetModel& s = sheet(dlg);
    ASSERT_EQ(s.rowCount(), 6);
    EXPECT_TRUE(s.text(ResultTable::ColTitle, 1).isEmpty());
    EXPECT_EQ(s.text(ResultTable::ColTendon, 1), QStringLiteral("該当規格なし"));
    // Row 2 is the second tendon at the same inclination. It keeps its own standard, so one bad
    // entry does not spoil its neighbour.
    EXPECT_NE(s.text(ResultTable::ColTendon, 2), QStringLiteral("該当規格なし"));

    ASSERT_EQ(responder.messages().size(), 1);
    const QString text = responder.messages()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("選択されているテンドンで、以下の規格はアンカーの規格データにありません。")));
    EXPECT_TRUE(text.contains(QStringLiteral("「該当規格なし」")));
    // The entry says which standard the file names, what it became and
    // which standards the method has to choose from.
    EXPECT_TRUE(text.endsWith(QStringLiteral("　・1番目のテンドン：SFLアンカー　規格5（旧規格） → 該当規格なし\n"
                                             "　　　ファイルに保存されているのは、この工法の5番目の規格です。\n"
                                             "　　　規格データにあるこの工法の規格は規格1のみです。")))
        << text.toStdString();
    // Only the entry that found no standard is listed; the second tendon must not turn up in the
    // text.
    EXPECT_FALSE(text.contains(QStringLiteral("2番目")));

    // "最適" calculates the rows again. The count stays at 1 because the message belongs to the
    // opening of the window, while the row goes on reading "該当規格なし".
    testsupport::click(&dlg, QStringLiteral("cmdSpin(2)"));
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(s.text(ResultTable::ColTendon, 1), QStringLiteral("該当規格なし"));
}

TEST_F(ResultForm, MarkingFreeLengthAndTheOptimum)
{
    // Sets the lower limit for typed free lengths, so that the 3.5 typed further down lies above
    // it.
    state().criteria.pusrM3.sngLow = 1.5f;
    cdlgResult dlg;
    dlg.show();
    const grid::SheetModel& s = sheet(dlg);

    // A second mark takes the first one's place; clearing it disables the buttons.
    ASSERT_TRUE(mark(dlg, 2));
    EXPECT_EQ(s.text(ResultTable::ColMark, 2), QStringLiteral("1"));
    EXPECT_TRUE(enabled(dlg, "cmdCal"));
    EXPECT_TRUE(enabled(dlg, "cmdMoney"));
    EXPECT_TRUE(enabled(dlg, "CmdAncSuuryouList"));
    // A marked row alone does not enable this button; the follow-up case below sets IsIjikanri
    // before it uses it.
    EXPECT_FALSE(enabled(dlg, "CmdIjikanri"));
    EXPECT_TRUE(enabled(dlg, "cmdReport"));
    ASSERT_TRUE(mark(dlg, 3));
    EXPECT_TRUE(s.text(ResultTable::ColMark, 2).isEmpty());
    EXPECT_EQ(dlg.markedRow(), 3);
    // Marking the row that is already marked takes the mark away, so mark() works as a switch: 3
    // becomes none.
    ASSERT_TRUE(mark(dlg, 3));
    EXPECT_EQ(dlg.markedRow(), basResultForm::kNoneMarked);
    EXPECT_FALSE(enabled(dlg, "cmdCal"));
    ASSERT_TRUE(mark(dlg, 4));

    // A free length of 3.5 gives L = La + 3.5; a letter never reaches the record.
    const float la4 = s.text(ResultTable::ColLaFin, 4).toFloat();
    ASSERT_TRUE(testsupport::typeCell(&dlg, QStringLiteral("sprRes"), ResultTable::ColFreeLen, 4, QStringLiteral("3.5")));
    EXPECT_EQ(s.text(ResultTable::ColFreeLen, 4), QStringLiteral("3.50"));
    // With an La of 3.00, for example, the cell has to read 6.50. The sum is formatted to two
    // decimals like the cell, because the texts are compared and not the numbers.
    EXPECT_EQ(s.text(ResultTable::ColLength, 4), QString::number(la4 + 3.5, 'f', 2));
    // Sheet row 4 is record 3. 3.5 has an exact float value, so equality is a fair test.
    EXPECT_EQ(state().calc.usrCalInf[3].sngFreeLen, 3.5f);

    // "→" steps the standards; "最適" goes back to the smallest ones and keeps
    // the typed free length and the mark.
    testsupport::click(&dlg, QStringLiteral("cmdSpin(1)"));
    EXPECT_EQ(s.text(ResultTable::ColMark, 4), QStringLiteral("1"));
    EXPECT_EQ(s.cell(ResultTable::ColTendon, 4).foreColor, 0xFF0000u); // blue as the grid takes it
    testsupport::click(&dlg, QStringLiteral("cmdSpin(2)"));
    EXPECT_EQ(s.rowCount(), 6);
    // Back on the smallest standard the text returns to colour 0, black. The blue therefore marks
    // a tendon that was stepped away from the optimum.
    EXPECT_EQ(s.cell(ResultTable::ColTendon, 4).foreColor, 0u);
    EXPECT_EQ(s.text(ResultTable::ColMark, 4), QStringLiteral("1"));
    EXPECT_EQ(s.text(ResultTable::ColFreeLen, 4), QStringLiteral("3.50"));
    EXPECT_EQ(dlg.markedRow(), 4);
    EXPECT_TRUE(enabled(dlg, "cmdCal"));

    // Fewer results after "最適": the kept mark beyond them marks nothing.
    typANCINF& a = state().entry.pusrAnc;
    // With the upper inclination down at 20 only one of the three inclinations is left. One times
    // two tendons gives 2 rows, and the mark on row 4 has nothing to stand on.
    a.sngGIncUpp = 20;
    testsupport::click(&dlg, QStringLiteral("cmdSpin(2)"));
    EXPECT_EQ(s.rowCount(), 2);
    EXPECT_EQ(dlg.markedRow(), basResultForm::kNoneMarked);
    EXPECT_FALSE(enabled(dlg, "cmdCal"));
}

TEST_F(ResultForm, AFreeLengthOutsideTheLimitsIsRefusedAndTheCellKeepsTheLastOne)
{
    // Both limits are set here because the message quotes them: 1.5 and 30.0 appear in its text
    // with one decimal.
    state().criteria.pusrM3.sngLow = 1.5f;
    state().criteria.pusrM3.sngUpp = 30.0f;
    cdlgResult dlg;
    dlg.show();
    const grid::SheetModel& s = sheet(dlg);
    // La does not depend on the free length, so the expected total can be worked out once and
    // compared after each refusal.
    const QString la = s.text(ResultTable::ColLaFin, 2);
    const QString accepted = QString::number(la.toFloat() + 3.5, 'f', 2);
    auto typeFreeLength = [&](const char* text) {
        return testsupport::typeCell(&dlg, QStringLiteral("sprRes"), ResultTable::ColFreeLen, 2, QString::fromLatin1(text));
    };
    // An accepted value has to come first. It is what the cell, the length and the record must
    // fall back to when the next entries are refused.
    ASSERT_TRUE(typeFreeLength("3.5"));
    EXPECT_EQ(s.text(ResultTable::ColLength, 2), accepted);
    EXPECT_TRUE(responder.messages().isEmpty());

    // One value beyond each end of the range: 30.5 lies above 30.0 and 1.4 below 1.5.
    for (const char* refused : {"30.5", "1.4"}) {
        // Emptied in each pass, so that the count of 1 below belongs to this entry alone.
        responder.clear();
        // typeCell returns true for a refused value as well. It tells that the text was typed, not
        // that it was taken, so the checks below are needed.
        ASSERT_TRUE(typeFreeLength(refused));
        ASSERT_EQ(responder.messages().size(), 1) << refused;
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("アンカー自由長に範囲外の数値が入力されました。\r入力範囲：1.5 ～ 30.0"));
        EXPECT_EQ(s.text(ResultTable::ColFreeLen, 2), QStringLiteral("3.50")) << refused;
        EXPECT_EQ(s.text(ResultTable::ColLength, 2), accepted) << refused;
        EXPECT_EQ(state().calc.usrCalInf[1].sngFreeLen, 3.5f) << refused;
    }

    // 0 takes the free length away again.
    responder.clear();
    // 0 is below the lower limit of 1.5 and still draws no message: it stands for "no free
    // length". Without one there is no total either, so both cells go empty.
    ASSERT_TRUE(typeFreeLength("0"));
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(s.text(ResultTable::ColFreeLen, 2).isEmpty());
    EXPECT_TRUE(s.text(ResultTable::ColLength, 2).isEmpty());
    EXPECT_EQ(state().calc.usrCalInf[1].sngFreeLen, 0.0f);
}

TEST_F(ResultForm, SortingMovesMarksAndRows)
{
    cdlgResult dlg;
    dlg.show();
    const grid::SheetModel& s = sheet(dlg);
    // The text is copied before the sort, because s refers to the live sheet and row 1 holds
    // another result afterwards.
    const QString firstTendon = s.text(ResultTable::ColTendon, 1); // SFL, 20 degrees
    ASSERT_TRUE(mark(dlg, 1));
    // Set up before the click on "cmdSort", which does not return until the sort dialog is closed.
    testsupport::ModalAnswer answer([](QWidget* sort) {
        testsupport::click(sort, QStringLiteral("optType(1)"));
        testsupport::click(sort, QStringLiteral("OKButton"));
    });
    testsupport::click(&dlg, QStringLiteral("cmdSort"));
    ASSERT_TRUE(answer.answered());
    // The key is the index of the chosen option, so optType(1) leaves 1.
    EXPECT_EQ(state().entry.PosSortKey, 1);

    // Anchor-kind order: the temporary anchor's three rows first, then SFL's.
    clsAnchor anchor;
    std::vector<TypKekka> kekka(6);
    // One element more than there are results: the quantities are numbered from 1 and element 0 is
    // not looked at, whereas kekka starts at 0.
    std::vector<typ_Anc> joy(7);
    anchor.MVkekka(kekka);
    anchor.Joy(joy);
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(kekka[static_cast<std::size_t>(r - 1)].Tendon, s.text(ResultTable::ColTendon, r));
        // Three inclinations for each of the two tendons make two blocks of three: rows 1 to 3
        // carry kind 1, rows 4 to 6 kind 5.
        EXPECT_EQ(joy[static_cast<std::size_t>(r)].TDMECODENUM, r <= 3 ? 1 : 5);
    }
    // The former row 1 now follows the three temporary-anchor rows and leads its own block, so it
    // stands in row 4. The mark belongs to the result and has moved with it.
    EXPECT_EQ(s.text(ResultTable::ColTendon, 4), firstTendon);
    EXPECT_EQ(s.text(ResultTable::ColMark, 4), QStringLiteral("1"));
    EXPECT_TRUE(s.text(ResultTable::ColMark, 1).isEmpty());
    EXPECT_EQ(dlg.markedRow(), 4);
}

// The sort dialog holds two short options only; it is still as wide as its
// caption needs, and nothing in it is cut.
TEST_F(ResultForm, SortDialogShowsItsWholeCaption)
{
    // The callback does nothing, since the case only looks at the layout and never presses OK.
    cdlgSort sort([] {});
    sort.show();
    const QStringList findings = testsupport::textFitFindings(&sort);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ResultForm, HandOverOfTheMarkedResultInSortedOrder)
{
    // The key is set before the form is created, so the form opens with its rows already sorted.
    state().entry.PosSortKey = 1;
    cdlgResult dlg;
    dlg.show();
    ASSERT_TRUE(mark(dlg, 5));
    const int16_t k = basCal::GetResultIndex(1, 5);
    // Without sorting, row 5 would be index 4. If the sorted index were 4 as well, the case could
    // not tell a proper lookup from plain row - 1 arithmetic.
    ASSERT_NE(k, 4);
    // Taken before any dialog opens, as the reference for the file contents at the end.
    const HandoverData d = basHandover::HandoverDataOf(k, state().entry.pusrAnc);

    // Cancelled: no file, no flag, the form stays.
    {
        // The inner block ends this answer's life before the one for "代入" is set up.
        testsupport::ModalAnswer answer([](QWidget* w) { testsupport::click(w, QStringLiteral("CancelButton")); });
        testsupport::click(&dlg, QStringLiteral("cmdCal"));
        ASSERT_TRUE(answer.answered());
    }
    const QString file = basHandover::HandoverFilePath(state().MainEXEPath);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(state().entry.OppCalClose_Flag, 0);
    EXPECT_TRUE(dlg.isVisible());

    // "代入": the file of the marked result, the flags, and the form closes.
    testsupport::ModalAnswer answer([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("反力体計算へ代入"));
        EXPECT_EQ(testsupport::find<QLabel>(w, QStringLiteral("LblPlate2(4)"))->text(), QStringLiteral("D2 ＝"));
        testsupport::click(w, QStringLiteral("OKButton"));
    });
    testsupport::click(&dlg, QStringLiteral("cmdCal"));
    ASSERT_TRUE(answer.answered());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte with what the marked result produces, so a file for the wrong row
    // would show here.
    EXPECT_EQ(f.readAll(), basHandover::HandoverFileBytes(d));
    EXPECT_EQ(state().entry.OppCalClose_Flag, 1);
    EXPECT_EQ(state().entry.AncPlateType, basCal::GetPlateKind(d.calType));
    // Keeps the row on the screen, 5, and not the index k of the calculation. Reopening the form
    // marks this row again.
    EXPECT_EQ(state().entry.PosCheckNo, 5);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(accessor->sakkou, 1);
}

TEST_F(ResultForm, AHandOverFileThatCannotBeWrittenIsShownAndNothingIsHandedOver)
{
    // The directory does not exist and opening a file does not create one, so the write has to
    // fail.
    state().MainEXEPath = tree.root() + QStringLiteral("missing/");
    // A value set beforehand, to show that a failed hand-over leaves the plate type alone.
    state().entry.AncPlateType = 7;
    cdlgResult dlg;
    dlg.show();
    ASSERT_TRUE(mark(dlg, 1));
    testsupport::ModalAnswer answer([](QWidget* w) { testsupport::click(w, QStringLiteral("OKButton")); });
    testsupport::click(&dlg, QStringLiteral("cmdCal"));
    ASSERT_TRUE(answer.answered());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("受け渡しファイルを書き込めませんでした。")));
    EXPECT_EQ(responder.messages()[0].icon(), msg::vbCritical);
    EXPECT_EQ(state().entry.OppCalClose_Flag, 0);
    EXPECT_EQ(state().entry.AncPlateType, 7);
    // The form stays open and the main program is not told, so a failed write leaves the form as
    // it was before the button was pressed.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(accessor->sakkou, 0);
}

TEST_F(ResultForm, FollowUpButtonsSetTheCloseActionWithoutTellingTheMainProgram)
{
    struct Case {
        const char* button;
        int closeAction;
        bool ijikanri;
    };
    for (const Case& c : {Case{"cmdMoney", 0, false}, Case{"CmdIjikanri", 4, true}, Case{"CmdAncSuuryouList", 3, false}}) {
        // Set before the form is created, because "CmdIjikanri" stays disabled without it, even
        // when a row is marked.
        state().entry.IsIjikanri = c.ijikanri;
        // A kept row 2 from the pass before would be marked again as the form opens, and mark(dlg,
        // 2) would then clear it instead of setting it.
        state().entry.PosCheckNo = 0;
        state().entry.usrSuuryou = typ_Anc{};
        // A number in a field the quantity button does not fill; it has to come through unchanged.
        state().entry.usrSuuryou.Int_StepNumframe = 4;
        cdlgResult dlg;
        dlg.show();
        ASSERT_TRUE(mark(dlg, 2));
        ASSERT_TRUE(testsupport::click(&dlg, QString::fromLatin1(c.button)));
        EXPECT_FALSE(dlg.isVisible()) << c.button;
        EXPECT_EQ(state().entry.Closed1, c.closeAction) << c.button;
        const typ_Anc& q = state().entry.usrSuuryou;
        if (c.closeAction == 3) {
            // The quantity conditions of the marked result; other fields stay.
            const typCALINF& rec = state().calc.usrCalInf[1];
            // The record holds only the row of its tendon in the cache, so the kind and strand
            // number are looked up there.
            const typTENDON& ten = state().calc.usrTendonCache[static_cast<std::size_t>(rec.intTenRow)];
            EXPECT_EQ(q.Int_StepNumAnc, 1);
            EXPECT_EQ(q.TDMECODENUM, ten.TD_MECODE);
            // The cache holds one less than the quantity conditions take: TD_NUM 0 becomes 1.
            EXPECT_EQ(q.Int_Stdd2, ten.TD_NUM + 1);
            EXPECT_EQ(q.Sgl_Td[1], rec.usrTd.sngTd);
            EXPECT_EQ(q.Sgl_FixL, rec.usrLa.sngLaFin);
            // usrAnc is numbered from 1, so the marked row 2 is element 2 here, while the same
            // result is element 1 of usrCalInf.
            EXPECT_EQ(q.Int_DigFAI, state().results.usrAnc[2].Int_DigFAI);
            EXPECT_EQ(q.intTdPltLeg, state().results.usrAnc[2].intTdPltLeg);
            EXPECT_EQ(q.Int_StepNumframe, 4);
        } else {
            // Still the 0 of the reset above: the other two buttons leave the quantity conditions
            // alone.
            EXPECT_EQ(q.Int_StepNumAnc, 0);
        }
    }
    EXPECT_EQ(accessor->sakkou, 0);
}

TEST_F(ResultForm, ReopeningOnAKeptRowAndTheSettingFormsEntry)
{
    // The kept current row is marked again when it exists, and ignored when not.
    state().entry.PosCheckNo = 3;
    {
        // The form is not shown here. Creating it is enough to calculate the rows and restore the
        // mark.
        cdlgResult dlg;
        EXPECT_EQ(dlg.markedRow(), 3);
        EXPECT_EQ(sheet(dlg).text(ResultTable::ColMark, 3), QStringLiteral("1"));
        EXPECT_TRUE(enabled(dlg, "cmdCal"));
    }
    // There are only six rows, so 9 refers to none of them.
    state().entry.PosCheckNo = 9;
    {
        cdlgResult dlg;
        EXPECT_EQ(dlg.markedRow(), basResultForm::kNoneMarked);
        EXPECT_FALSE(enabled(dlg, "cmdCal"));
    }

    // Nothing to calculate: the form is unloaded unshown.
    state().entry.pusrAnc.intTendonNum = 0;
    QWidget owner;
    // Returns false without waiting for anyone, which is why no ModalAnswer is set up here.
    EXPECT_FALSE(RunResultForm(&owner));
}

TEST_F(ResultForm, TheHandOverDialogForAnEarthRetainingAnchor)
{
    // Filled by hand, so the dialog is tested on its own without a calculation behind it.
    HandoverData d;
    d.bytExtType = 1;
    d.bytHorUnit = 1;
    d.td = 123.44f;
    d.tendonName = QStringLiteral("F100TA");
    cdlgOppCal dlg(d, 1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("腹起こし工計算へ代入"));
    // The force is shown with one decimal and a leading blank: 123.44 reads " 123.4".
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, QStringLiteral("lblData(0)"))->text(), QStringLiteral(" 123.4"));
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, QStringLiteral("lblUnit(0)"))->text(), QStringLiteral("(kN/本)"));
    EXPECT_EQ(testsupport::find<QLabel>(&dlg, QStringLiteral("lblData(4)"))->text(), QStringLiteral("F100TA"));
    // A child of a hidden window is never visible. Without this call the two EXPECT_FALSE checks
    // below would pass whatever the dialog does.
    dlg.show();
    EXPECT_FALSE(testsupport::find<QLabel>(&dlg, QStringLiteral("Label2(1)"))->isVisible());
    EXPECT_FALSE(testsupport::find<QLabel>(&dlg, QStringLiteral("lblData(2)"))->isVisible());
    EXPECT_TRUE(testsupport::find<QLabel>(&dlg, QStringLiteral("lblData(3)"))->isVisible());
}
