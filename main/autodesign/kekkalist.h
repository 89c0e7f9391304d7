#pragma once
// The automatic-design result list without its window: the three grids that
// show every result row of the last run side by side (SpreadBaseList with the
// pattern values and, in hidden columns 8 to 30, every value of the row;
// SpreadKekka with lengths, costs and days; SpreadTotal with the totals), the
// top line above them, the loading after a run or on a later visit, the sort,
// and the rules that keep exactly one row ticked and highlighted.
//
// The grids share their rows: grid row r of all three belongs to the same
// result row, whose index k (run order, from 0) stands in column 19 of the
// base list. Only the base list is ever sorted; the other two grids are
// refilled from its hidden columns afterwards, so they cannot drift apart.
//
// The window (main/forms/) shows the three sheets through the grid view and
// calls these functions from its handlers; nothing here needs a widget.

#include "main/autodesign/autoresultstore.h"

#include "grid/sheetmodel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace tervan {

namespace prj {
struct ProjectData;
}

namespace autodesign {

// Columns of the base list. 1 to 7 and 31 are shown; 8 to 30 are hidden and
// hold the values the other grids, the sort and the outputs read.
namespace kekkacol {
inline constexpr int Check = 1;         // check box: the chosen row
inline constexpr int Dansuu = 2;        // stages
inline constexpr int Kankaku = 3;       // horizontal spacing (m)
inline constexpr int Keikaku = 4;       // inclination (°)
inline constexpr int AncRyoku = 5;      // design anchor force (kN per anchor)
inline constexpr int Syubetu = 6;       // anchor kind
inline constexpr int Tendon = 7;        // tendon, or the anchor error text in red
inline constexpr int Lsa = 8;           // tendon bond length lsa, "0.00" or "-"
inline constexpr int La = 9;            // anchor body length la, "0.00" or "-"
inline constexpr int KetteiLa = 10;     // decided body length La, "0.0"
inline constexpr int SumJiyuutyou = 11; // free length of one section, "0.00"
inline constexpr int SumTaityou = 12;   // body length of one section, "0.0"
inline constexpr int SumZentyou = 13;   // total length of one section, "0.00"
inline constexpr int Zentyou10m = 14;   // anchor length per 10 m, "0.00"
inline constexpr int AncKingaku = 15;   // anchor work, thousand yen
inline constexpr int HanSuuryou = 16;   // structure quantity, or "角度OUT " in red
inline constexpr int HanKingaku = 17;   // structure, thousand yen
inline constexpr int SumKingaku = 18;   // total, thousand yen
inline constexpr int Index = 19;        // result-row index k
inline constexpr int Size1 = 20;        // 20 .. 23: Size1, Size2, SizeH, SizeB
inline constexpr int SizeB = 23;
inline constexpr int RowNo = 24;        // grid row at filling (k + 1)
inline constexpr int HanName = 25;      // designation of the structure
inline constexpr int IjiKingaku = 26;   // maintenance, thousand yen
inline constexpr int AncNissuValue = 27; // anchor days "0.0" in every case ("-1.0": no days)
inline constexpr int AncNissu = 28;     // anchor days, "0.0"
inline constexpr int HanNissu = 29;     // structure days, "0.0"
inline constexpr int SumNissu = 30;     // total days, "0.0"
inline constexpr int HanKikaku = 31;    // structure designation, or its error text in red

inline constexpr int BaseColumns = 31;
inline constexpr int KekkaColumns = 13;
inline constexpr int TotalColumns = 2;
inline constexpr int HeadingRows = 4;
} // namespace kekkacol

// Colours of the list (0xBBGGRR).
inline constexpr uint32_t kKekkaRed = 0x0000FF;
inline constexpr uint32_t kKekkaBlack = 0x000000;
inline constexpr uint32_t kKekkaHighlight = 0xE1FFE1; // the chosen row
inline constexpr uint32_t kKekkaWhite = 0xFFFFFF;

// What the list shows and hides by the project's choices.
struct KekkaChoices {
    int hanType = 1;           // reaction-structure kind K (the library's kind + 1)
    bool ijikanri = false;     // maintenance cost computed
    bool dayConstruct = false; // construction days computed

    static KekkaChoices of(const prj::ProjectData& p);
};

// The line above the grids.
struct KekkaTopLine {
    QString LblPr;             // "必要抑止力 = 12.3 (kN/m)"
    QString LblFrameName;      // "反力体種別 ( title )"
    bool FrameTdLimitVisible = false;
    QString LblTdLimit;        // "Td制限 400.0 (kN/本)"
    bool AncJyoukenVisible = false; // the selection-condition buttons
    bool GaisanIjiEnabled = false;  // the maintenance cost summary button

    static KekkaTopLine of(const prj::ProjectData& p);
};

class KekkaList {
public:
    KekkaList();

    grid::SheetModel SpreadBaseList;
    grid::SheetModel SpreadKekka;
    grid::SheetModel SpreadTotal;

    int SelectedRow = 0;  // grid row of the chosen result row; 0 none
    int LastKekkaCol = 11; // last visible column of SpreadKekka
    bool IsBusy = false;  // an output runs: the window refuses to close

    int rowCount() const { return SpreadBaseList.rowCount(); }

    // Redrawing of the three grids off or on together.
    void setRedraw(bool on);

    // Headings (four rows with their joins), widths, row counts, the check
    // boxes of column 1 and the hidden columns of the three grids; sets
    // LastKekkaCol.
    void SetGridHeaders(int rows, const KekkaChoices& choices);

    // Grid row k + 1 of the base list from result row k. sum is the row's
    // working record: an anchor error zeroes its lengths and a missing
    // anchor cost becomes -1 in it, as the shown row says.
    void FillRow(int k, const lumo::TypKekka& kekka, typPatternSum& sum, const typAutoHanSize& size,
                 const KekkaChoices& choices);
    // Every result row of the store (AutoKekkaNum of them).
    void FillRows(AutoResultStore& store, const KekkaChoices& choices);

    // Row r of SpreadKekka and SpreadTotal from row r of the base list.
    void RefillRow(int row);
    // Sorts the base list by up to three keys (entries 1 to 3; column 99: no
    // key; order 0 ascending, else descending), finds the ticked row again
    // (SelectedRow, the active row of the three grids), refills the other
    // grids and moves the highlight to the ticked row.
    void SortList(const std::array<int16_t, 4>& keys, const std::array<int16_t, 4>& orders);

    // Ticks row and makes it the active row of the three grids.
    void SelectListRow(int row);
    // The first ticked row from the top; 0 none.
    int GetCheckedRow() const;
    // The result-row index k of a grid row (column 19); empty or negative: 0.
    int ResultIndexOf(int row) const;

    // Moves the highlight from oldRow to newRow (newRow -1: none; oldRow 0 or
    // -1: every highlight cleared first).
    void SetRowColor(int oldRow, int newRow);
    void ClearRowColor();

    // A click in a cell of the base list: in column 1 it chooses the row
    // (a second click keeps it chosen); elsewhere nothing.
    void CellClicked(int col, int row);
    // The check-box event of the base list: ticking the chosen row
    // highlights it, clearing it removes every highlight.
    void CheckChanged(int col, int row, bool ticked);

    // Only the check boxes of the base list stay changeable.
    void LockGrids();
};

// Redrawing of the three grids off for the scope, then back as it was.
class RedrawOff {
public:
    explicit RedrawOff(KekkaList& list) : list_(list), was_(list.SpreadBaseList.redraw()) { list_.setRedraw(false); }
    ~RedrawOff() { list_.setRedraw(was_); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    KekkaList& list_;
    bool was_;
};

// The loading of the list: headings, the pricing once per run, the rows, the
// row chosen after a run (row 1 of the sorted list) or none on a later visit,
// the highlight and the locks. showOnSection(k) shows result row k on the
// slope section; it runs with SkipDorEred = 1, so the redisplay leaves the
// run's cost list alone.
void LoadKekkaList(KekkaList& list, prj::ProjectData& p, const std::function<void(int k)>& showOnSection);

// "閉じる": the chosen row (if any) is shown on the section, again with
// SkipDorEred = 1. Returns the result row shown, -1 for none.
int CloseKekkaList(const KekkaList& list, prj::ProjectData& p, const std::function<void(int k)>& showOnSection);

// SkipDorEred = 1 for the scope's lifetime, 0 again on any exit.
class SkipDorEredScope {
public:
    explicit SkipDorEredScope(AutoResultStore& store) : store_(store) { store_.SkipDorEred = 1; }
    ~SkipDorEredScope() { store_.SkipDorEred = 0; }
    SkipDorEredScope(const SkipDorEredScope&) = delete;
    SkipDorEredScope& operator=(const SkipDorEredScope&) = delete;

private:
    AutoResultStore& store_;
};

} // namespace autodesign

} // namespace tervan
