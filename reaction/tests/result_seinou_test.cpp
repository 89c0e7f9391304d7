// The limit-state result window without its window: candidate rows with and
// without stirrups, the judgement row 13, ticks, the automatic design's row,
// the bar change, the report copies and the cost row.

#include "result_fixture.h"

#include "reaction/pagino/paginooutput.h"
#include "reaction/result/paginoexport.h"
#include "reaction/result/res1session.h"
#include "reaction/result/seinousession.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

namespace kovo {

namespace {

using result::CellBlack;
using result::CellBlue;
using result::CellRed;
using result::SeinouSession;
using resulttest::ResultState;

// The same module state that SeinouState fills. A test can therefore still change an input between
// building the fixture and calling Open(), which runs the design.
mSubHanryoku::ModuleState& seinouLib()
{
    return mSubHanryoku::state();
}

// A sprayed slope frame b 500, h 500, d 420 mm, bars over 400 mm, D10 to
// D16 (up to 4 bars), mortar 18, SD345, member factors 1.1, 1.3, 1.1, 1.3,
// 1.0; M 40 kN.m, S 50 kN; no stirrups.
struct SeinouState : ResultState {
    SeinouState() : ResultState(40, 50)
    {
        typHanInf& r = rec();
        r.Type_Han = 1;
        r.WakuCalcType = 0;
        r.Buntan = 1;
        r.DanmenKeijou(1, 1) = 500;
        r.DanmenKeijou(1, 2) = 500;
        r.DanmenKeijou(1, 3) = 420;
        r.HaitiLenKeijyou(1, 1) = 400;
        auto& s = mSubHanryoku::state();
        s.CurTekkinRange->MaxNum = 4;
        // Stirrups are off by default here. Tests that need them set IsSelect again before Open(),
        // since setting it afterwards would not reach the candidates already designed.
        s.CurStirrupRange->IsSelect = false;
        sectiontest::limitStateFactors(*s.CurSeinouKeisuu);
    }
};

// Reads the candidate list from the module state, not from the grid, so it needs Open() to have
// filled ResSeinou first.
int16_t candidates()
{
    return section::need(seinouLib().ResSeinou->ResSeinouList).Count();
}

TEST(ResultSeinou, RowsWithoutStirrupsAndTheJudgementRow)
{
    SeinouState s;
    SeinouSession r(1);
    EXPECT_FALSE(r.Open());
    // One candidate per bar size from D10 to D16: rows 1, 2 and 3 are D10, D13 and D16, and row 4
    // is the first one without a candidate.
    ASSERT_EQ(candidates(), 3);
    const grid::SheetModel& g = r.grid();
    EXPECT_EQ(r.labels().Td, QStringLiteral("300.0"));
    EXPECT_EQ(r.labels().b, QStringLiteral("500"));
    int placedRows = 0;
    for (int row = 1; row <= 3; ++row) {
        // toInt() gives 0 for an empty or non-numeric cell, so a missing count falls on the
        // not-placed side together with 0 and 1.
        const bool placed = g.text(3, row).toInt() > 1 && g.text(6, row) != QStringLiteral("配置不可");
        if (!placed) {
            // A count of 0 or 1 leaves the rest of its row empty.
            if (g.text(6, row) != QStringLiteral("配置不可"))
                EXPECT_TRUE(g.text(13, row).isEmpty()) << row;
            continue;
        }
        ++placedRows;
        EXPECT_EQ(g.text(4, row), QStringLiteral("-")) << row;
        EXPECT_EQ(g.text(5, row), QStringLiteral("-")) << row;
        // The trailing spaces belong to the cell text in columns 6, 9 and 12. The comparison is
        // exact, so a change of padding in the window fails here.
        EXPECT_EQ(g.text(6, row), QStringLiteral("-  ")) << row;
        EXPECT_EQ(g.text(9, row), QStringLiteral("-    ")) << row;
        const QString crack = g.text(12, row);
        EXPECT_TRUE(crack == QStringLiteral("省略 ") || crack == QStringLiteral("要検討 ")) << row;
        if (crack == QStringLiteral("要検討 "))
            EXPECT_EQ(g.cell(12, row).foreColor, CellRed);
        const QString verdict = g.text(13, row);
        ASSERT_TRUE(verdict == QStringLiteral("OK") || verdict == QStringLiteral("OUT")) << row;
        EXPECT_EQ(g.cell(13, row).foreColor, verdict == QStringLiteral("OK") ? CellBlue : CellRed);
        // Seven characters are one digit, the point and five decimals, as in 0.12345. A value of
        // 10 or more would have eight.
        EXPECT_EQ(g.text(7, row).size(), 7) << "five decimals: " << g.text(7, row).toStdString();
    }
    // Without this the loop could skip all three rows and the test would pass having checked
    // nothing.
    EXPECT_GT(placedRows, 0);
    EXPECT_TRUE(g.text(2, 4).isEmpty());
    EXPECT_EQ(g.text(1, 13), QStringLiteral("判定条件"));
    EXPECT_TRUE(g.text(7, 13).startsWith(QStringLiteral("≦")));
    EXPECT_EQ(g.text(8, 13), QStringLiteral("≦1.00"));
    // Column 9 has no limit while stirrups are off. StirrupColumnsWhenStirrupsAreSelected checks
    // the opposite case of the same cell.
    EXPECT_EQ(g.text(9, 13), QStringLiteral("-"));
    EXPECT_EQ(g.text(13, 13), QStringLiteral("-"));
}

TEST(ResultSeinou, TicksOnePerGridAndRefusesRowsWithoutCandidate)
{
    SeinouState s;
    SeinouSession r(1);
    r.Open();
    // Row 4 lies below the three candidates and row 13 holds the limits. The text is set first
    // because the cell already carries its tick when SelectRow is told of it; SelectRow has to
    // refuse the row and, as checked for row 4, clear the cell.
    for (int row : {4, 13}) {
        r.grid().setText(1, row, QStringLiteral("1"));
        r.SelectRow(1, row, 1);
        EXPECT_EQ(r.selected(), 0) << row;
        EXPECT_FALSE(r.buttonsEnabled()) << row;
    }
    EXPECT_TRUE(r.grid().text(1, 4).isEmpty());
    // No untick comes between the two calls: ticking row 2 has to clear row 1 by itself. A last
    // argument of 0, as further down, takes the tick away.
    r.SelectRow(1, 1, 1);
    r.SelectRow(1, 2, 1);
    EXPECT_EQ(r.selected(), 2);
    EXPECT_TRUE(r.grid().text(1, 1).isEmpty());
    EXPECT_TRUE(r.buttonsEnabled());
    r.SelectRow(1, 2, 0);
    EXPECT_EQ(r.selected(), 0);
    EXPECT_FALSE(r.buttonsEnabled());
}

TEST(ResultSeinou, AutomaticRowBarChangeAndReportCopies)
{
    SeinouState s;
    // D13 is the second size from D10, so Open() has to find row 2 by this name and tick it
    // without any SelectRow call.
    seinouLib().SelectTekkinText = QStringLiteral("D13");
    SeinouSession r(0);
    ASSERT_TRUE(r.Open());
    EXPECT_EQ(r.selected(), 2);
    EXPECT_EQ(r.grid().text(1, 2), QStringLiteral("1"));
    EXPECT_TRUE(r.buttonsEnabled());
    EXPECT_EQ(r.selectedIndex(), 2);

    // The tick outlives the change: selected() stays 2 and the cell keeps its "1" although the row
    // is written again.
    r.ApplyBarChange(2, 2);
    EXPECT_EQ(r.grid().text(3, 2), QStringLiteral("2"));
    EXPECT_EQ(r.selected(), 2);
    EXPECT_EQ(r.grid().text(1, 2), QStringLiteral("1"));

    // Called after the bar change, because the report takes the candidate as it stands at this
    // moment, here with two bars.
    r.PrepareReport();
    r.PrepareList();
    ASSERT_TRUE(seinouLib().ReportSeinouItem && seinouLib().ReportSeinouList);
    EXPECT_EQ(seinouLib().ReportSeinouItem->ResTekkinInf->n, 2);
    EXPECT_EQ(seinouLib().ReportSeinouList->Count(), 3);
    // Copies, not the window's candidates.
    seinouLib().ResSeinou->ResSeinouList->item(2)->ResTekkinInf->n = 4;
    // The bar data behind ResTekkinInf must be copied too. If only the pointer were copied, the 4
    // just written to the candidate would show up here.
    EXPECT_EQ(seinouLib().ReportSeinouItem->ResTekkinInf->n, 2);
    EXPECT_EQ(seinouLib().ReportSeinouList->item(2)->ResTekkinInf->n, 2);

    // The sprayed frame's cost row: span count and size class Int(500 / 100).
    r.FillGaisanCond();
    EXPECT_EQ(seinouLib().GaisanCond.intNo, 2);
    EXPECT_EQ(seinouLib().GaisanCond.intStdd1, 5);
    EXPECT_EQ(seinouLib().GaisanCond.intSpanNum, 2);
    EXPECT_FLOAT_EQ(seinouLib().GaisanCond.sglColNum, 4.0f);
}

TEST(ResultSeinou, StirrupColumnsWhenStirrupsAreSelected)
{
    SeinouState s;
    seinouLib().CurStirrupRange->IsSelect = true;
    SeinouSession r(1);
    r.Open();
    const grid::SheetModel& g = r.grid();
    bool sawPlaced = false;
    for (int row = 1; row <= candidates(); ++row) {
        if (g.text(3, row).toInt() <= 1)
            continue;
        if (g.text(6, row) == QStringLiteral("配置不可")) {
            EXPECT_EQ(g.cell(6, row).foreColor, CellRed);
            EXPECT_TRUE(g.text(7, row).isEmpty());
            continue;
        }
        sawPlaced = true;
        EXPECT_EQ(g.text(4, row), QStringLiteral("D10")) << row;
        EXPECT_EQ(g.text(5, row), QStringLiteral("2")) << row;
        EXPECT_NE(g.text(9, row), QStringLiteral("-    ")) << row;
    }
    EXPECT_TRUE(sawPlaced);
    EXPECT_NE(g.text(9, 13), QStringLiteral("-"));
}

TEST(ResultSeinou, StirrupsThatCannotBePlacedFailTheirRow)
{
    // Cover 45 mm and D10 stirrups need 2 x (45 + 9.5) mm beside the 400 mm
    // of bars: more than the 500 mm beam holds. The window shows "配置不可"
    // and no check; the candidate fails, and its verdict says OUT as the
    // report's row does, never a blank that reads as nothing wrong.
    SeinouState s;
    seinouLib().CurStirrupRange->IsSelect = true;
    // In numbers, 2 x 54.5 = 109 mm, and 400 + 109 = 509 mm against a width of 500 mm.
    seinouLib().CurDanmenCommon->MinKaburi = 45;
    SeinouSession r(1);
    r.Open();
    const grid::SheetModel& g = r.grid();
    int unplaced = 0;
    for (int row = 1; row <= candidates(); ++row) {
        if (g.text(6, row) != QStringLiteral("配置不可"))
            continue;
        ++unplaced;
        EXPECT_TRUE(g.text(7, row).isEmpty()) << row;
        EXPECT_EQ(g.text(13, row), QStringLiteral("OUT")) << row;
        EXPECT_EQ(g.cell(13, row).foreColor, CellRed) << row;
        // The candidate's own flag is checked beside the cell, so the window and the design cannot
        // disagree. Items count from 1, as the rows do.
        EXPECT_FALSE(section::need(seinouLib().ResSeinou->ResSeinouList).item(int16_t(row))->IsSougouHantei) << row;
    }
    EXPECT_GT(unplaced, 0);
}

TEST(ResultSeinou, DrawingTakesTheTickedCandidate)
{
    SeinouState s;
    pagino::PaginoData shared;
    seinouLib().Pagino = &shared;
    pagino::PaginoData shown;
    // Takes the place of the viewer and keeps the data it would have shown, so the test needs no
    // window.
    setPaginoViewer([&](const draw::RecordingSurface&, const pagino::PaginoData& d, bool) {
        shown = d;
        return true;
    });
    SeinouSession r(1);
    r.Open();
    r.SelectRow(1, 2, 1);
    const bool drawn = result::ExportPaginoSeinou(r.calcKind(), r.selected());
    // The viewer holds a reference to the local variable shown, so it is removed before
    // ASSERT_TRUE, which leaves the test at once on failure.
    setPaginoViewer({});
    ASSERT_TRUE(drawn);
    const CResSeinouItem& item = *seinouLib().ReportSeinouItem;
    EXPECT_EQ(shown.BarName, QStringLiteral("D13"));
    EXPECT_EQ(shown.BarCount, vb::CStr(int32_t(item.ResTekkinInf->n)));
    EXPECT_EQ(shown.BarPitch, QStringLiteral("37.7"));
    EXPECT_FALSE(shown.HasStirrup);
    EXPECT_EQ(shown.StirrupDiameter, 0);
    EXPECT_EQ(shown.FrameMaterial, QStringLiteral("吹付"));
    // The cover is half of what the bars leave of the 500 mm width, rounded down to whole
    // millimetres: a placement length of 385 would give 57.5 and so 57.
    EXPECT_EQ(shown.SideCover, vb::CStr(float(vb::Int((500 - item.ResTekkinInf->HaitiLen) / 2.0))));
    // The export also has to leave the drawn data in the object the module state points to, not
    // just pass it to the viewer.
    EXPECT_EQ(shared, shown);
}

} // namespace

} // namespace kovo
