#include "anchor/entry/tendonlist.h"

#include "anchor/catalog/idconvertor.h"
#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"

#include <algorithm>

namespace lumo::basAnchor {

namespace {

using grid::CellType;
using grid::SheetModel;

constexpr int colMethod = 1;
constexpr int colStandard = 2;
constexpr int colBond = 3;
constexpr int colReference = 4;
constexpr int colStatus = 5;
constexpr int colDetail = 6;

constexpr uint32_t white = 0xFFFFFF;
// The sheet's shadow colour (button face), which the name columns share with
// the headings.
constexpr uint32_t shadowColor = 0x8000000F;
const Qt::Alignment rightCentre = Qt::AlignRight | Qt::AlignVCenter;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

bool isDeleted(const typTMSTINF& m)
{
    return vb::Val(m.strDltFlg) != 0;
}

bool isIntegrated(const typTMSTINF& m)
{
    return vb::Val(m.strIntFlg) == 1;
}

// A colour given as red, green, blue (0xRRGGBB) as the sheet takes it (0xBBGGRR).
uint32_t sheetColor(uint32_t rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}


int cacheRowCount()
{
    const AnchorState& s = state();
    return std::min<int>(s.intTmstRowCount, static_cast<int>(s.usrTmstRow.size()));
}

// The live cache row of a method (material and method code), or -1 when the
// tendon master has no such method or has deleted it.
int cacheRowOf(int code, int meCode)
{
    if (meCode == 0)
        return -1;
    for (int row = 0; row < cacheRowCount(); ++row) {
        const typTMSTINF& m = state().usrTmstRow[at(row)].master;
        if (!isDeleted(m) && m.intCode == code && m.intMeCode == meCode)
            return row;
    }
    return -1;
}

// The first of the record's n tendons that is the given standard of the
// given method, or -1.
int entryOf(const typANCINF& rec, int n, const typTMSTINF& m, int standard)
{
    for (int j = 0; j < n; ++j) {
        const typTENINF& t = rec.usrTENDON[at(j)];
        if (t.intCode == m.intCode && t.intMeCode == m.intMeCode && t.intStaNo == standard)
            return j;
    }
    return -1;
}

bool hasStandardName(int row, int k)
{
    return !rightTrimmed(state().usrTmstRow[at(row)].master.usrSTA[at(k)].strStaName).isEmpty();
}

// One row of the list: the cache row and standard it shows, and the text of
// its standard column.
struct ListRow {
    int cacheRow = 0;
    int standard = 0;
    QString names;
};

std::vector<ListRow> listRows()
{
    std::vector<ListRow> rows;
    for (int r = 0; r < cacheRowCount(); ++r) {
        const TmstCacheRow& c = state().usrTmstRow[at(r)];
        const typTMSTINF& m = c.master;
        if (isDeleted(m) || m.intMeCode == 0)
            continue;
        if (isIntegrated(m)) {
            // One row however many of its standards are ticked.
            if (c.selected[0] != 1)
                continue;
            QStringList names;
            for (const typTMSTSTAINF& sta : m.usrSTA) {
                const QString name = rightTrimmed(sta.strStaName);
                if (!name.isEmpty())
                    names << name;
            }
            rows.push_back({r, 0, names.join(QStringLiteral("、"))});
            continue;
        }
        for (int k = 0; k < 7; ++k) {
            if (c.selected[at(k)] == 1)
                rows.push_back({r, k, m.usrSTA[at(k)].strStaName});
        }
    }
    if (rows.size() > at(kTendonEntries))
        rows.resize(at(kTendonEntries));
    return rows;
}

void setStatic(SheetModel& sheet, int col, int row, const QString& text, Qt::Alignment align, uint32_t back)
{
    sheet.setCellType(col, row, CellType::Static);
    sheet.setAlignment(col, row, align);
    sheet.setText(col, row, text);
    sheet.setBackColor(col, row, back);
}

void setButton(SheetModel& sheet, int col, int row, const QString& caption)
{
    sheet.setCellType(col, row, CellType::Button);
    sheet.setText(col, row, caption);
}

} // namespace

int ChosenTendonCount()
{
    int n = 0;
    for (const ChosenTendon& c : state().chosenTendons) {
        if (c.methodNo == 0)
            break;
        ++n;
    }
    return n;
}

std::vector<int> MergeRecordTendons(const typANCINF& rec)
{
    std::vector<int> unmatched;
    const int n = std::clamp<int>(rec.intTendonNum, 0, kTendonEntries);
    for (int j = 0; j < n; ++j) {
        const typTENINF& t = rec.usrTENDON[at(j)];
        const int row = cacheRowOf(t.intCode, t.intMeCode);
        const int k = t.intStaNo;
        if (row < 0 || k < 0 || k > 6 || !hasStandardName(row, k)) {
            unmatched.push_back(j);
            continue;
        }
        TmstCacheRow& c = state().usrTmstRow[at(row)];
        // A standard listed twice keeps the values of its first entry, the
        // one the list row takes.
        if (c.selected[at(k)] == 1)
            continue;
        c.selected[at(k)] = 1;
        c.sngStaStrsAdh[0][at(k)] = t.sngStrsAdh[0];
        c.sngStaStrsAdh[1][at(k)] = t.sngStrsAdh[1];
        c.teityakuType[at(k)] = t.TeityakuType;
        c.liftoffIndex[at(k)] = t.LiftoffIndex;
        c.fixingIndex[at(k)] = t.FixingIndex;
        c.detail[at(k)] = rec.usrTENDONDetail[at(j)];
    }
    // An integrated method is listed by its standard 0: a record that holds
    // only other standards of it lists the method with the first of them.
    for (int row = 0; row < cacheRowCount(); ++row) {
        TmstCacheRow& c = state().usrTmstRow[at(row)];
        if (!isIntegrated(c.master) || c.selected[0] == 1)
            continue;
        for (std::size_t k = 1; k < 7; ++k) {
            if (c.selected[k] != 1)
                continue;
            c.selected[0] = 1;
            c.sngStaStrsAdh[0][0] = c.sngStaStrsAdh[0][k];
            c.sngStaStrsAdh[1][0] = c.sngStaStrsAdh[1][k];
            c.teityakuType[0] = c.teityakuType[k];
            c.liftoffIndex[0] = c.liftoffIndex[k];
            c.fixingIndex[0] = c.fixingIndex[k];
            c.detail[0] = c.detail[k];
            break;
        }
    }
    return unmatched;
}

void RebuildChosenTendonList()
{
    std::vector<ChosenTendon>& chosen = state().chosenTendons;
    chosen.clear();
    for (const ListRow& r : listRows())
        chosen.push_back({static_cast<int16_t>(r.cacheRow), static_cast<int16_t>(r.standard)});
    chosen.push_back({0, 0});
}

QString UnmatchedTendonsMessage(const typANCINF& rec, const std::vector<int>& unmatched)
{
    QString lines;
    for (int j : unmatched) {
        if (j < 0 || j >= kTendonEntries)
            continue;
        const typTENINF& t = rec.usrTENDON[at(j)];
        QString line = QStringLiteral("　・%1番目のテンドン：%2　規格%3")
                           .arg(j + 1)
                           .arg(rightTrimmed(t.strAncName).trimmed())
                           .arg(t.intStaNo + 1);
        if (!t.strStaName.trimmed().isEmpty())
            line += QStringLiteral("（") + t.strStaName.trimmed() + QStringLiteral("）");
        lines += (lines.isEmpty() ? QString() : QString(QChar(10))) + line;
    }
    return QStringLiteral("選択されているテンドンで、以下の工法・規格はテンドンマスタにありません。") + QChar(13)
           + QStringLiteral("これらのテンドンは一覧から外されます。") + QChar(13)
           + QStringLiteral("[アンカー工法選択]より、テンドンを選択し直してください。") + QChar(13) + QChar(13) + lines;
}

void ClearSelectionFlags()
{
    for (TmstCacheRow& row : state().usrTmstRow)
        row.selected.fill(0);
}

int ApplySelectionFlags(const CSelectAncList& list, const IdConvertor& conv)
{
    ClearSelectionFlags();
    int ticked = 0;
    for (int i = 1; i <= list.Count(); ++i) {
        const auto& method = list.item(i);
        const int n = method->AncNo;
        const auto& standards = method->PCTypeList();
        for (int j = 1; j <= standards->Count(); ++j) {
            const int k = j - 1;
            int row = 0;
            int sta = k;
            if (n < kFirstUserKouhouId) {
                // Methods of the fixed numbering: several KouhouIDs can stand
                // for the standards of one cache row.
                row = conv.ToOldId(n);
                if (row >= 0 && row < cacheRowCount() && state().usrTmstRow[at(row)].master.intCode == 2)
                    sta = n < 21 ? n - 13 : n - 21;
                else if (n == 6)
                    sta = 0;
                else if (n == 7)
                    sta = 1;
            } else {
                row = kFirstUserMethodNo + n - kFirstUserKouhouId;
            }
            const bool tick = standards->item(j)->IsCheck;
            if (tick)
                ++ticked;
            // A number the cache does not hold cannot be listed.
            if (row < 0 || at(row) >= state().usrTmstRow.size() || sta < 0 || sta > 6)
                continue;
            state().usrTmstRow[at(row)].selected[at(sta)] = tick ? 1 : 0;
        }
    }
    // An integrated method is one row standing for all its standards, listed
    // by its standard 0: a tick on any of its standards lists that row, as a
    // tick on the first does.
    for (int row = 0; row < cacheRowCount(); ++row) {
        TmstCacheRow& c = state().usrTmstRow[at(row)];
        if (!isIntegrated(c.master) || c.selected[0] == 1)
            continue;
        if (std::any_of(c.selected.begin() + 1, c.selected.end(), [](auto f) { return f == 1; }))
            c.selected[0] = 1;
    }
    return ticked;
}

void SetTendonRowButtons(SheetModel& sheet, const typANCINF& rec, int row)
{
    if (row < 1 || row > kTendonEntries)
        return;
    const TendonRowButtons b = TendonRowButtonsFor(rec.usrTENDON[at(row - 1)], rec.usrTENDONDetail[at(row - 1)]);
    setButton(sheet, colReference, row, QStringLiteral("..."));
    if (b.detailButton) {
        setButton(sheet, colDetail, row, b.detailText);
        setStatic(sheet, colStatus, row, b.statusText, Qt::AlignCenter, sheetColor(b.statusColor));
    } else {
        setStatic(sheet, colStatus, row, b.statusText, Qt::AlignCenter, white);
        setStatic(sheet, colDetail, row, b.detailText, Qt::AlignCenter, white);
    }
}

bool TendonNeedsNoBondStress(int code, int meCode)
{
    return code == 1 && (meCode == 6 || meCode == 9 || meCode == 19);
}

// The tendon list of the anchor setting form: τb of each tendon that needs
// one, in SI units as StressUnitFor gives them (empty: none given).
TV_GRID_LIMITS(tendonListGrid, "frmAnchor", "sprTen2",
               {grid::ColumnLimit::number(3, 3, StressUnitFor(1).lowest, StressUnitFor(1).highest,
                                          StressUnitFor(1).decimals)
                    .lockedInSomeStates()});

void FillTendonList(SheetModel& sheet, typANCINF& rec, int mode, int unit)
{
    AnchorState& s = state();
    const std::vector<ListRow> rows = listRows();
    sheet.setRedraw(false);
    sheet.setRowCount(static_cast<int>(rows.size()));
    s.entry.intM4Count = 0;
    s.entry.intM5Count = 0;

    const std::size_t u = unit == 0 ? 0 : 1;
    // Row r stands for tendon entry r - 1. When the list is only shown, the
    // record's entries are put in row order by method and standard, so that
    // every row reads and stores its own tendon whatever order or shape the
    // record came in (an integrated method's other standards have no row).
    const typANCINF before = mode == 1 ? typANCINF{} : rec;
    const int held = std::clamp<int>(before.intTendonNum, 0, kTendonEntries);
    int filled = 0;
    for (const ListRow& lr : rows) {
        const TmstCacheRow& c = s.usrTmstRow[at(lr.cacheRow)];
        const typTMSTINF& m = c.master;
        const std::size_t k = at(lr.standard);
        const int own = mode == 1 ? -1 : entryOf(before, held, m, lr.standard);
        if (own >= 0) {
            rec.usrTENDON[at(filled)] = before.usrTENDON[at(own)];
            rec.usrTENDONDetail[at(filled)] = before.usrTENDONDetail[at(own)];
        } else {
            typTENINF& t = rec.usrTENDON[at(filled)];
            t.intCode = m.intCode;
            t.intMeCode = m.intMeCode;
            t.intStaNo = static_cast<int16_t>(lr.standard);
            t.sngStrsAdh = {c.sngStaStrsAdh[0][k], c.sngStaStrsAdh[1][k]};
            t.strAncName = m.strMeName;
            t.strStaName = m.usrSTA[k].strStaName;
            t.TeityakuType = m.usrSTA[k].intTeityakugu;
            t.LiftoffIndex = c.liftoffIndex[k];
            t.FixingIndex = c.fixingIndex[k];
            rec.usrTENDONDetail[at(filled)] = c.detail[k];
        }
        const int row = ++filled;
        sheet.setRowHeight(row, 12);
        setStatic(sheet, colMethod, row, m.strMeName, {}, shadowColor);
        setStatic(sheet, colStandard, row, lr.names, {}, shadowColor);
        if (TendonNeedsNoBondStress(m.intCode, m.intMeCode)) {
            setStatic(sheet, colBond, row, QStringLiteral("－"), rightCentre, grid::DefaultColor);
        } else {
            sheet.setCellType(colBond, row, CellType::Number);
            sheet.setAlignment(colBond, row, rightCentre);
            sheet.setBackColor(colBond, row, grid::DefaultColor);
            const float v = c.sngStaStrsAdh[u][k];
            sheet.setText(colBond, row, v == 0.0f ? QString() : vb::Format(v, StressUnitFor(unit).pattern));
        }
        if (m.intCode == 4 && m.intMeCode == 1)
            ++s.entry.intM4Count;
        if (m.intCode == 5 && m.intMeCode == 1)
            ++s.entry.intM5Count;
    }
    rec.intTendonNum = static_cast<int16_t>(filled);
    ClearTendonEntries(rec.usrTENDON, filled);
    for (int row = 1; row <= filled; ++row)
        SetTendonRowButtons(sheet, rec, row);
    ApplyUnitToTendonList(sheet, rec, unit);
    sheet.setRedraw(true);
}

void ApplyUnitToTendonList(SheetModel& sheet, const typANCINF& rec, int unit)
{
    const StressUnitSpec units = StressUnitFor(unit);
    if (units.unitText.isEmpty())
        return;
    const int n = std::clamp<int>(rec.intTendonNum, 0, std::min(kTendonEntries, sheet.rowCount()));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        if (sheet.cell(colBond, row).type == CellType::Static)
            continue;
        const BondStressCell cell = BondStressCellFor(rec, i, unit);
        sheet.setDecimals(colBond, row, cell.decimals);
        sheet.setNumberRange(colBond, row, cell.lowest, cell.highest);
        sheet.setText(colBond, row, cell.empty ? QString() : vb::Format(cell.value, units.pattern));
    }
}

void StoreBondStress(const SheetModel& sheet, int row, typANCINF& rec, int unit)
{
    if (row < 1 || row > kTendonEntries || (unit != 0 && unit != 1))
        return;
    const float v = ValSng(sheet.text(colBond, row));
    const std::vector<ChosenTendon>& chosen = state().chosenTendons;
    if (at(row - 1) < chosen.size() && chosen[at(row - 1)].methodNo != 0) {
        const ChosenTendon& c = chosen[at(row - 1)];
        if (at(c.methodNo) < state().usrTmstRow.size() && c.staNo >= 0 && c.staNo < 7)
            state().usrTmstRow[at(c.methodNo)].sngStaStrsAdh[at(unit)][at(c.staNo)] = v;
    }
    rec.usrTENDON[at(row - 1)].sngStrsAdh[at(unit)] = v;
}

void SetTendonListHeadings(SheetModel& sheet)
{
    constexpr int first = SheetModel::HeadingRow;
    constexpr int second = SheetModel::HeadingRow + 1;
    sheet.setColumnCount(6);
    sheet.setHeadingRowCount(2);
    sheet.setText(colMethod, first, QStringLiteral("工法名"));
    sheet.setText(colStandard, first, QStringLiteral("規格名"));
    sheet.setText(colBond, first, QStringLiteral("許容付着応力度"));
    sheet.setText(colStatus, first, QStringLiteral("詳細項目"));
    const QChar LF(10);
    sheet.setText(colBond, second, QStringLiteral("ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ") + LF + QStringLiteral("の許容付着") + LF
                                       + QStringLiteral("応力度") + LF + QStringLiteral("τb(N/mm2)"));
    sheet.setText(colReference, second, QStringLiteral("参 考 値 "));
    sheet.setText(colStatus, second, QStringLiteral("状況"));
    sheet.setText(colDetail, second, QStringLiteral("詳細設定"));
    sheet.joinCells({colMethod, first, colMethod, second});
    sheet.joinCells({colStandard, first, colStandard, second});
    sheet.joinCells({colBond, first, colReference, first});
    sheet.joinCells({colStatus, first, colDetail, first});
}

} // namespace lumo::basAnchor
