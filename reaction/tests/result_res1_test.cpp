// The allowable-stress result window without its window: candidate rows and
// their colours, the OUT filter, the tick and enable rules, the chosen-section
// record, bar and ratio changes, the list copy and the cost rows.

#include "result_fixture.h"

#include "report_nori_support.h"

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_stress.h"
#include "reaction/report/reportvalues.h"
#include "reaction/result/gaisanrow.h"
#include "reaction/result/res1session.h"

#include <gtest/gtest.h>

namespace kovo {

namespace {

using result::CellBlack;
using result::CellGreen;
using result::CellRed;
using result::Res1Session;
using resulttest::ResultState;

mSubHanryoku::ModuleState& st()
{
    return mSubHanryoku::state();
}

// The row heads of the lines on screen, top to bottom.
QStringList shownRowHeads(const grid::SheetModel& g)
{
    QStringList heads;
    for (int row = 1; row <= g.rowCount(); ++row)
        if (!g.isRowHidden(row))
            heads << g.text(0, row);
    return heads;
}

const QStringList TwelveLines = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

TEST(ResultRes1, SingleBarRowsTextsColoursAndFillerRows)
{
    ResultState s(10, 40);
    Res1Session r(1);
    EXPECT_FALSE(r.Open());
    const grid::SheetModel& g = r.grid(0);

    // D13: four bars, the shear carried by D10 stirrups (tau c green).
    struct Cell {
        int col;
        const char* text;
        uint32_t colour;
    };
    const Cell d13[] = {{2, "D13", CellBlack},  {3, "4", CellBlack},      {4, "506.8", CellBlack},
                        {5, "98.0", CellBlack}, {6, "3.86", CellBlack},   {7, "0.580", CellGreen},
                        {8, "0.621", CellBlack}, {9, "D10", CellBlack},   {10, "175(183)", CellBlack},
                        {11, "1", CellBlack},   {12, "1", CellBlack}};
    for (const Cell& c : d13) {
        EXPECT_EQ(g.text(c.col, 2), QString::fromUtf8(c.text)) << "column " << c.col;
        EXPECT_EQ(g.cell(c.col, 2).foreColor, c.colour) << "column " << c.col;
    }
    // Sizes 4 to 12 lie outside the range: hidden, and nine filler rows
    // keep twelve lines on screen.
    for (int row = 4; row <= 12; ++row)
        EXPECT_TRUE(g.isRowHidden(row)) << row;
    EXPECT_EQ(g.rowCount(), 21);
    EXPECT_EQ(g.cell(1, 20).type, grid::CellType::Check);
    // The lines are numbered as seen, not by the bar sizes behind them.
    EXPECT_EQ(shownRowHeads(g), TwelveLines);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_FALSE(r.outputEnabled());
    EXPECT_FALSE(r.tabsShown());
    EXPECT_EQ(r.labels().Td, QStringLiteral("300.0"));
    EXPECT_EQ(r.labels().MUnit, QStringLiteral("(kN･m)"));
    EXPECT_EQ(r.labels().limits[0][1], QStringLiteral("180.0"));
}

TEST(ResultRes1, StirrupsThatCannotBePlacedAndTheOutFilter)
{
    ResultState s(10, 40);
    st().CurStirrupRange->IndexTekkin = 12; // D51 stirrups do not fit
    Res1Session r(1);
    r.Open();
    const grid::SheetModel& g = r.grid(0);
    EXPECT_EQ(g.text(9, 2), QStringLiteral("D51"));
    EXPECT_EQ(g.cell(9, 2).foreColor, CellBlack);
    EXPECT_EQ(g.text(10, 2), QStringLiteral("配置不可"));
    EXPECT_EQ(g.cell(10, 2).foreColor, CellRed);
    EXPECT_EQ(g.cell(7, 2).foreColor, CellRed); // shear needs stirrups it does not have
    EXPECT_EQ(g.text(12, 2), QStringLiteral("0"));

    r.SelectCandidateRow(0, 1, 2, 1);
    ASSERT_TRUE(r.tickedFlag(0));
    // "OUT 表示する" off: every row failed, all hidden, ticks gone, twelve
    // filler lines with the active cell on row 13.
    r.setShowFailures(false);
    for (int row = 1; row <= 12; ++row)
        EXPECT_TRUE(g.isRowHidden(row)) << row;
    EXPECT_EQ(g.rowCount(), 24);
    EXPECT_EQ(shownRowHeads(g), TwelveLines);
    EXPECT_EQ(g.activeRow(), 13);
    EXPECT_FALSE(r.tickedFlag(0));
    EXPECT_TRUE(g.text(1, 2).isEmpty());
    EXPECT_FALSE(r.barChangeEnabled());
}

TEST(ResultRes1, EnableRuleOfTheReportAndDrawingButtons)
{
    struct Case {
        int16_t danmen, buntan;
        bool v, h, enabled;
    };
    const Case cases[] = {
        {0, 0, true, false, true},  {0, 1, false, false, false}, {1, 1, true, false, true},
        {1, 2, false, true, true},  {1, 0, true, false, false},  {1, 0, true, true, true},
    };
    for (const Case& c : cases) {
        ResultState s(10, 20);
        ResultState::rec().Type_Danmen = c.danmen;
        ResultState::rec().Buntan = c.buntan;
        ResultState::rec().DanmenKeijou(2, 1) = 300;
        ResultState::rec().DanmenKeijou(2, 2) = 300;
        ResultState::rec().DanmenKeijou(2, 3) = 230;
        ResultState::rec().HaitiLenKeijyou(2, 1) = 200;
        Res1Session r(1);
        r.Open();
        if (c.v)
            r.SelectCandidateRow(0, 1, 2, 1);
        if (c.h)
            r.SelectCandidateRow(1, 1, 2, 1);
        EXPECT_EQ(r.outputEnabled(), c.enabled) << c.danmen << "/" << c.buntan << " " << c.v << c.h;
    }

    // Unticking one grid disables the buttons although the other is ticked;
    // a tick below the candidates is undone and changes nothing.
    ResultState s(10, 20);
    ResultState::rec().Type_Danmen = 1;
    ResultState::rec().DanmenKeijou(2, 1) = 300;
    Res1Session r(1);
    r.Open();
    ASSERT_TRUE(r.tabsShown());
    r.SelectCandidateRow(0, 1, 2, 1);
    r.SelectCandidateRow(1, 1, 3, 1);
    ASSERT_TRUE(r.outputEnabled());
    r.grid(0).setText(1, 15, QStringLiteral("1"));
    r.SelectCandidateRow(0, 1, 15, 1);
    EXPECT_TRUE(r.grid(0).text(1, 15).isEmpty());
    EXPECT_EQ(r.tickedRow(0), 2);
    EXPECT_TRUE(r.outputEnabled());
    r.SelectCandidateRow(1, 1, 3, 0);
    EXPECT_FALSE(r.outputEnabled());
    EXPECT_FALSE(r.barChangeEnabled());

    // The tab shows the other beam's forces.
    r.SelectTab(2);
    EXPECT_EQ(r.shownGrid(), 1);
    EXPECT_EQ(r.labels().Mmax, QStringLiteral("8.00"));
}

TEST(ResultRes1, TickCopiesTheCandidateIntoTheChosenSection)
{
    ResultState s(10, 40);
    Res1Session r(1);
    r.Open();
    r.SelectCandidateRow(0, 1, 1, 1);
    r.SelectCandidateRow(0, 1, 2, 1);
    // One row per grid: the second tick unticks the first and overwrites.
    EXPECT_TRUE(r.grid(0).text(1, 1).isEmpty());
    EXPECT_EQ(r.grid(0).text(1, 2), QStringLiteral("1"));
    const typDanmenKekka& k = st().DanmenKekka[0];
    EXPECT_EQ(k.TekkinName, QStringLiteral("D13"));
    EXPECT_EQ(k.TekkinNum, 4);
    EXPECT_FLOAT_EQ(k.TekkinAs, 506.8f);
    EXPECT_FLOAT_EQ(k.Sigmas, 98.0f);
    EXPECT_FLOAT_EQ(k.Tauc, 0.58f);
    EXPECT_EQ(k.StirrupName, QStringLiteral("D10"));
    EXPECT_EQ(k.StirrupNum, 2);
    EXPECT_EQ(k.StirrupPitch, 175);
    EXPECT_FLOAT_EQ(k.AsBar, 136.14f);
    EXPECT_FLOAT_EQ(k.P, 0.0073f);
    EXPECT_FLOAT_EQ(k.K, 0.371f);
    EXPECT_FLOAT_EQ(k.Phi, 12.7f);
    EXPECT_FLOAT_EQ(k.Ld, 477.0f);
    EXPECT_TRUE(k.TekkinNameDash.isEmpty());
    EXPECT_TRUE(k.JudgeOK);
    EXPECT_TRUE(k.JudgeMark);
    EXPECT_TRUE(r.outputEnabled());
    EXPECT_TRUE(r.barChangeEnabled());
}

TEST(ResultRes1, BarChangeKeepsTheTickAndACountOfZeroIsSearchedAgain)
{
    ResultState s(10, 20);
    Res1Session r(1);
    r.Open();
    r.SelectCandidateRow(0, 1, 2, 1);
    const auto& R = r.barChangeCandidate();
    EXPECT_EQ(R.n, 4);

    r.ApplyBarChange(2, 2, 2, 0); // two bars overstress the steel
    EXPECT_EQ(r.grid(0).text(3, 2), QStringLiteral("2"));
    EXPECT_EQ(r.grid(0).cell(5, 2).foreColor, CellRed);
    EXPECT_EQ(st().DanmenKekka[0].TekkinNum, 2);
    EXPECT_FALSE(st().DanmenKekka[0].JudgeOK);
    EXPECT_EQ(r.grid(0).text(1, 2), QStringLiteral("1"));
    EXPECT_TRUE(r.outputEnabled());

    r.ApplyBarChange(2, 0, 2, 0);
    EXPECT_EQ(r.grid(0).text(3, 2), QStringLiteral("4"));
    EXPECT_EQ(st().DanmenKekka[0].TekkinNum, 4);
    EXPECT_TRUE(st().DanmenKekka[0].JudgeOK);
}

TEST(ResultRes1, RatioChangeDesignsTheCompressionBarsAgain)
{
    ResultState s(10, 20);
    ResultState::rec().Type_Haikin = 1;
    Res1Session r(1);
    r.Open();
    EXPECT_EQ(ResultState::rec().TekkinHi, 1.0f);
    const grid::SheetModel& g = r.grid(2);
    ASSERT_EQ(g.text(2, 2), QStringLiteral("D13"));
    r.SelectCandidateRow(2, 1, 2, 1);
    const QString before = g.text(9, 2);
    r.SelectCandidateRow(2, 1, 2, 0);

    r.ChangeTekkinhi(1.5); // outside 0.01-1.00: ignored
    EXPECT_EQ(ResultState::rec().TekkinHi, 1.0f);
    EXPECT_FALSE(r.outputEnabled());

    r.ChangeTekkinhi(0.5);
    EXPECT_EQ(ResultState::rec().TekkinHi, 0.5f);
    EXPECT_NE(g.text(9, 2), before);
    // The last ticked row is ticked and copied again.
    EXPECT_EQ(g.text(1, 2), QStringLiteral("1"));
    EXPECT_TRUE(r.outputEnabled());
    EXPECT_EQ(st().DanmenKekka[0].TekkinNameDash, QStringLiteral("D13"));
    EXPECT_FLOAT_EQ(st().DanmenKekka[0].SigmasDash, float(g.number(9, 2).value_or(-1)));
}

TEST(ResultRes1, ListCopyTakesHiddenRowsAndClearsEarlierSlots)
{
    ResultState s(10, 40);
    st().CurStirrupRange->IndexTekkin = 12;
    for (auto& k : st().DanmenKekka)
        for (int slot = 1; slot <= 12; ++slot) {
            k.ListText1[slot] = QStringLiteral("old");
            k.ListFlag2[slot] = true;
        }
    Res1Session r(1);
    r.Open();
    r.setShowFailures(false);
    r.CopyListRows();
    const typDanmenKekka& k = st().DanmenKekka[0];
    EXPECT_EQ(k.ListText1[1], QStringLiteral("D10"));
    EXPECT_EQ(k.ListText1[2], QStringLiteral("D13"));
    EXPECT_EQ(k.ListText1[3], QStringLiteral("D16"));
    EXPECT_DOUBLE_EQ(k.ListA[2], 4.0);
    EXPECT_EQ(k.ListPitchText[2], QStringLiteral("配置不可"));
    EXPECT_FALSE(k.ListFlag2[2]);
    for (int slot = 4; slot <= 12; ++slot) {
        EXPECT_TRUE(k.ListText1[slot].isEmpty()) << slot;
        EXPECT_FALSE(k.ListFlag2[slot]) << slot;
    }
    // The second direction was not designed: all its slots are empty.
    EXPECT_TRUE(st().DanmenKekka[1].ListText1[1].isEmpty());
}

TEST(ResultRes1, CostRowsPerKind)
{
    ResultState s;
    typHanInf& r = ResultState::rec();
    // vertical: n 2, l 2.0, la 0.5, lb 0.6, L 5.0; horizontal: n 3, l 1.5,
    // la 0.4, lb 0.3, L 4.0; b 300, h 300.
    struct Case {
        int16_t kind, kouzou;
        int16_t no, stdd1, spans;
        float cols, span1, top1, width, vert;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 2, 4, 2.0f, 0.5f, 0.3f, 0},
        {1, 0, 2, 3, 2, 4, 2.0f, 0.5f, 0.3f, 0}, // sprayed: span count, size class Int(300 / 100)
        {1, 1, 2, 3, 2, 4, 5.0f, 0.5f, 0.3f, 0}, // elastic model: frame lengths L
        {2, 0, 4, 1, 0, 1, 0, 0, 0, 5.0f},
        {3, 0, 3, 1, 0, 1, 0, 0.5f, 0.3f, 5.0f},
        {4, 0, 5, 1, 2, 4, 2.0f, 0.5f, 0.3f, 0},
    };
    for (const Case& c : cases) {
        r.Type_Han = c.kind;
        r.Kouzou = c.kouzou;
        typGaisanCond cond;
        cond.intGRASPTekkin = 7; // not a field of these kinds: kept
        result::FillGaisanCond(r, 1, 1, cond);
        EXPECT_EQ(cond.intNo, c.no) << c.kind;
        EXPECT_EQ(cond.intStdd1, c.stdd1) << c.kind;
        EXPECT_EQ(cond.intSpanNum, c.spans) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglColNum, c.cols) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglSpanL1, c.span1) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglTopHari1, c.top1) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglWidth, c.width) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglHeight, 0.3f) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglVert, c.vert) << c.kind;
        EXPECT_FLOAT_EQ(cond.sglAncNum, 1.0f);
        EXPECT_FLOAT_EQ(cond.sglTd, 300.0f);
        EXPECT_EQ(cond.bytSI, 1);
        EXPECT_EQ(cond.intGRASPTekkin, 7);
    }
    // Without a span length the two arms make the span.
    r.Type_Han = 0;
    r.Kouzou = 0;
    r.WakuKeijou(2, 2) = 0;
    typGaisanCond cond;
    result::FillGaisanCond(r, 1, 1, cond);
    EXPECT_FLOAT_EQ(cond.sglSpanL2, 0.7f);
}


// Main bars that the section cannot hold with the minimum cover (a beam
// narrower than the bars' placement length plus both covers, or an
// effective depth too near the beam height) have no stresses. The row says
// "配置不可" in red where the zeros stood, fails, and the report of the
// ticked row prints OUT with no acting stress in place of "0.0 ≦ … OK".
TEST(ResultRes1, MainBarsThatCannotBePlacedShowNoStressAndReportOut)
{
    struct Case {
        const char* what;
        int16_t haikin;
        float b, d;
        int stressCol, lastCol;
        const char* bendingPage;
        const char* summaryPage;
    } const cases[] = {
        {"narrow beam, single bars", 0, 200, 230, 5, 10, "N152_3", "F100_4_2"},
        {"effective depth too deep, single bars", 0, 300, 290, 5, 10, "N152_3", "F100_4_2"},
        {"narrow beam, double bars", 1, 200, 230, 8, 14, "N153_1", "F100_4_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultState s(10, 40);
        ResultState::rec().Type_Haikin = c.haikin;
        ResultState::rec().TekkinHi = 0.5f;
        ResultState::rec().DanmenKeijou(1, 1) = c.b;
        ResultState::rec().DanmenKeijou(1, 3) = c.d;
        Res1Session r(1);
        r.Open();
        const int g = 2 * c.haikin;
        const grid::SheetModel& grid = r.grid(g);
        const int row = 2; // D13
        EXPECT_EQ(grid.text(2, row), QStringLiteral("D13"));
        EXPECT_EQ(grid.cell(3, row).foreColor, CellRed);
        EXPECT_TRUE(grid.text(4, row).isEmpty());
        EXPECT_EQ(grid.text(c.stressCol, row), QStringLiteral("配置不可"));
        EXPECT_EQ(grid.cell(c.stressCol, row).foreColor, CellRed);
        for (int col = c.stressCol + 1; col <= c.lastCol; ++col)
            EXPECT_TRUE(grid.text(col, row).isEmpty()) << "column " << col;
        EXPECT_EQ(grid.text(c.haikin == 0 ? 12 : 16, row), QStringLiteral("0"));

        r.SelectCandidateRow(g, 1, row, 1);
        ASSERT_TRUE(r.outputEnabled());
        EXPECT_FALSE(mSubHanryoku::state().DanmenKekka[0].JudgeOK);
        ReportValues v;
        SetPrintValues(mSubHanryoku::state(), v);
        for (Route route : {Route::Paper, Route::Document}) {
            ReportScript rs(route, 2);
            PrnNori::PrintOuryokuSyousa(v, route, 2, rs, 0, true);
            const auto bend = noritest::fills(rs, QString::fromUtf8(c.bendingPage));
            EXPECT_FALSE(bend.contains(QStringLiteral("σs")));
            EXPECT_FALSE(bend.contains(QStringLiteral("σc")));
            EXPECT_FALSE(bend.contains(QStringLiteral("比較1")));
            EXPECT_EQ(bend.value(QStringLiteral("判定1")), QStringLiteral("OUT"));
            EXPECT_EQ(bend.value(QStringLiteral("判定2")), QStringLiteral("OUT"));
            const auto shear = noritest::fills(rs, QStringLiteral("N15X_2"));
            EXPECT_FALSE(shear.contains(QStringLiteral("τo")));
            EXPECT_EQ(shear.value(QStringLiteral("判定1")), QStringLiteral("OUT"));
            EXPECT_EQ(shear.value(QStringLiteral("判定2")), QStringLiteral("OUT"));

            // The stress table of the first pages: the row's OUT without stresses.
            ReportScript first(route, 2);
            PrnCommon::PrintOuryokudo(v, route, 2, first, 0);
            const auto row = noritest::fills(first, QString::fromUtf8(c.summaryPage));
            EXPECT_EQ(row.value(QStringLiteral("判定")), QStringLiteral("OUT"));
            for (const char* field : {"σs", "σc", "τc", "τo", "σsdash"})
                EXPECT_FALSE(row.contains(QString::fromUtf8(field))) << field;
            EXPECT_EQ(row.value(QString::fromUtf8(c.haikin == 0 ? "鉄筋径" : "引張鉄筋径")), QStringLiteral("D13"));
        }
    }
}

} // namespace

} // namespace kovo
