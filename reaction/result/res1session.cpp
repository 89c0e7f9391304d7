/*
 * Keeps the candidate lists of the allowable-stress design in four sheets, one for each pairing of
 * bar arrangement and direction. ShowResults clears the candidates, prepares the section inputs
 * and fills the sheets of the designed directions, calculating each bar size as its row is
 * written. A tick copies that row's candidate into DanmenKekka and decides whether output is
 * allowed. Changing bars or the ratio refills a sheet and ticks its remembered row again, so the
 * record follows the new figures. The list rows and the cost condition are handed on from the same
 * shared state.
 */
#include "reaction/result/res1session.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/frame/localchecks.h"
#include "reaction/result/gaisanrow.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/danmeninput.h"
#include "reaction/section/stateenv.h"
#include "reaction/section/tekkintable.h"
#include "reaction/state/modulestate.h"

namespace kovo::result {

namespace {

using grid::SheetModel;
using section::typTekkinKouho;
constexpr int Upper = SheetModel::HeadingRow;
constexpr int Lower = SheetModel::HeadingRow + 1;

mSubHanryoku::ModuleState& st()
{
    return mSubHanryoku::state();
}

// Grids 0 and 1 list single bars, 2 and 3 double bars; within each pair the even one is direction
// 0.
bool isDouble(int g)
{
    return g >= 2;
}

int columnsOf(int g)
{
    return isDouble(g) ? 16 : 12;
}

QString barName(int16_t index)
{
    return section::CurrentTekkinTable().row(index).Name;
}

QString num(double v, int decimals)
{
    return vb::FormatDigits(v, decimals);
}

void setCell(SheetModel& s, int col, int row, const QString& text, uint32_t color = CellBlack)
{
    s.setText(col, row, text);
    s.setForeColor(col, row, color);
}

// A cell for which the sheet gives no number counts as 0, so callers need no test for blank cells.
double cellNumber(const SheetModel& s, int col, int row)
{
    return s.number(col, row).value_or(0);
}

} // namespace

// All three must hold: the stirrup is not flagged out, a size is chosen and nw is not 0. The
// answer fills the shear judgement column and decides between green and red for τc.
bool IsStirrupEffective(const typTekkinKouho& R)
{
    return !R.OutStirrup && R.StirrupIndex != 0 && R.nw != 0;
}

// All four grids are set up at once, so a change of Type_Haikin only selects other grids and
// builds nothing.
Res1Session::Res1Session(int16_t calcKind) : calcKind_(calcKind)
{
    for (int g = 0; g < 4; ++g)
        SetupGrid(g);
}

// Lays out headings, widths and locks that stay for the session; ShowResults later clears only
// from row 1 down.
void Res1Session::SetupGrid(int g)
{
    SheetModel& s = grids_[size_t(g)];
    s.setColumnCount(columnsOf(g));
    s.setRowCount(12);
    s.setHeadingRowCount(2);
    s.setText(1, Upper, QStringLiteral("対象"));
    s.joinCells({1, Upper, 1, Lower});
    s.setColumnWidth(1, 3);
    if (!isDouble(g)) {
        // The texts start at column 1, hence lower[c - 1], while widths below is indexed by the
        // column itself. The first four are blank because those columns have one heading joined
        // over both lines.
        const char* lower[] = {"", "", "", "", "σs", "σc", "τc", "τo", "径", "間隔(mm)※", "せん断", "全体"};
        s.setText(2, Upper, QStringLiteral("径"));
        s.setText(3, Upper, QStringLiteral("本数"));
        s.setText(4, Upper, QStringLiteral("鉄筋量\nAs(mm2)"));
        for (int c = 2; c <= 4; ++c)
            s.joinCells({c, Upper, c, Lower});
        s.setText(5, Upper, QStringLiteral("応力度 (N/mm2)"));
        s.joinCells({5, Upper, 8, Upper});
        s.setText(9, Upper, QStringLiteral("スターラップ"));
        s.joinCells({9, Upper, 10, Upper});
        s.setText(11, Upper, QStringLiteral("判定"));
        s.joinCells({11, Upper, 12, Upper});
        for (int c = 5; c <= 12; ++c)
            s.setText(c, Lower, QString::fromUtf8(lower[c - 1]));
        const double widths[] = {0, 3, 5, 5, 8, 7, 7, 7, 7, 5, 11, 0, 0};
        for (int c = 2; c <= 12; ++c)
            s.setColumnWidth(c, widths[c]);
    } else {
        // Here only column 1 is joined over both lines, so the lower texts are written from column
        // 2 on.
        const char* lower[] = {"", "径", "本数", "鉄筋量\n(mm2)", "径", "本数", "鉄筋量\n(mm2)", "σs", "σs'",
                               "σc", "τc", "τo", "径", "間隔(mm)※", "せん断", "全体"};
        s.setText(2, Upper, QStringLiteral("引張側"));
        s.joinCells({2, Upper, 4, Upper});
        s.setText(5, Upper, QStringLiteral("圧縮側"));
        s.joinCells({5, Upper, 7, Upper});
        s.setText(8, Upper, QStringLiteral("応力度 (N/mm2)"));
        s.joinCells({8, Upper, 12, Upper});
        s.setText(13, Upper, QStringLiteral("スターラップ"));
        s.joinCells({13, Upper, 14, Upper});
        s.setText(15, Upper, QStringLiteral("判定"));
        s.joinCells({15, Upper, 16, Upper});
        for (int c = 2; c <= 16; ++c)
            s.setText(c, Lower, QString::fromUtf8(lower[c - 1]));
        const double widths[] = {0, 3, 5, 5, 8, 5, 5, 8, 7, 7, 7, 7, 7, 5, 11, 0, 0};
        for (int c = 2; c <= 16; ++c)
            s.setColumnWidth(c, widths[c]);
    }
    // The judgement columns are data, not shown.
    s.setColumnHidden(isDouble(g) ? DoubleShearCol : SingleShearCol, true);
    s.setColumnHidden(isDouble(g) ? DoubleOverallCol : SingleOverallCol, true);
    for (int c = 2; c <= columnsOf(g); ++c)
        s.setLocked(c, SheetModel::All, true);
    // The first column ticks a candidate, before the grid is filled too.
    s.setCellType(1, SheetModel::All, grid::CellType::Check);
}

// dir counts from 0: double bars (Type_Haikin 1) in direction 1 are grid 2 + 1 = 3.
int Res1Session::gridOf(int16_t dir) const
{
    return 2 * st().HanInf.Type_Haikin + dir;
}

int Res1Session::shownGrid() const
{
    const int base = 2 * st().HanInf.Type_Haikin;
    // With both directions designed the tab, counted from 1, chooses: double bars on tab 2 give 2
    // + 2 - 1 = 3. Otherwise directions_ itself names the only direction.
    if (directions_ == 2)
        return base + tab_ - 1;
    return directions_ == 1 ? base + 1 : base;
}

// Counts from 1, unlike the dir arguments, so callers subtract 1. Only an irregular section with
// Buntan 0 lets the tab decide; in other cases Buntan does.
int16_t Res1Session::currentDirection() const
{
    const typHanInf& r = st().HanInf;
    if (r.Type_Danmen == 1 && r.Buntan == 0)
        return tab_;
    return r.Buntan == 2 ? 2 : 1;
}

bool Res1Session::Open()
{
    typHanInf& r = st().HanInf;
    // Opening drops a ratio that ChangeTekkinhi left in the record.
    r.TekkinHi = 1;
    ShowResults();
    // No row carries the automatic design's bar name, so nothing is ticked and output stays off as
    // SetupGrids left it.
    if (autoRow_ == 0)
        return false;
    // The automatic design's bars are ticked in the grids that were filled.
    const int16_t row = autoRow_;
    // Rows are bar-size indexes, so the same row number means the same size in both directions'
    // grids.
    for (int16_t dir = 0; dir < 2; ++dir) {
        if ((dir == 0 && directions_ == 1) || (dir == 1 && directions_ == 0))
            continue;
        SelectCandidateRow(gridOf(dir), 1, row, 1);
    }
    SetOutputEnabled(true);
    return true;
}

// Goes through ShowResults, which clears the candidates and ticks: bars changed by hand and the
// selection are lost, and output is off until a new tick.
void Res1Session::setShowFailures(bool on)
{
    showOut_ = on;
    ShowResults();
}

// The order matters. Candidates are emptied before the fill so that no earlier size or count is
// carried over, PrepareDanmenInput comes before the labels and grids that read its inputs, and
// directions_ must be known before choosing which grids to fill.
void Res1Session::ShowResults()
{
    st().SectionDesign.TekkinKouho.clear();
    ticked_ = {};
    tickedRow_ = {};
    SetupGrids();
    auto env = section::StateSectionEnv();
    mSubHanryoku::PrepareDanmenInput(env);
    directions_ = basCalc::GetDesignDirection(st().HanInf);
    tab_ = 1;
    FillLabels();
    // A directions_ of 0 fills only the first direction, 1 only the second, and 2 both.
    if (directions_ != 1)
        FillGrid(0);
    if (directions_ != 0)
        FillGrid(1);
}

void Res1Session::SetupGrids()
{
    // No row is ticked after this, so neither a bar change nor output may stay enabled.
    barChange_ = false;
    SetOutputEnabled(false);
    for (SheetModel& s : grids_) {
        // Takes away the filler rows of the last fill before clearing.
        s.setRowCount(12);
        s.clearBlock({0, 1, s.columnCount(), s.rowCount()});
        for (int row = 1; row <= s.rowCount(); ++row)
            for (int col = 1; col <= s.columnCount(); ++col)
                s.setForeColor(col, row, CellBlack);
    }
}

void Res1Session::FillLabels()
{
    const typHanInf& r = st().HanInf;
    const auto& in = st().SectionDesign.inputs;
    const bool si = st().SIunit == 1;
    labels_.Td = vb::Format(r.HoseiAnchor, QStringLiteral("0.0"));
    // Entry 0 is what the labels start with; SelectTab replaces it with the entry of the chosen
    // direction.
    labels_.Mmax = vb::Format(r.Mmax[0], QStringLiteral("0.00"));
    labels_.Smax = vb::Format(r.Smax[0], QStringLiteral("0.00"));
    labels_.TdUnit = si ? QStringLiteral("(kN/本)") : QStringLiteral("(tf/本)");
    labels_.MUnit = si ? QStringLiteral("(kN･m)") : QStringLiteral("(tf･m)");
    labels_.SUnit = si ? QStringLiteral("(kN)") : QStringLiteral("(tf)");
    labels_.sizes = {in.Design_b[0], in.Design_h[0], in.Design_d[0], in.Design_d2[0]};
    const auto fmt = [si](float v, const char* siPattern, const char* gravPattern) {
        return vb::Format(v, QString::fromLatin1(si ? siPattern : gravPattern));
    };
    for (int g = 0; g < 4; ++g) {
        // Both grids of a direction share its inputs: grids 1 and 3 read entry 1.
        const auto d = size_t(g % 2);
        auto& l = labels_.limits[size_t(g)];
        // Double-bar grids show no single required area, so this limit stays blank there.
        l[0] = isDouble(g) ? QString() : fmt(in.DesignAs1[d], "##0.0", "#0.000");
        l[1] = fmt(in.Sigmasa, "##0.0", "####0");
        l[2] = fmt(in.Sigmaca, "#0.0", "##0");
        l[3] = fmt(in.Tauca, "0.000", "#0.00");
        l[4] = fmt(in.Tauoa, "0.00", "#0.0");
    }
    labels_.ground = inputview::JibanshijiOf(r);
    labels_.groundShown = r.IsSiji && r.q > 0;
}

void Res1Session::SelectTab(int16_t t)
{
    // Tabs exist only when both directions are designed; other calls change nothing.
    if (directions_ != 2 || (t != 1 && t != 2))
        return;
    tab_ = t;
    const typHanInf& r = st().HanInf;
    const auto& in = st().SectionDesign.inputs;
    const auto d = size_t(t - 1);
    // Mmax and Smax keep the directions at 1 and 2, whereas the section inputs keep them at 0 and
    // 1, hence both t and d.
    labels_.Mmax = vb::Format(r.Mmax[t], QStringLiteral("0.00"));
    labels_.Smax = vb::Format(r.Smax[t], QStringLiteral("0.00"));
    labels_.sizes = {in.Design_b[d], in.Design_h[d], in.Design_d[d], in.Design_d2[d]};
    // Has to follow the change of tab_, from which shownGrid finds the grid.
    barChange_ = tickedFlag(shownGrid());
}

// Calculates and writes the twelve bar sizes of one direction. The row number is the bar-size
// index throughout, also for sizes that are hidden, so ticks, candidates and sheet rows can share
// one number.
void Res1Session::FillGrid(int16_t dir)
{
    const typHanInf& r = st().HanInf;
    const int g = gridOf(dir);
    SheetModel& s = grids_[size_t(g)];
    const CDataTekkinRange& range = section::need(st().CurTekkinRange);
    const auto& table = section::CurrentTekkinTable();
    const auto& in = st().SectionDesign.inputs;
    const auto d = size_t(dir);
    auto env = section::StateSectionEnv();
    const QString& autoBar = st().SelectTekkinText;

    s.setRedraw(false);
    s.setRowCount(12);
    // Starts at 0 on each fill, so it tells of the grid filled last.
    autoRow_ = 0;
    int firstShown = 0;
    int shown = 0;
    for (int16_t row = 1; row <= 12; ++row) {
        s.setRowHidden(row, false);
        // Sizes outside the range or not in use are neither calculated nor written. Their name
        // cell stays blank after SetupGrids, and CopyListRows passes over them.
        if (row < range.IndexMin || row > range.IndexMax || !table.row(row).IsUse) {
            s.setRowHidden(row, true);
            continue;
        }
        // A reference into the shared state, so the row is written from the same candidate that
        // the calculation works on.
        typTekkinKouho& R = st().SectionDesign.TekkinKouho.at(dir, row);
        // 0 means no size chosen yet, and the row's own size is taken. Sizes set by ApplyBarChange
        // are not 0 and survive the refill.
        if (R.TekkinIndex == 0)
            R.TekkinIndex = row;
        if (R.TekkinIndex2 == 0)
            R.TekkinIndex2 = row;
        bool passed = false;
        // A width of 0 means this direction has no section: nothing is calculated and the row
        // counts as failed.
        if (in.Design_b[d] != 0) {
            if (r.Type_Haikin == 0) {
                passed = basCalc::CalcTanTekkin(env, dir, row, in.DesignAs1[d], in.Design_b[d], in.Design_d[d],
                                                in.Design_h[d]);
                FillRowSingle(g, row, R);
                s.setText(SingleShearCol, row, IsStirrupEffective(R) ? QStringLiteral("1") : QStringLiteral("0"));
                s.setText(SingleOverallCol, row, passed ? QStringLiteral("1") : QStringLiteral("0"));
            } else {
                passed = basCalc::CalcFukuTekkin(env, dir, row, in.DesignAs1[d], in.Design_b[d], in.Design_d[d],
                                                 in.Design_d2[d], in.Design_h[d]);
                FillRowDouble(g, row, R);
                s.setText(DoubleShearCol, row, IsStirrupEffective(R) ? QStringLiteral("1") : QStringLiteral("0"));
                s.setText(DoubleOverallCol, row, passed ? QStringLiteral("1") : QStringLiteral("0"));
            }
        }
        // Hidden only after its cells were written, so a failing size still reaches the report
        // list through CopyListRows.
        if (!showOut_ && !passed)
            s.setRowHidden(row, true);
        // Compares the name shown, which after a bar change is that of the new size.
        if (!autoBar.isEmpty() && autoBar == s.text(2, row))
            autoRow_ = row;
        if (passed || showOut_) {
            ++shown;
            if (firstShown == 0)
                firstShown = row;
        }
    }
    // With no row shown the sheet gets 24 rows, and the cursor goes to the first filler, row 13.
    if (firstShown == 0)
        firstShown = 13;
    // Twelve row lines stay visible: filler rows take the place of hidden ones.
    s.setRowCount(24 - shown);
    // With 5 sizes shown there are 24 - 5 = 19 rows: 7 of the 12 candidates are hidden and rows 13
    // to 19 are fillers, which leaves 5 + 7 = 12 lines in view. The fillers are new rows, so cell
    // type and lock are set again for the whole column.
    for (int row = 1; row <= s.rowCount(); ++row) {
        s.setCellType(1, row, grid::CellType::Check);
        // A filler row is no candidate: nothing in it can be ticked or typed.
        s.setLocked(1, row, row > 12);
    }
    for (int c = 2; c <= s.columnCount(); ++c)
        s.setLocked(c, SheetModel::All, true);
    // The row heads count the twelve lines on screen, 1 to 12, instead of
    // the bar-size indexes behind them, which hidden sizes would leave gapped.
    int line = 0;
    for (int row = 1; row <= s.rowCount(); ++row)
        s.setText(0, row, s.isRowHidden(row) ? QString() : QString::number(++line));
    s.setActiveCell(1, firstShown);
    s.setRedraw(true);
}

void Res1Session::FillStirrupCells(int g, int col, int row, const typTekkinKouho& R)
{
    SheetModel& s = grids_[size_t(g)];
    // StirrupIndex 0 means no stirrup was chosen, so there is nothing to write. A chosen size with
    // nw 0 is different: it is named, with a red note that it cannot be placed.
    if (R.StirrupIndex == 0)
        return;
    if (R.nw == 0) {
        setCell(s, col, row, barName(R.StirrupIndex));
        setCell(s, col + 1, row, QStringLiteral("配置不可"), CellRed);
        return;
    }
    // The size turns red from an nw of 100 on; the spacing also turns red when the stirrup is
    // flagged out.
    setCell(s, col, row, barName(R.StirrupIndex), R.nw > 99 ? CellRed : CellBlack);
    // The spacing used comes first and the calculated one in brackets: 150 and 163.2 read
    // "150(163.2)". CopyListRows passes this text on unchanged.
    const QString spacing = vb::CStr(R.s) + QLatin1Char('(') + vb::CStr(R.sCalc) + QLatin1Char(')');
    setCell(s, col + 1, row, spacing, R.nw >= 100 || R.OutStirrup ? CellRed : CellBlack);
}

// Main bars that the section cannot hold (the cover or the placement width
// is not kept) have no stresses: in place of zeros, which would read as
// passing values, the first stress cell says so in red and the cells after
// it up to the last stirrup cell stay empty.
void Res1Session::FillNotPlaced(int g, int row, int stressCol, int lastCol)
{
    SheetModel& s = grids_[size_t(g)];
    setCell(s, stressCol, row, QStringLiteral("配置不可"), CellRed);
    for (int col = stressCol + 1; col <= lastCol; ++col)
        setCell(s, col, row, QString());
}

void Res1Session::FillRowSingle(int g, int row, const typTekkinKouho& R)
{
    SheetModel& s = grids_[size_t(g)];
    setCell(s, 2, row, barName(R.TekkinIndex));
    // The count is still shown, in red, but the area and everything from the stresses on is
    // withheld.
    if (R.NoBarsPlaced) {
        setCell(s, 3, row, num(R.n, 0), CellRed);
        setCell(s, 4, row, QString());
        FillNotPlaced(g, row, 5, 10);
        return;
    }
    // A count equal to nMax is still black; only one above it turns red.
    setCell(s, 3, row, num(R.n, 0), R.n > R.nMax ? CellRed : CellBlack);
    setCell(s, 4, row, num(R.TekkinAs, 1));
    setCell(s, 5, row, num(R.Sigmas, 1), R.OutSigmas ? CellRed : CellBlack);
    setCell(s, 6, row, num(R.Sigmac, 2), R.OutSigmac ? CellRed : CellBlack);
    // Black when τc needs no stirrup, green when it needs one and the chosen one is effective, red
    // when it needs one and has none that is.
    const uint32_t tau = R.NeedStirrup ? (IsStirrupEffective(R) ? CellGreen : CellRed) : CellBlack;
    setCell(s, 7, row, num(R.Tauc, 3), tau);
    setCell(s, 8, row, num(R.Tau0, 3), R.OutTau0 ? CellRed : CellBlack);
    FillStirrupCells(g, 9, row, R);
}

void Res1Session::FillRowDouble(int g, int row, const typTekkinKouho& R)
{
    SheetModel& s = grids_[size_t(g)];
    setCell(s, 2, row, barName(R.TekkinIndex));
    // Both bar sets keep their size and count, the counts in red, while both areas are blanked.
    if (R.NoBarsPlaced) {
        setCell(s, 3, row, num(R.n, 0), CellRed);
        setCell(s, 5, row, barName(R.TekkinIndex2));
        setCell(s, 6, row, num(R.nComp, 0), CellRed);
        setCell(s, 4, row, QString());
        setCell(s, 7, row, QString());
        FillNotPlaced(g, row, 8, 14);
        return;
    }
    setCell(s, 3, row, num(R.n, 0));
    setCell(s, 4, row, num(R.TekkinAs, 1));
    setCell(s, 5, row, barName(R.TekkinIndex2));
    setCell(s, 6, row, num(R.nComp, 0));
    setCell(s, 7, row, num(R.TekkinAs2, 1));
    setCell(s, 8, row, num(R.Sigmas, 1), R.OutSigmas ? CellRed : CellBlack);
    // The compression bars have no flag of their own; both steel stresses turn red together.
    setCell(s, 9, row, num(R.Sigmas2, 2), R.OutSigmas ? CellRed : CellBlack);
    setCell(s, 10, row, num(R.Sigmac, 2), R.OutSigmac ? CellRed : CellBlack);
    const uint32_t tau = R.NeedStirrup ? (IsStirrupEffective(R) ? CellGreen : CellRed) : CellBlack;
    setCell(s, 11, row, num(R.Tauc, 3), tau);
    setCell(s, 12, row, num(R.Tau0, 3), R.OutTau0 ? CellRed : CellBlack);
    FillStirrupCells(g, 13, row, R);
}

void Res1Session::SetOutputEnabled(bool on)
{
    output_ = on;
}

// Output needs a tick in the current arrangement's grids. One is enough for a regular section or a
// Buntan other than 0; an irregular section with Buntan 0 needs both directions ticked.
void Res1Session::decideOutput()
{
    const typHanInf& r = st().HanInf;
    const int base = 2 * r.Type_Haikin;
    const bool V = tickedFlag(base);
    const bool H = tickedFlag(base + 1);
    bool on;
    if (r.Type_Danmen == 0)
        on = V || H;
    else if (r.Buntan != 0)
        on = V || H;
    else
        on = V && H;
    SetOutputEnabled(on);
}

void Res1Session::SelectCandidateRow(int g, int col, int row, int state)
{
    // Only the tick column of the four grids counts; events elsewhere leave the state alone.
    if (col != 1 || g < 0 || g > 3)
        return;
    SheetModel& s = grids_[size_t(g)];
    if (row > 12) {
        // A filler row holds no candidate: its tick is undone.
        s.setText(1, row, QString());
        return;
    }
    if (row < 1)
        return;
    if (state == 1) {
        // Keeps one tick per grid: the box of the row ticked before is emptied. Ticking the same
        // row again skips this.
        if (ticked_[size_t(g)] != 0 && tickedRow_[size_t(g)] != row)
            s.setText(1, tickedRow_[size_t(g)], QString());
        s.setText(1, row, QStringLiteral("1"));
        ticked_[size_t(g)] = 1;
        tickedRow_[size_t(g)] = int16_t(row);
        barChange_ = true;
        // Copied before output is decided, so DanmenKekka already holds this row when output
        // becomes possible.
        CopyCandidate(g, row);
        decideOutput();
    } else {
        s.setText(1, row, QString());
        // tickedRow_ and the copied result stay as they are; ticked_ alone says whether the tick
        // is in force.
        ticked_[size_t(g)] = 0;
        barChange_ = false;
        SetOutputEnabled(false);
    }
}

// Turns one candidate into the direction's chosen-section record. Bar name, count and judgements
// come from the sheet, the calculated values from the candidate. The row must have been filled
// first, or its cells and candidate hold nothing to copy.
void Res1Session::CopyCandidate(int g, int row)
{
    const SheetModel& s = grids_[size_t(g)];
    const int16_t dir = int16_t(g % 2);
    const typTekkinKouho& R = st().SectionDesign.TekkinKouho.at(dir, int16_t(row));
    typDanmenKekka& k = st().DanmenKekka[size_t(dir)];
    const bool dbl = isDouble(g);

    k.TekkinName = s.text(2, row);
    k.TekkinNum = vb::CInt(cellNumber(s, 3, row));
    // The area the stresses were computed with: the grid shows it to one
    // decimal, which in cm² would print 5.1 beside four bars of 1.267.
    k.TekkinAs = R.TekkinAs;
    k.TekkinAsReq = R.as1;
    k.ValueU = R.u1;
    // The fields of the second bar set are written for single bars too, as blank or 0, so that
    // values of an earlier double-bar choice do not remain.
    k.TekkinNameDash = dbl ? barName(R.TekkinIndex2) : QString();
    k.TekkinNumDash = dbl ? R.nComp : int16_t(0);
    k.TekkinAsDash = dbl ? R.TekkinAs2 : 0;
    k.TekkinAsReqDash = dbl ? R.as2 : 0;
    k.ValueUDash = dbl ? R.u2 : 0;
    k.Sigmas = R.Sigmas;
    k.SigmasDash = dbl ? R.Sigmas2 : 0;
    k.Sigmac = R.Sigmac;
    k.Tauc = R.Tauc;
    k.Tauo = R.Tau0;
    // Without a stirrup size, name and pitch are emptied so that the last choice does not show
    // through.
    k.StirrupName = R.StirrupIndex != 0 ? barName(R.StirrupIndex) : QString();
    k.StirrupNum = R.nw;
    k.StirrupAs = R.asw;
    k.StirrupPitch = R.StirrupIndex != 0 ? vb::CInt(R.s) : int16_t(0);
    k.Sc = R.Sc;
    k.Sv = R.Ss;
    k.AsBar = R.StirrupAsReq;
    k.Value23 = R.p1;
    k.P = R.p2;
    k.K = R.k;
    k.J = R.j;
    k.M = R.SigmaRatio;
    k.X = dbl ? R.x : 0;
    k.Phi = R.Phai;
    k.Ld = R.la;
    // The hidden judgement columns are the only place where FillGrid leaves the outcome of the
    // whole check, so it is read back from there.
    k.JudgeOK = s.text(dbl ? DoubleOverallCol : SingleOverallCol, row) == QLatin1String("1");
    k.JudgeMark = s.text(dbl ? DoubleShearCol : SingleShearCol, row) == QLatin1String("1");
}

// Meant for a direction in which a row has been ticked; until then tickedRow_ is 0 and names no
// candidate.
const typTekkinKouho& Res1Session::barChangeCandidate() const
{
    const int16_t t = currentDirection();
    const int g = t - 1 + 2 * st().HanInf.Type_Haikin;
    return st().SectionDesign.TekkinKouho.at(int16_t(t - 1), tickedRow_[size_t(g)]);
}

// Puts the given sizes and counts into the ticked candidate and recalculates the direction's whole
// list with them. The candidate keeps its row even if its new size belongs to another one.
void Res1Session::ApplyBarChange(int16_t tIndex, int16_t tCount, int16_t cIndex, int16_t cCount)
{
    const int16_t t = currentDirection();
    const int g = t - 1 + 2 * st().HanInf.Type_Haikin;
    const int16_t row = tickedRow_[size_t(g)];
    typTekkinKouho& R = st().SectionDesign.TekkinKouho.at(int16_t(t - 1), row);
    R.TekkinIndex = tIndex;
    R.n = tCount;
    R.TekkinIndex2 = cIndex;
    R.nComp = cCount;
    FillGrid(int16_t(t - 1));
    ticked_[size_t(g)] = 0;
    // Ticking the row again carries the recalculated values into DanmenKekka and decides output
    // anew.
    SelectCandidateRow(g, 1, row, 1);
}

void Res1Session::reselect(int g)
{
    ticked_[size_t(g)] = 0;
    // A grid in which no row was ever ticked has 0 here and stays without a tick.
    if (tickedRow_[size_t(g)] != 0)
        SelectCandidateRow(g, 1, tickedRow_[size_t(g)], 1);
}

void Res1Session::ChangeTekkinhi(double value)
{
    // Both limits are allowed: 0.01 and 1.00 pass. Any other value is ignored, leaving record and
    // grids as they were.
    if (value < 0.01 || value > 1.00)
        return;
    typHanInf& r = st().HanInf;
    r.TekkinHi = float(value);
    auto env = section::StateSectionEnv();
    // Clears the counts of all twelve sizes, so neither those of the old ratio nor those from a
    // bar change enter the refill. The chosen sizes are kept.
    const auto zeroCounts = [](int16_t dir) {
        for (int16_t i = 1; i <= 12; ++i) {
            auto& R = st().SectionDesign.TekkinKouho.at(dir, i);
            R.n = 0;
            R.nComp = 0;
        }
    };
    if (r.Type_Danmen == 1 && r.Buntan == 0) {
        // The required bars are worked out from the record with its new ratio and the section
        // inputs prepared after that; FillGrid reads those inputs, so it must come last.
        mSubHanryoku::CalcHituyouTekkin(r);
        mSubHanryoku::PrepareDanmenInput(env);
        for (int16_t dir = 0; dir < 2; ++dir) {
            zeroCounts(dir);
            FillGrid(dir);
            reselect(gridOf(dir));
        }
        return;
    }
    // Only one direction is designed here; the other one's candidates and grid are left untouched.
    const int16_t dir = int16_t(currentDirection() - 1);
    zeroCounts(dir);
    mSubHanryoku::CalcHituyouTekkin(r);
    mSubHanryoku::PrepareDanmenInput(env);
    FillGrid(dir);
    reselect(gridOf(dir));
}

// Copies the list of the current arrangement for both directions. A direction that was not
// designed has a blank grid and ends up with an empty list.
void Res1Session::CopyListRows()
{
    const bool dbl = st().HanInf.Type_Haikin != 0;
    for (int16_t dir = 0; dir < 2; ++dir) {
        typDanmenKekka& k = st().DanmenKekka[size_t(dir)];
        // Slots of an earlier, longer list must not reach the report.
        k.ClearList();
        const SheetModel& s = grids_[size_t(gridOf(dir))];
        int slot = 0;
        for (int row = 1; row <= 12; ++row) {
            // A blank name marks a size that was not calculated. Filled rows are packed from slot
            // 1 on: if only rows 3 and 5 are filled, they take slots 1 and 2.
            if (s.text(2, row).isEmpty())
                continue;
            ++slot;
            const auto n = [&](int col) { return cellNumber(s, col, row); };
            if (!dbl) {
                k.ListText1[slot] = s.text(2, row);
                k.ListA[slot] = n(3);
                k.ListB[slot] = n(4);
                k.ListG[slot] = n(5);
                k.ListI[slot] = n(6);
                k.ListJ[slot] = n(7);
                k.ListK[slot] = n(8);
                k.ListText4[slot] = s.text(9, row);
                k.ListPitchText[slot] = s.text(10, row);
                k.ListFlag1[slot] = s.text(SingleShearCol, row) == QLatin1String("1");
                k.ListFlag2[slot] = s.text(SingleOverallCol, row) == QLatin1String("1");
            } else {
                // ListG, ListI, ListJ and ListK hold σs, σc, τc and τo in both arrangements, read
                // three or four columns further right here. ListH, the σs' value, is filled for
                // double bars only.
                k.ListText2[slot] = s.text(2, row);
                k.ListC[slot] = n(3);
                k.ListD[slot] = n(4);
                k.ListText3[slot] = s.text(5, row);
                k.ListE[slot] = n(6);
                k.ListF[slot] = n(7);
                k.ListG[slot] = n(8);
                k.ListH[slot] = n(9);
                k.ListI[slot] = n(10);
                k.ListJ[slot] = n(11);
                k.ListK[slot] = n(12);
                k.ListText4[slot] = s.text(13, row);
                k.ListPitchText[slot] = s.text(14, row);
                k.ListFlag1[slot] = s.text(DoubleShearCol, row) == QLatin1String("1");
                k.ListFlag2[slot] = s.text(DoubleOverallCol, row) == QLatin1String("1");
            }
        }
    }
}

void Res1Session::FillGaisanCond()
{
    const typHanInf& r = st().HanInf;
    // Only an irregular section passes its current direction on; a regular one is always handed
    // over as direction 1.
    const int16_t dir = r.Type_Danmen == 1 ? currentDirection() : int16_t(1);
    // The namespace is needed: the bare name would find this member function, which takes no
    // arguments, instead of the free one.
    result::FillGaisanCond(r, dir, st().SIunit, st().GaisanCond);
}

} // namespace kovo::result
