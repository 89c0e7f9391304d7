#pragma once
// What each value cell and entry box of the rate editors may hold (range and
// decimals), declared once here (the reaction-structure editor's cells in
// bugahcells): the editors' grids and boxes are set up and checked against
// these tables, and the labour-rate file's reader holds every value of a
// file it reads to the same cells and boxes, so that a file carries no value
// the editor could not have written.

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

// The misc-expense rate of every rate box: a whole percent 0 to 99 (a rate
// box takes two characters); the base of a misc-expense setting: 1 .. 7, 0
// when none was chosen.
inline constexpr double kMiscRateMinimum = 0;
inline constexpr double kMiscRateMaximum = 99;
inline constexpr int kBaseLast = 7;

// One entry box of a rate editor: the range and decimals of the value it
// edits, and the member of the labour-rate record it shows. A misc-expense
// rate box names the base combo whose choice it stores with it, if any.
struct RateBoxLimit {
    const char* editor; // the editor's class name
    const char* box;    // the box's object name
    const char* title;  // the item as the box's messages and a refusal name it
    double minimum;
    double maximum;
    int decimals;
    float* (*member)(typBUGA&);                 // null when the record has no such element
    const char* combo = nullptr;                // the base combo; null: a fixed base or none
    uint8_t* (*base)(typBUGA&) = nullptr;       // the base the combo stores
    // Why the box takes any number (its editor only realigns it to a whole
    // number); null for a box held to its range.
    const char* anyNumber = nullptr;
};
// Every entry box of the rate editors (frmBugaA1, A2, A3, A5, ARSI, Iji and H).
const std::vector<RateBoxLimit>& AllRateBoxLimits();
// The box's limits, or null for a box with none declared here.
const RateBoxLimit* FindRateBox(const QString& editor, const QString& box);

// The range as a refusal states it: "0.001～1.000（小数点以下 3 桁まで）" or
// "0～99 の整数".
QString RangeText(double minimum, double maximum, int decimals);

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
// The entry boxes, their base combos and the reaction-structure part (every
// cell of the reaction-structure editor, its sub-records in kind order) are
// held to their declarations alike.
QStringList StoredRateRefusals(typBUGA& record, bool firstOnly = false);
QString StoredRateRefusal(typBUGA& record);

} // namespace qost::rates
