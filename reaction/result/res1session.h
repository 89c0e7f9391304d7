#pragma once
// What the allowable-stress result window (frmRes1) shows and does, without
// the window: the four candidate grids (single and double bars, vertical and
// horizontal beam), the value labels above them, the ticks and the rule that
// enables the report and drawing buttons, the copy of a ticked candidate into
// the chosen-section record, the bar and ratio changes, the list copy before
// a list report and the cost row. It works on the library's module state:
// the record, the section design's inputs and candidate table, the bar
// table and the selected-bars text of the automatic design.
//
// Grid g = 2 x Type_Haikin + beam direction (0 vertical "縦梁", 1 horizontal
// "横梁"); its rows 1 to 12 are the bar sizes, rows from 13 empty fillers.

#include "platform/grid/sheetmodel.h"
#include "reaction/inputview/calcview.h"
#include "reaction/section/sectiondesignvars.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kovo::result {

// Colours of the candidate cells (0xBBGGRR).
inline constexpr uint32_t CellBlack = 0x000000;
inline constexpr uint32_t CellRed = 0x0000FF;
inline constexpr uint32_t CellGreen = 0x008000;
inline constexpr uint32_t CellBlue = 0xFF0000;

// Columns of the hidden judgement cells.
inline constexpr int SingleShearCol = 11;
inline constexpr int SingleOverallCol = 12;
inline constexpr int DoubleShearCol = 15;
inline constexpr int DoubleOverallCol = 16;

// The value labels of the window.
struct Res1Labels {
    QString Td, Mmax, Smax;              // LblTd, LblMmax, LblSmax
    QString TdUnit, MUnit, SUnit;        // lblRES1_2_T ... 4_T
    std::array<float, 4> sizes{};        // b, h, d, d' of the shown direction
    // Limit labels per frame: required As (single-bar frames), sigma sa,
    // sigma ca, tau ca, tau oa.
    std::array<std::array<QString, 5>, 4> limits;
    // The ground-bearing line of the calculation dialog with its verdict,
    // when the ground is judged (q worked out and its check asked for): the
    // candidates judge the section only, so a failing ground shows here.
    inputview::JibanLine ground;
    bool groundShown = false;
};

class Res1Session {
public:
    explicit Res1Session(int16_t calcKind);

    int16_t calcKind() const { return calcKind_; }
    grid::SheetModel& grid(int g) { return grids_[size_t(g)]; }
    const grid::SheetModel& grid(int g) const { return grids_[size_t(g)]; }
    const Res1Labels& labels() const { return labels_; }

    // 0 the first beam direction only, 1 the second only, 2 both (tabs).
    int16_t designDirections() const { return directions_; }
    bool tabsShown() const { return directions_ == 2; }
    // The frame (grid) shown: the tab's when tabs are shown.
    int shownGrid() const;
    // The selected tab, 1 or 2 (only meaningful with tabs).
    int16_t tab() const { return tab_; }
    // The current beam direction t (1 or 2) of the bar change, the ratio
    // change and the cost.
    int16_t currentDirection() const;

    // "OUT 表示する": failing candidates shown.
    bool showFailures() const { return showOut_; }
    // The OUT box's click: refills everything.
    void setShowFailures(bool on);

    bool barChangeEnabled() const { return barChange_; }
    bool outputEnabled() const { return output_; }
    bool tickedFlag(int g) const { return ticked_[size_t(g)] != 0; }
    int16_t tickedRow(int g) const { return tickedRow_[size_t(g)]; }
    // The row whose bar name is the automatic design's choice (0 none).
    int16_t autoRow() const { return autoRow_; }

    // Opening: ratio 1, everything filled, the automatic row ticked in the
    // first two grids. True when an automatic row was ticked.
    bool Open();
    // Erases the candidate table and the ticks and fills everything.
    void ShowResults();
    // Fills the grid of one beam direction (0 or 1); ticks stay.
    void FillGrid(int16_t dir);
    // The tab click (1 or 2).
    void SelectTab(int16_t t);

    // A tick-box event: grid g, column, row, state 1 ticked / 0 unticked.
    void SelectCandidateRow(int g, int col, int row, int state);

    // The candidate the bar change starts from (current direction, its
    // ticked row).
    const section::typTekkinKouho& barChangeCandidate() const;
    // Writes the edited bars into that candidate, designs the direction again
    // (a count of 0 is searched again) and ticks the row again.
    void ApplyBarChange(int16_t tIndex, int16_t tCount, int16_t cIndex, int16_t cCount);

    // The ratio box's value event; values outside 0.01-1.00 are ignored.
    void ChangeTekkinhi(double value);

    // Before a list report: every tested row of both directions into the
    // list slots of the chosen-section records (all slots cleared first).
    void CopyListRows();

    // Fills the library's cost-condition row for this structure.
    void FillGaisanCond();

private:
    int gridOf(int16_t dir) const;
    void SetupGrids();
    void SetupGrid(int g);
    void FillLabels();
    void SetOutputEnabled(bool on);
    void decideOutput();
    void FillRowSingle(int g, int row, const section::typTekkinKouho& R);
    void FillNotPlaced(int g, int row, int stressCol, int lastCol);
    void FillRowDouble(int g, int row, const section::typTekkinKouho& R);
    void FillStirrupCells(int g, int col, int row, const section::typTekkinKouho& R);
    void CopyCandidate(int g, int row);
    void reselect(int g);

    int16_t calcKind_;
    std::array<grid::SheetModel, 4> grids_;
    Res1Labels labels_;
    std::array<int16_t, 4> ticked_{};
    std::array<int16_t, 4> tickedRow_{};
    int16_t autoRow_ = 0;
    int16_t directions_ = 0;
    int16_t tab_ = 1;
    bool showOut_ = true;
    bool barChange_ = false;
    bool output_ = false;
};

// True when the candidate's stirrups carry the shear: not insufficient, a
// stirrup size and legs.
bool IsStirrupEffective(const section::typTekkinKouho& R);

} // namespace kovo::result
