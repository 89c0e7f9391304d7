// The result list's sort with the refill of the cost and total grids, the
// choice and highlight of one row, the locks, and the loading and closing.

#include "main/autodesign/kekkalist.h"

#include "main/autodesign/patternpricing.h"
#include "main/project/projectdata.h"

#include "common/vb/vbnum.h"

#include <algorithm>

namespace tervan::autodesign {

using namespace kekkacol;
using grid::CellType;
using grid::SheetModel;

namespace {

constexpr int16_t kNoKey = 99;


bool ticked(const SheetModel& sheet, int row)
{
    return sheet.text(Check, row) == QLatin1String("1");
}

// Type, alignment, text colour, decimals and text of one cell.
void copyCell(const SheetModel& from, int fromCol, SheetModel& to, int toCol, int row)
{
    // Background colour and lock are not copied; SetRowColor and LockGrids apply those to each
    // grid separately.
    const grid::SheetCell& c = from.cell(fromCol, row);
    to.setCellType(toCol, row, c.type);
    to.setAlignment(toCol, row, c.alignment);
    to.setForeColor(toCol, row, c.foreColor);
    to.setDecimals(toCol, row, c.decimals);
    to.setText(toCol, row, c.text);
}

// Rows outside 1 .. rowCount are ignored, which lets SetRowColor be called with row 0 when nothing
// is selected.
void paintRow(SheetModel& sheet, int firstCol, int row, uint32_t color)
{
    if (row < 1 || row > sheet.rowCount())
        return;
    for (int c = firstCol; c <= sheet.columnCount(); ++c)
        sheet.setBackColor(c, row, color);
}

} // namespace

void KekkaList::RefillRow(int row)
{
    const SheetModel& b = SpreadBaseList;
    // SpreadKekka columns 1 .. 13 from these base-list columns.
    static constexpr int kFrom[KekkaColumns + 1] = {0,          Lsa,        La,         KetteiLa,   SumJiyuutyou,
                                                    SumTaityou, SumZentyou, Zentyou10m, AncKingaku, AncNissu,
                                                    HanSuuryou, HanKingaku, HanNissu,   IjiKingaku};
    for (int c = 1; c <= KekkaColumns; ++c)
        copyCell(b, kFrom[c], SpreadKekka, c, row);
    // Anchor kinds without construction days show "-".
    if (b.number(AncNissuValue, row) == -1.0) {
        // Has to follow the copy loop, which would otherwise put the type and text of AncNissu
        // back into column 9.
        SpreadKekka.setCellType(9, row, CellType::Edit);
        SpreadKekka.setAlignment(9, row, Qt::AlignRight);
        SpreadKekka.setText(9, row, QStringLiteral("-"));
    }
    copyCell(b, SumKingaku, SpreadTotal, 1, row);
    copyCell(b, SumNissu, SpreadTotal, 2, row);
}

// Only the base list is sorted; the other two grids are then refilled from it row by row, so one
// row number means the same result in all three. Slot 0 of both arrays is not read, and any order
// other than 0 sorts descending.
void KekkaList::SortList(const std::array<int16_t, 4>& keys, const std::array<int16_t, 4>& orders)
{
    const RedrawOff off(*this);
    // Keys in priority order; "なし" leaves no gap.
    std::vector<grid::SortKey> sortKeys;
    for (size_t i = 1; i <= 3; ++i) {
        if (keys[i] == kNoKey || keys[i] < Check || keys[i] > BaseColumns)
            continue;
        sortKeys.push_back({keys[i], orders[i] == 0 ? grid::SortOrder::Ascending : grid::SortOrder::Descending});
    }
    SpreadBaseList.sort(sortKeys);

    // The sort moves the tick to another row number, so SelectedRow is taken again from the ticked
    // row. Without a tick it keeps its value, which LoadKekkaList relies on for its preset row.
    for (int i = 1; i <= rowCount(); ++i) {
        if (ticked(SpreadBaseList, i)) {
            SelectedRow = i;
            SpreadBaseList.setActiveCell(Check, i);
            SpreadKekka.setActiveCell(LastKekkaCol, i);
            SpreadTotal.setActiveCell(1, i);
        }
        RefillRow(i);
    }
    ClearRowColor();
    if (GetCheckedRow() > 0)
        SetRowColor(SelectedRow, SelectedRow);
}

// Leaves other ticks, SelectedRow and the colours alone; the caller has to keep those consistent.
void KekkaList::SelectListRow(int row)
{
    SpreadBaseList.setText(Check, row, QStringLiteral("1"));
    SpreadBaseList.setActiveCell(Check, row);
    SpreadKekka.setActiveCell(LastKekkaCol, row);
    SpreadTotal.setActiveCell(1, row);
}

// Gives the topmost ticked row, or 0 when none is ticked, which chosenResultRow turns into its
// refusal.
int KekkaList::GetCheckedRow() const
{
    for (int r = 1; r <= rowCount(); ++r) {
        if (ticked(SpreadBaseList, r))
            return r;
    }
    return 0;
}

// A grid row number changes with each sort, so the result row is read from the Index cell of that
// row. Text that is not numeric and negative numbers both give 0.
int KekkaList::ResultIndexOf(int row) const
{
    const QString t = SpreadBaseList.text(Index, row);
    if (!vb::IsNumeric(t))
        return 0;
    return std::max(0, int(vb::Val(t)));
}

void KekkaList::ClearRowColor()
{
    SpreadBaseList.setBackColor(SheetModel::All, SheetModel::All, kKekkaWhite);
    SpreadKekka.setBackColor(SheetModel::All, SheetModel::All, kKekkaWhite);
    SpreadTotal.setBackColor(SheetModel::All, SheetModel::All, kKekkaWhite);
}

// A newRow of -1 only clears the colours. An oldRow of 0 or -1 means the previous row is unknown,
// so everything is cleared first.
void KekkaList::SetRowColor(int oldRow, int newRow)
{
    const RedrawOff off(*this);
    if (newRow == -1) {
        ClearRowColor();
        return;
    }
    if (oldRow == 0 || oldRow == -1) {
        ClearRowColor();
        oldRow = newRow;
    }
    // The check box of the base list keeps its colour.
    paintRow(SpreadBaseList, Dansuu, oldRow, kKekkaWhite);
    paintRow(SpreadKekka, 1, oldRow, kKekkaWhite);
    paintRow(SpreadTotal, 1, oldRow, kKekkaWhite);
    // Painted after the white, so that equal rows, as in SetRowColor(3, 3), end up highlighted.
    paintRow(SpreadBaseList, Dansuu, newRow, kKekkaHighlight);
    paintRow(SpreadKekka, 1, newRow, kKekkaHighlight);
    paintRow(SpreadTotal, 1, newRow, kKekkaHighlight);
}

void KekkaList::CellClicked(int col, int row)
{
    if (col != Check || row < 1 || row > rowCount())
        return;
    // Stays 0 for a second click on the selected row, which makes SetRowColor clear all colours
    // first. With row 2 selected, a click on row 5 gives old = 2, and only rows 2 and 5 are
    // repainted.
    int old = 0;
    if (row != SelectedRow) {
        old = SelectedRow;
        SelectedRow = row;
        for (int r = 1; r <= rowCount(); ++r) {
            if (r != row)
                SpreadBaseList.setText(Check, r, QString());
        }
    }
    // The chosen row stays ticked, also after a second click on it.
    SpreadBaseList.setText(Check, row, QStringLiteral("1"));
    SetRowColor(old, row);
}

// Unticking the selected row removes the highlight but leaves SelectedRow set, so CloseKekkaList
// still returns that row.
void KekkaList::CheckChanged(int col, int row, bool tickedNow)
{
    if (col != Check || row != SelectedRow || row < 1)
        return;
    if (tickedNow)
        SetRowColor(row, row);
    else
        ClearRowColor();
}

void KekkaList::LockGrids()
{
    if (rowCount() == 0)
        return;
    // Columns before Dansuu are left out, so the check box can still be ticked.
    for (int c = Dansuu; c <= SpreadBaseList.columnCount(); ++c)
        SpreadBaseList.setLocked(c, SheetModel::All, true);
    SpreadKekka.setLocked(SheetModel::All, SheetModel::All, true);
    SpreadTotal.setLocked(SheetModel::All, SheetModel::All, true);
}

void LoadKekkaList(KekkaList& list, prj::ProjectData& p, const std::function<void(int k)>& showOnSection)
{
    AutoResultStore& store = p.AutoResults;
    const KekkaChoices choices = KekkaChoices::of(p);
    const RedrawOff off(list);
    list.SelectedRow = 0;
    list.IsBusy = false;

    const int rows = std::clamp<int>(store.AutoKekkaNum, 0, kResultRowUpper);
    list.SetGridHeaders(rows, choices);
    if (store.KekkaPriceFlag == 1)
        PriceResultRows();
    list.FillRows(store, choices);

    if (list.rowCount() > 0) {
        // Preset before the sort: if SortList finds no ticked row, the selection is row 1 of the
        // sorted order, not the first result stored.
        if (store.KekkaAfterCalc == 1)
            list.SelectedRow = 1;
        list.SortList(p.gSortKeys, p.gSortOrders);
        if (list.SelectedRow > 0) {
            list.SelectListRow(list.SelectedRow);
            // Read after SortList, because only then does SelectedRow name the row's final
            // position.
            const int k = list.ResultIndexOf(list.SelectedRow);
            const SkipDorEredScope skip(store);
            if (showOnSection)
                showOnSection(k);
        }
    }
    // With no selection this is SetRowColor(0, 0), which clears the grids and highlights nothing.
    list.SetRowColor(list.SelectedRow, list.SelectedRow);
    list.LockGrids();
}

// Goes by SelectedRow, not by the tick, and returns the result row index, or -1 without calling
// showOnSection when nothing was selected.
int CloseKekkaList(const KekkaList& list, prj::ProjectData& p, const std::function<void(int k)>& showOnSection)
{
    if (list.SelectedRow <= 0)
        return -1;
    const int k = list.ResultIndexOf(list.SelectedRow);
    const SkipDorEredScope skip(p.AutoResults);
    if (showOnSection)
        showOnSection(k);
    return k;
}

} // namespace tervan::autodesign
