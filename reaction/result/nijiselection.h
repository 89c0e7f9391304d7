#pragma once
// What the secondary-product result window does with a tick, without the
// window: one standard ticked at most, ticks below the product rows undone,
// and from the ticked standard the values of the product report, the ground
// pressure q and the cost-condition row.

#include "platform/grid/sheetmodel.h"
#include "reaction/handover/gaisancond.h"
#include "reaction/record/haninf.h"
#include "reaction/result/nijigrids.h"
#include "reaction/result/nijiselected.h"
#include "reaction/tables/kikakutables.h"

#include <cstdint>

namespace kovo::result {

class NijiSession {
public:
    grid::SheetModel& sheet() { return sheet_; }
    const grid::SheetModel& sheet() const { return sheet_; }
    const NijiFill& fill() const { return fill_; }

    // Fills the grid of the record's product and ticks the automatic
    // design's standard as a user's tick would (the last one listed wins).
    void Open(const typHanInf& rec, const KikakuTables& tables, const QString& autoName);

    // A tick-box event at (col, row); state 1 ticked, 0 unticked. Boxes the
    // rule unticks are unticked in the sheet.
    void Tick(int col, int row, int state);

    bool selected() const { return flag_ == 1; }
    int selectedColumn() const { return col_; }
    int selectedRow() const { return row_; }

private:
    grid::SheetModel sheet_;
    NijiFill fill_;
    int16_t flag_ = 0;
    int col_ = 0;
    int row_ = 0;
};

// The selected-product values of the tick at (col, row). For the close
// beam, KKE plate and ductile frame values stays as it was but for the
// selection-sheet flag.
void SelectNijiValues(const typHanInf& rec, const KikakuTables& tables, int col, int row, bool sheetFlag,
                      typSelectNijiValues& values);

// Ground pressure under a standard of area A: HoseiAnchor / A rounded up to
// a whole number in SI (unitFlag 1) and one decimal in gravitational units;
// 0 for an area of 0.
float NijiGroundPressure(const typHanInf& rec, double area, int16_t unitFlag);

// The cost-condition row of the tick at (col, row).
void FillNijiGaisanCond(const typHanInf& rec, const KikakuTables& tables, int col, int row, int16_t unitFlag,
                        typGaisanCond& cond);

} // namespace kovo::result
