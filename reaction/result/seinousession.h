#pragma once
// What the limit-state result window (frmResSeinou) shows and does, without
// the window: the limit-state check of the beam section, the value labels,
// the candidate grid with its judgement row 13, the tick of one candidate,
// the bar change, the report candidate and candidate list, and the cost row.
// It works on the library's module state (record, limit-state result,
// stirrup settings, selected-bars text of the automatic design).

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>

namespace kovo::result {

struct SeinouLabels {
    QString Td, b, h, d;                 // LblTd, Lblb, Lblh, Lbld
    QString SyukyokuMd, SyukyokuVd;      // ultimate limit state
    QString ShiyouMd, ShiyouVd;          // serviceability limit state
};

class SeinouSession {
public:
    explicit SeinouSession(int16_t calcKind);

    int16_t calcKind() const { return calcKind_; }
    grid::SheetModel& grid() { return grid_; }
    const grid::SheetModel& grid() const { return grid_; }
    const SeinouLabels& labels() const { return labels_; }
    // The ticked candidate (row = list index from 1), 0 none.
    int16_t selected() const { return selected_; }
    int16_t preselectedRow() const { return preselected_; }
    // Bar change, the three report buttons and the drawing.
    bool buttonsEnabled() const { return buttons_; }

    // Opening: a fresh check and fill; ticks the automatic design's row.
    // True when it did.
    bool Open();
    // Prepares the inputs, checks (anew, or the stored counts in change
    // mode) and fills the labels and the grid.
    void ExecCalcSeinou(bool changeMode);
    // A tick-box event (column, row, state 1 ticked / 0 unticked).
    void SelectRow(int col, int row, int state);

    // Bar size index and count of the ticked candidate.
    int16_t selectedIndex() const;
    int16_t selectedCount() const;
    // Writes the edited bars into the ticked candidate and checks again in
    // change mode; the tick stays.
    void ApplyBarChange(int16_t index, int16_t count);

    // Before a full report: the report candidate becomes a copy of the
    // ticked one. Before a list report: the report list a copy of all.
    void PrepareReport();
    void PrepareList();

    // Fills the library's cost-condition row.
    void FillGaisanCond();

private:
    void SetupGrid();
    void ShowResSeinou();
    void FillRow(int row);

    int16_t calcKind_;
    grid::SheetModel grid_;
    SeinouLabels labels_;
    int16_t selected_ = 0;
    int16_t preselected_ = 0;
    bool buttons_ = false;
};

} // namespace kovo::result
