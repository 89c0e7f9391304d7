/*
 * Runs the limit-state check of a beam section and lays its candidates out in a grid, row i
 * holding list item i. A calculation prepares the section inputs, has the check fill the shared
 * limit-state result, and then refills labels and grid from that result. Ticking a row stores its
 * number, and the bar change, the reports and the getters reach the candidate through that number.
 * The module state is shared with the rest of the program, so the result object and its list must
 * exist before a fill or a tick.
 */
#include "reaction/result/seinousession.h"

#include "common/numeric/projectformat.h"
#include "common/vb/vbdigits.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/result/gaisanrow.h"
#include "reaction/result/res1session.h"
#include "reaction/section/danmeninput.h"
#include "reaction/section/seinoucheck.h"
#include "reaction/section/stateenv.h"
#include "reaction/state/modulestate.h"

#include <algorithm>

namespace kovo::result {

namespace {

using grid::SheetModel;
constexpr int Row1 = SheetModel::HeadingRow;
constexpr int Row2 = SheetModel::HeadingRow + 1;
constexpr int Row3 = SheetModel::HeadingRow + 2;
// Row 13 lies directly under the twelve candidate rows, so a loop over candidates has to stop at
// 12 or it overwrites the conditions.
constexpr int JudgeRow = 13;
constexpr uint32_t HeaderBack = 0xF7FEE0; // RGB(224, 254, 247)

mSubHanryoku::ModuleState& st()
{
    return mSubHanryoku::state();
}

CResSeinou& res()
{
    return section::need(st().ResSeinou);
}

// The exact comparison works because the marker is a stored constant, not a calculated value.
bool unset(float v)
{
    return v == vb::UnsetSingle;
}

// A verdict of 0, used below for a check that was passed over, also gives red, so a dash in such a
// cell is red, not black.
uint32_t judged(int16_t hantei)
{
    return hantei == 1 ? CellBlack : CellRed;
}

// Text and colour are set together so that a refill cannot leave the red of an earlier value on a
// cell that now passes.
void put(SheetModel& s, int col, int row, const QString& text, uint32_t color = CellBlack)
{
    s.setText(col, row, text);
    s.setForeColor(col, row, color);
}

} // namespace

SeinouSession::SeinouSession(int16_t calcKind) : calcKind_(calcKind)
{
    SetupGrid();
}

void SeinouSession::SetupGrid()
{
    SheetModel& s = grid_;
    s.setColumnCount(13);
    s.setRowCount(13);
    s.setHeadingRowCount(3);
    const auto head = [&](int col, int row, const char* text) { s.setText(col, row, QString::fromUtf8(text)); };
    head(1, Row1, "対象");
    // The four numbers are left column, top row, right column and bottom row; the caption goes in
    // the top left cell of the joined block.
    s.joinCells({1, Row1, 1, Row3});
    head(2, Row1, "主鉄筋");
    s.joinCells({2, Row1, 3, Row1});
    head(2, Row2, "径");
    s.joinCells({2, Row2, 2, Row3});
    head(3, Row2, "本数\n(片側)");
    s.joinCells({3, Row2, 3, Row3});
    head(4, Row1, "スターラップ");
    s.joinCells({4, Row1, 6, Row1});
    head(4, Row2, "径");
    s.joinCells({4, Row2, 4, Row3});
    head(5, Row2, "本数");
    s.joinCells({5, Row2, 5, Row3});
    head(6, Row2, "間隔\n(mm)");
    s.joinCells({6, Row2, 6, Row3});
    head(7, Row1, "終局限界状態");
    s.joinCells({7, Row1, 10, Row1});
    head(7, Row2, "曲げモーメント");
    s.joinCells({7, Row2, 8, Row2});
    head(7, Row3, "鉄筋比");
    head(8, Row3, "安全性");
    head(9, Row2, "せん断力");
    s.joinCells({9, Row2, 10, Row2});
    head(9, Row3, "斜め圧縮\n破壊");
    head(10, Row3, "安全性");
    head(11, Row1, "使用限界状態");
    s.joinCells({11, Row1, 12, Row1});
    head(11, Row2, "曲げ\nひび割れ");
    s.joinCells({11, Row2, 11, Row3});
    head(12, Row2, "せん断\nひび割れ");
    s.joinCells({12, Row2, 12, Row3});
    head(13, Row1, "判定");
    s.joinCells({13, Row1, 13, Row3});
    // The design widths in characters, plus room for our wider grid font and
    // the conditions of row 13 ("≦0.01234", "≦1011.35").
    const double widths[] = {0, 3.0, 4.0, 5.37, 4.0, 4.12, 6.62, 10.0, 7.5, 10.0, 7.5, 7.5, 7.5, 5.5};
    // Columns count from 1, so the leading 0 in the width table is a filler that keeps index and
    // column equal.
    for (int c = 1; c <= 13; ++c)
        s.setColumnWidth(c, widths[c] + 1.5);
    // Column 1 stays open for the tick boxes. The lock of its condition cell has to follow this
    // loop, which would otherwise open that cell again.
    for (int c = 1; c <= 13; ++c)
        s.setLocked(c, SheetModel::All, c != 1);
    for (int row = 1; row <= 12; ++row)
        s.setCellType(1, row, grid::CellType::Check);
    // The row of judgement conditions.
    s.setLocked(1, JudgeRow, true);
    s.setCellType(1, JudgeRow, grid::CellType::Static);
    s.setText(1, JudgeRow, QStringLiteral("判定条件"));
    s.joinCells({1, JudgeRow, 6, JudgeRow});
    // These four columns hold ratios with the fixed limit 1.00. The limits of columns 7 and 9 come
    // from the calculation and are written in ShowResSeinou.
    for (int c : {8, 10, 11, 12})
        s.setText(c, JudgeRow, QStringLiteral("≦1.00"));
    s.setText(13, JudgeRow, QStringLiteral("-"));
    for (int c = 1; c <= 13; ++c)
        s.setBackColor(c, JudgeRow, HeaderBack);
}

// The result is reset before the check, and the tick comes last because preselected_ is found
// while the grid is being filled. Without a matching row no tick is set and the buttons stay
// disabled.
bool SeinouSession::Open()
{
    buttons_ = false;
    selected_ = 0;
    res().InitData();
    ExecCalcSeinou(false);
    if (preselected_ == 0)
        return false;
    SelectRow(1, preselected_, 1);
    return true;
}

// The order is fixed: the check reads the inputs prepared in env, and the display reads the result
// the check leaves in the module state.
void SeinouSession::ExecCalcSeinou(bool changeMode)
{
    auto env = section::StateSectionEnv();
    mSubHanryoku::PrepareDanmenInput(env);
    basCalcSeinou::CalcSeinou(env, changeMode ? 1 : 0);
    ShowResSeinou();
}

void SeinouSession::ShowResSeinou()
{
    const CResSeinou& r = res();
    const CResWakuInf& waku = section::need(r.WakuInfo);
    labels_.Td = vb::Format(st().HanInf.SekkeiAnchor, QStringLiteral("0.0"));
    labels_.b = vb::CStr(waku.b);
    labels_.h = vb::CStr(waku.h);
    labels_.d = vb::CStr(waku.d);
    const QString kajyuu = ProjectFormat::instance().Kajyuu();
    labels_.SyukyokuMd = vb::Format(r.Md_Moment, kajyuu);
    labels_.SyukyokuVd = vb::Format(r.Vd_Sendan, kajyuu);
    labels_.ShiyouMd = vb::Format(r.Md_MageHibi, kajyuu);
    labels_.ShiyouVd = vb::Format(r.Vd_SendanHibi, kajyuu);

    // Column 1 is left out so that the tick survives a recalculation. FillRow may return early and
    // relies on these cells being blank and black already.
    for (int row = 1; row <= 12; ++row)
        for (int col = 2; col <= 13; ++col)
            put(grid_, col, row, QString());
    preselected_ = 0;
    const CResSeinouList& list = section::need(r.ResSeinouList);
    // A longer list is cut at 12 to keep row 13 free for the conditions.
    const int count = std::min<int>(list.Count(), 12);
    for (int i = 1; i <= count; ++i) {
        FillRow(i);
        // The comparison uses the bar name FillRow has just written to column 2, so it must follow
        // that call. If two rows carry the same name the later one is taken; an empty text selects
        // none.
        const QString& bar = st().SelectTekkinText;
        if (!bar.isEmpty() && grid_.text(2, i) == bar)
            preselected_ = int16_t(i);
    }
    if (count == 0)
        return;
    // Both calculated limits are read from the first candidate and stand for the whole column. An
    // unset limit leaves the cell as it is.
    const CResSeinouItem& first = section::need(list.item(1));
    const float pb75 = section::need(first.ResMoment).pb75;
    if (!unset(pb75))
        grid_.setText(7, JudgeRow, QStringLiteral("≦") + vb::CStr(pb75));
    const bool stirrups = section::need(st().CurStirrupRange).IsSelect;
    const float vwcd = section::need(first.ResSendan).Vwcd;
    if (!stirrups)
        grid_.setText(9, JudgeRow, QStringLiteral("-"));
    else if (!unset(vwcd))
        grid_.setText(9, JudgeRow, QStringLiteral("≦") + vb::CStr(vwcd));
}

// Writes the cells from left to right and stops early where later checks have no result to show.
// The dashes for missing stirrups match the dash in the condition row.
void SeinouSession::FillRow(int row)
{
    SheetModel& s = grid_;
    const CResSeinouItem& item = section::need(section::need(res().ResSeinouList).item(int16_t(row)));
    const CResTekkinInf& bars = section::need(item.ResTekkinInf);
    const CResStirrupInf& stir = section::need(item.ResStirrupInf);
    const CResMoment& m = section::need(item.ResMoment);
    const CResSendan& v = section::need(item.ResSendan);
    const CResMageHibi& mh = section::need(item.ResMageHibi);
    const CResSendanHibi& vh = section::need(item.ResSendanHibi);
    const bool stirrups = section::need(st().CurStirrupRange).IsSelect;

    put(s, 2, row, bars.Yobikei());
    // The count is red if fewer than two bars fit or if it exceeds what fits: 8 bars with nMax 6
    // are red, 6 are black.
    const bool countRed = bars.nMax < 2 || bars.n > bars.nMax;
    put(s, 3, row, vb::CStr(int32_t(bars.n)), countRed ? CellRed : CellBlack);
    // With one bar or none there is nothing to judge, so columns 4 to 13 stay blank.
    if (bars.n <= 1)
        return;
    if (stirrups) {
        put(s, 4, row, stir.Yobikei);
        put(s, 5, row, vb::CStr(int32_t(stir.nw)));
        put(s, 6, row, unset(stir.s) ? QString() : vb::CStr(stir.s));
    } else {
        put(s, 4, row, QStringLiteral("-"));
        put(s, 5, row, QStringLiteral("-"));
        put(s, 6, row, QStringLiteral("-  "));
    }
    if (!stir.Placeable()) {
        // Stirrups that cannot be placed fail the candidate: no check runs,
        // and the verdict says so as the report's row does.
        put(s, 6, row, QStringLiteral("配置不可"), CellRed);
        put(s, 13, row, QStringLiteral("OUT"), CellRed);
        return;
    }
    put(s, 7, row, unset(m.p) ? QString() : vb::FormatDigits(m.p, 5), judged(m.Syousa_p_Hantei));
    // The moment ratio is shown once the reinforcement ratio has passed. A ratio verdict of 0
    // gives a dash, other values a blank. Column 10 depends on column 9 in the same way.
    if (m.Syousa_p_Hantei == 1)
        put(s, 8, row, vb::Format(m.Syousa_Mud, ProjectFormat::instance().Mud()), judged(m.Syousa_Mud_Hantei));
    else
        put(s, 8, row, m.Syousa_p_Hantei == 0 ? QStringLiteral("-  ") : QString(), judged(m.Syousa_Mud_Hantei));
    if (stirrups)
        put(s, 9, row, unset(v.Vyd) ? QString() : vb::Format(v.Vyd, ProjectFormat::instance().Vyd()),
            judged(v.SyousaVwcdHantei));
    else
        put(s, 9, row, QStringLiteral("-    "), judged(v.SyousaVwcdHantei));
    if (v.SyousaVwcdHantei == 1)
        put(s, 10, row, vb::Format(v.SyousaVd, ProjectFormat::instance().Kajyuu()), judged(v.SyousaVdHantei));
    else
        put(s, 10, row, v.SyousaVwcdHantei == 0 ? QStringLiteral("-  ") : QString(), judged(v.SyousaVdHantei));
    put(s, 11, row, unset(mh.Syousaw) ? QString() : vb::FormatDigits(mh.Syousaw, 2), judged(mh.SyousaHantei));
    // The omitted check is tested first, so it takes precedence over the red text shown when no
    // stirrups are selected.
    if (vh.Vcd7Hantei == 0)
        put(s, 12, row, QStringLiteral("省略 "), judged(vh.SyousaSigmawpdHantei));
    else if (stirrups)
        put(s, 12, row, unset(vh.SyousaSigmawpd) ? QString() : vb::Format(vh.SyousaSigmawpd, QStringLiteral("0.00")),
            judged(vh.SyousaSigmawpdHantei));
    else
        put(s, 12, row, QStringLiteral("要検討 "), CellRed);
    if (item.IsSougouHantei)
        put(s, 13, row, QStringLiteral("OK"), CellBlue);
    else
        put(s, 13, row, QStringLiteral("OUT"), CellRed);
}

// Keeps at most one candidate selected: a new tick first clears the cell of the previous row.
// Events outside column 1 or above row 1 are ignored, and unticking disables the buttons.
void SeinouSession::SelectRow(int col, int row, int state)
{
    if (col != 1 || row < 1)
        return;
    const int count = section::need(res().ResSeinouList).Count();
    if (row > count) {
        // No candidate in that row (or the judgement row): the tick is undone.
        if (row <= 12)
            grid_.setText(1, row, QString());
        return;
    }
    if (state == 1) {
        if (selected_ != 0 && selected_ != row)
            grid_.setText(1, selected_, QString());
        grid_.setText(1, row, QStringLiteral("1"));
        selected_ = int16_t(row);
        buttons_ = true;
    } else {
        grid_.setText(1, row, QString());
        selected_ = 0;
        buttons_ = false;
    }
}

int16_t SeinouSession::selectedIndex() const
{
    const auto& item = section::need(section::need(res().ResSeinouList).item(selected_));
    return section::need(item.ResTekkinInf).YobikeiIndex;
}

int16_t SeinouSession::selectedCount() const
{
    const auto& item = section::need(section::need(res().ResSeinouList).item(selected_));
    return section::need(item.ResTekkinInf).n;
}

// Needs a ticked candidate. The new size and count are written into the list item first, because
// the check in change mode starts from the stored values.
void SeinouSession::ApplyBarChange(int16_t index, int16_t count)
{
    auto& item = section::need(section::need(res().ResSeinouList).item(selected_));
    auto& bars = section::need(item.ResTekkinInf);
    bars.YobikeiIndex = index;
    bars.n = count;
    ExecCalcSeinou(true);
}

// Without a tick the report gets a newly constructed item, so a candidate from an earlier report
// does not remain in the state.
void SeinouSession::PrepareReport()
{
    auto copy = std::make_shared<CResSeinouItem>();
    if (selected_ != 0)
        copy->Copy(section::need(section::need(res().ResSeinouList).item(selected_)));
    st().ReportSeinouItem = copy;
}

void SeinouSession::PrepareList()
{
    auto copy = std::make_shared<CResSeinouList>();
    copy->Copy(section::need(res().ResSeinouList));
    st().ReportSeinouList = copy;
}

void SeinouSession::FillGaisanCond()
{
    // The namespace must be written out: inside the class the plain name finds this member, which
    // takes no arguments.
    result::FillGaisanCond(st().HanInf, 1, st().SIunit, st().GaisanCond);
}

} // namespace kovo::result
