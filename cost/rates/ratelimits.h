#pragma once
// What each value cell of the anchor-work rate editors may hold (range and
// decimals), declared once here: the editors' grids are set up and checked
// against these tables, and the labour-rate file's reader holds every value
// of a file it reads to the same cells, so that a file carries no value the
// editor could not have written.

#include "cost/files/bugarecord.h"

#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qost::rates {

// The limits of one grid of one rate editor.
struct RateGridLimits {
    const char* editor; // the editor's class name (frmBugaA3 ...)
    const char* grid;   // the grid's object name
    const char* title;  // the table as a refusal names it
    std::vector<grid::ColumnLimit> columns;
};

// Every grid of the anchor-work rate editors (frmBugaA1, A2, A3, A5, ARSI and
// the maintenance rates frmBugaIji).
const std::vector<RateGridLimits>& AllRateGridLimits();
// The limits of the grid; raises std::out_of_range for a grid with none.
const RateGridLimits& RateGrid(const char* editor, const char* grid);
// The limits of the grid, or null for a grid with none declared here.
const RateGridLimits* FindRateGrid(const QString& editor, const QString& grid);
// The columns of the grid, as the editor's grid table declares them.
const std::vector<grid::ColumnLimit>& RateGridColumns(const char* editor, const char* grid);
// Sets the grid's declared value cells up as number cells of their declared
// range and decimals (nothing for a grid with none declared).
void ApplyRateGridLimits(grid::SheetModel& sheet, const QString& editor, const QString& grid);

// A value of the delivered labour-rate file outside its editor cell's range:
// taken only in that cell of that table with that very text.
struct DeliveredRate {
    const char* editor;
    const char* grid;
    int table; // the tool-wear length class or tendon class the grid shows; 0 for others
    int col;
    int row;
    const char* text;
};
const std::vector<DeliveredRate>& DeliveredRates();

// One stored value the reader checks: where the editor shows it and its text.
struct StoredRate {
    const char* editor;
    const char* grid;
    int table;
    int col;
    int row;
    float value;
};
// Every value of the anchor-work rate blocks that an editor's value cell
// shows (each length or tendon class of the grids that switch between them),
// with the cell's limit (null when the cell passes its value through).
struct StoredRateCell {
    StoredRate at;
    const grid::ColumnLimit* limit;
    float* member;
};
std::vector<StoredRateCell> StoredRateCells(typBUGA& record);

// Why the record cannot be taken: each stored value outside its cell's range
// (a value that is no finite number included), named by editor, table, row
// and column with the range; empty when every value lies in its cell's
// range. Empty cells (the undefined value) and 0, the value of a block never
// filled in, are taken; more decimals than the
// cell shows are judged at the cell's decimals.
QStringList StoredRateRefusals(typBUGA& record, bool firstOnly = false);
QString StoredRateRefusal(typBUGA& record);

} // namespace qost::rates
