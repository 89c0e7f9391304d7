#pragma once
// The cells of the reaction-structure rate editor (frmBugaH) and the members
// of the rate block BugaH they show: one table that both fills the grids of
// every page (also the three frames no page shows) and reads them back, and
// that the tests walk.
//
// Kinds of cell:
// - Value: a Single shown with SglToText and read back with TextToSgl (an
//   empty cell is the undefined value -9E10).
// - Base: the base of a misc-expense setting, shown as the entry name of the
//   list (bytBase 1 .. 7); a cell with no entry keeps the stored base.
// - Rounded: a Single shown rounded to a whole number ("0"), so the next
//   save stores the rounded number.
// - AcrGroup: one cell standing for a group of outputs of the ACR frame: it
//   shows the first element and writes its value into every element.
// - BackFill: a cell of the back-fill grid, in the block of one type (or, in
//   row 2, the size limits of that type). Every type's block is filled, the
//   size row only for the type shown; only the shown type is read back, its
//   thicknesses (column 1) being shared by the three types.
//
// A member that the loaded block does not have (a list shorter than the cell
// indexes, a back-fill table smaller than the grid) gives an empty locked
// cell and is never written; members beyond the grid pass through unchanged.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace qost::rates {

enum class HCellKind : uint8_t { Value, Base, Rounded, AcrGroup, BackFill };

struct HCell {
    QString grid; // the grid's object name
    int col = 0;  // data column and row of the sheet, from 1
    int row = 0;
    HCellKind kind = HCellKind::Value;
    // Value, Rounded, BackFill: the member; AcrGroup: the group's first element.
    std::function<float*(typBUGA_H&)> member;
    // Base: the setting's base.
    std::function<uint8_t*(typBUGA_H&)> base;
    // AcrGroup: writes the value into every element of the group.
    std::function<void(typBUGA_H&, float)> group;
    // Number format of the cell (decimals shown, lowest and highest value).
    int decimals = 0;
    double minimum = 0;
    double maximum = 0;
    // Shown but never editable (its value passes through).
    bool lockedCell = false;
    // BackFill: the type the cell belongs to (0 cross, 1 semi-square, 2 square).
    int8_t type = -1;
};

// The back-fill grid: its name, the first row of each type's block, the rows
// per block and the value columns.
inline const QString BackFillGrid = QStringLiteral("sprZabuton");
inline constexpr int BackFillSizeRow = 2;
inline constexpr int BackFillFirstRow = 4;
inline constexpr int BackFillRows = 8;
inline constexpr int BackFillSizes = 5;
inline constexpr int backFillRow(int type, int thick) { return BackFillFirstRow + BackFillRows * type + thick; }

// The seven entries of a misc-expense base list (bytBase 1 .. 7).
const QStringList& BugaHBaseNames();

// Every cell of the editor, page by page (75 grids).
const std::vector<HCell>& BugaHCells();

// Fills every cell (DispBugaData): the back-fill size row with the sizes of
// shownType.
void ShowHCells(typBUGA_H& work, const SheetLookup& sheets, int shownType);
// Reads every cell back (GetBugaData), the back-fill grid for shownType only.
void ReadHCells(typBUGA_H& work, const SheetLookup& sheets, int shownType);
// The back-fill block and size row of one type read back (GetZabutonData).
void ReadBackFill(typBUGA_H& work, const SheetLookup& sheets, int type);
// The size row filled with the limits of one type (DispZabutonData).
void ShowBackFillSizes(typBUGA_H& work, const SheetLookup& sheets, int type);
// The shared thicknesses written into column 1 of all three blocks.
void ShowBackFillThicknesses(typBUGA_H& work, const SheetLookup& sheets);

// The grid as a refusal names it: the page (the structure) and the grid's
// caption, such as "PCフレーム：編成人員"; the grid's name for a grid not
// listed.
QString BugaHGridTitle(const QString& grid);

// What a rounded cell shows for a value: the value formatted "0" (FormatAlign
// with width 2), empty for the undefined value.
QString RoundedText(float value);

} // namespace qost::rates
