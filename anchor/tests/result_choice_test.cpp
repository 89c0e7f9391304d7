// The decisions of the result form without a window: the marked-row codes and
// what they allow, the selection messages, free lengths typed into the table,
// the texts above the table and the choice of the sort order.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/resultchoice.h"
#include "calc_support.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
namespace rf = lumo::basResultForm;

namespace {

const QChar CR(13);

// Three results in calculation order; the second has no fitting standard.
class ResultChoice : public ::testing::Test {
protected:
    ResultTable table;
    msg::ScriptedResponder responder;

    void SetUp() override
    {
        resetState();
        CalcState& calc = state().calc;
        calc.usrCalInf.assign(3, typCALINF{});
        calc.usrCalInf[1].intStdFlag = -1;
        calc.intResultCount = 3;
        table.setMaxRows(3);
        for (int r = 1; r <= 3; ++r)
            table.cell(ResultTable::ColMark, r).text = QStringLiteral("0");
        table.cell(ResultTable::ColLaFin, 1).text = QStringLiteral("6.0");
        state().criteria.pusrM3.sngLow = 1.5f;
        state().criteria.pusrM3.sngUpp = 30.0f;
    }
    void TearDown() override { resetState(); }

    void mark(std::initializer_list<int> rows)
    {
        for (int r = 1; r <= 3; ++r)
            table.cell(ResultTable::ColMark, r).text = QStringLiteral("0");
        for (int r : rows)
            table.cell(ResultTable::ColMark, r).text = QStringLiteral("1");
    }
};

} // namespace

TEST_F(ResultChoice, MarkedRowCodesAndTheButtonsTheyAllow)
{
    struct Case {
        std::initializer_list<int> marks;
        int16_t code;
        bool report, follow;
    };
    const Case cases[] = {
        {{}, rf::kNoneMarked, false, false},
        {{1, 3}, rf::kSeveralMarked, false, false},
        {{2}, rf::kNoStandardMarked, true, false},
        {{3}, 3, true, true},
    };
    for (const Case& c : cases) {
        mark(c.marks);
        const int16_t code = rf::GetMarkedRow(table, 0);
        EXPECT_EQ(code, c.code);
        // With the report output ready the report buttons follow the mark;
        // without it every output button stays off.
        const rf::ButtonStates ready = rf::ButtonsFor(code, true, true);
        EXPECT_EQ(ready.report, c.report) << c.code;
        EXPECT_EQ(ready.follow, c.follow) << c.code;
        EXPECT_EQ(ready.ijikanri, c.follow) << c.code;
        const rf::ButtonStates now = rf::ButtonsFor(code, false, false);
        EXPECT_FALSE(now.report || now.list || now.ijikanri);
        EXPECT_EQ(now.follow, c.follow);
    }
}

TEST_F(ResultChoice, OneMarkAtATimeAndAKeptRowBeyondTheTableMarksNothing)
{
    mark({1, 3});
    rf::MarkClicked(table, 3);
    EXPECT_FALSE(rf::IsMarked(table, 1));
    EXPECT_TRUE(rf::IsMarked(table, 3));
    EXPECT_EQ(rf::GetMarkedRowQuick(table), 3);

    mark({});
    EXPECT_EQ(rf::SetMarkedRow(table, 5), rf::kNoneMarked);
    EXPECT_EQ(rf::SetMarkedRow(table, 0), rf::kNoneMarked);
    EXPECT_EQ(rf::GetMarkedRowQuick(table), 0);
    EXPECT_EQ(rf::SetMarkedRow(table, 2), 2);
    EXPECT_TRUE(rf::IsMarked(table, 2));

    // The marks go into the records of their rows.
    rf::SaveSelMarks(table, 0);
    EXPECT_EQ(state().calc.usrCalInf[0].intSelMark, 0);
    EXPECT_EQ(state().calc.usrCalInf[1].intSelMark, 1);
}

TEST_F(ResultChoice, SelectionErrorsAndTheQuestionForAResultWithoutStandard)
{
    struct Case {
        std::initializer_list<int> marks;
        bool question;
        int answer;
        int16_t result;
        QString text;
        int style;
        QString title;
    };
    const Case cases[] = {
        {{}, true, 0, rf::kNoneMarked,
         QStringLiteral("処理対象が選択されていません。") + CR + QStringLiteral("処理対象をひとつ選択してください。"),
         msg::vbExclamation, QStringLiteral("選択エラー")},
        {{1, 3}, false, 0, rf::kSeveralMarked,
         QStringLiteral("処理対象が複数選択されています。") + CR + QStringLiteral("処理対象はひとつだけ選択してください。"),
         msg::vbExclamation, QStringLiteral("選択エラー")},
        {{2}, false, 0, rf::kNoStandardMarked,
         QStringLiteral("選択した規格は処理対象外です。") + CR + QStringLiteral("有効な規格を選択してください。"),
         msg::vbExclamation, QStringLiteral("選択エラー")},
        {{2}, true, msg::vbNo, rf::kNoStandardMarked,
         QStringLiteral("選択した規格はＯＵＴです。") + CR + QStringLiteral("出力しますか？"),
         msg::vbCritical | msg::vbYesNo, QStringLiteral("報告書出力")},
        {{2}, true, msg::vbYes, 2, QStringLiteral("選択した規格はＯＵＴです。") + CR + QStringLiteral("出力しますか？"),
         msg::vbCritical | msg::vbYesNo, QStringLiteral("報告書出力")},
    };
    for (const Case& c : cases) {
        responder.clear();
        if (c.answer)
            responder.queue(c.answer);
        state().entry.PosCheckNo = 9;
        mark(c.marks);
        EXPECT_EQ(rf::CheckSelection(table, 0, c.question), c.result);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, c.text);
        EXPECT_EQ(responder.messages()[0].style, c.style);
        EXPECT_EQ(responder.messages()[0].title, c.title);
        EXPECT_EQ(state().entry.PosCheckNo, c.result > 0 ? c.result : 9);
    }

    responder.clear();
    mark({3});
    EXPECT_EQ(rf::CheckSelection(table, 0, false), 3);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(state().entry.PosCheckNo, 3);
}

TEST_F(ResultChoice, FreeLengthsWithinTheLimitsGiveTheAnchorLength)
{
    typCALINF& rec = state().calc.usrCalInf[0];
    EXPECT_TRUE(rf::FreeLengthChanged(table, 1, 0, QStringLiteral("3.5")));
    EXPECT_EQ(rec.sngFreeLen, 3.5f);
    EXPECT_EQ(table.cell(ResultTable::ColFreeLen, 1).text, QStringLiteral("3.50"));
    EXPECT_EQ(table.cell(ResultTable::ColLength, 1).text, QStringLiteral("9.50"));

    // Outside the limits: the message, and the stored free length comes back.
    state().criteria.pusrM3.sngLow = 4.0f;
    EXPECT_FALSE(rf::FreeLengthChanged(table, 1, 0, QStringLiteral("3.9")));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("アンカー自由長に範囲外の数値が入力されました。") + CR
                                                 + QStringLiteral("入力範囲：4.0 ～ 30.0"));
    EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(rec.sngFreeLen, 3.5f);
    EXPECT_EQ(table.cell(ResultTable::ColFreeLen, 1).text, QStringLiteral("3.50"));

    // 0 (or an empty cell) clears both columns.
    EXPECT_TRUE(rf::FreeLengthChanged(table, 1, 0, QString()));
    EXPECT_EQ(rec.sngFreeLen, 0.0f);
    EXPECT_TRUE(table.cell(ResultTable::ColFreeLen, 1).text.isEmpty());
    EXPECT_TRUE(table.cell(ResultTable::ColLength, 1).text.isEmpty());

    // A row whose La shows the ditto mark gets its free length, but no length.
    table.cell(ResultTable::ColLaFin, 3).text = QStringLiteral("〃  ");
    EXPECT_TRUE(rf::FreeLengthChanged(table, 3, 0, QStringLiteral("5")));
    EXPECT_EQ(table.cell(ResultTable::ColFreeLen, 3).text, QStringLiteral("5.00"));
    EXPECT_TRUE(table.cell(ResultTable::ColLength, 3).text.isEmpty());
}

TEST_F(ResultChoice, TextsAboveTheTableFollowTheInputSetAndUnit)
{
    typANCINF a = calctest::landslideRecord();
    a.sngGRest = {10.0f, 98.0f};
    a.intGPlateNum = 2;
    a.sngGHInterval = 2.5f;

    rf::ResultFormTexts t = rf::FormTexts(a, 0, false, false);
    EXPECT_EQ(t.caption, QStringLiteral("アンカー工計算結果"));
    EXPECT_EQ(t.calCaption, QStringLiteral("反力体計算へ"));
    EXPECT_EQ(t.headers[2], QStringLiteral("設計ｱﾝｶｰ力") + CR + QStringLiteral("Td(tf/本)"));
    EXPECT_EQ(t.label3[0], QStringLiteral("必要抑止力　Pr ＝　　 　　　(tf/m)"));
    EXPECT_EQ(t.lblValue[0], QStringLiteral("  10.00"));
    EXPECT_EQ(t.lblValue[1], QStringLiteral("   2   "));
    EXPECT_EQ(t.lblValue[2], QStringLiteral("   2.50"));
    t = rf::FormTexts(a, 1, false, false);
    EXPECT_EQ(t.lblValue[0], QStringLiteral("  98.0 "));
    a.IsFixTd = true;
    EXPECT_EQ(rf::FormTexts(a, 1, false, false).lblValue[0], QStringLiteral("－  "));

    // Horizontal-force set: no stage row; the spacing only for a force per
    // metre, or per anchor with both main-program switches on.
    a.bytExtType = 1;
    a.usrHor[0].bytHorUnit = 1;
    a.usrHor[1].sngHori = 50.0f;
    a.sngHInterval = 1.8f;
    t = rf::FormTexts(a, 1, false, true);
    EXPECT_EQ(t.caption, QStringLiteral("土留めアンカー工計算結果"));
    EXPECT_EQ(t.calCaption, QStringLiteral("鋼製腹起こし工計算へ"));
    EXPECT_EQ(t.calWidthTwips, 2200);
    EXPECT_EQ(t.label3[0], QStringLiteral("必要水平力　Po ＝　　 　　　(kN/本)"));
    EXPECT_EQ(t.lblValue[0], QStringLiteral("  50.0 "));
    EXPECT_FALSE(t.rowVisible[1]);
    EXPECT_FALSE(t.rowVisible[2]);
    t = rf::FormTexts(a, 1, true, true);
    EXPECT_TRUE(t.rowVisible[2]);
    EXPECT_EQ(t.lblValue[2], QStringLiteral("   1.80"));
}

TEST_F(ResultChoice, TheSortChoiceRebuildsOnlyForANewOrder)
{
    int rebuilds = 0;
    const auto rebuild = [&] { ++rebuilds; };
    DataKeeperForAncDll().SetChangedAnchorSelection(true);
    EXPECT_FALSE(rf::ChooseSortMode(0, rebuild));
    EXPECT_EQ(rebuilds, 0);
    EXPECT_FALSE(DataKeeperForAncDll().HasChangedAnchorSelection());

    EXPECT_TRUE(rf::ChooseSortMode(1, rebuild));
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(state().entry.PosSortKey, 1);
    EXPECT_FALSE(rf::ChooseSortMode(-1, rebuild));
    EXPECT_EQ(state().entry.PosSortKey, 1);
    EXPECT_EQ(rebuilds, 1);
}
