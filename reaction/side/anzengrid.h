#pragma once
// The partial-safety-factor table of one set as a sheet of seven columns and
// five rows (two heading rows, one header column): rows 1-4 the ultimate
// limit state, row 5 the serviceability limit state.
//
//   column 1 GammaC, 2 GammaS, 5 Gammaa, 6 Gammaf, 7 Gammai: the ultimate
//     value in row 1 (rows 1-4 joined), the serviceability value in row 5;
//   column 3: the four kinds of resistance in rows 1-4, Gammab(5) in row 5
//     (columns 3 and 4 joined);
//   column 4: Gammab(1) to Gammab(4) in rows 1-4.
//
// An unset factor (-1E+38) is an empty cell and an empty cell reads as unset.

#include "platform/grid/sheetmodel.h"
#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/sectiondesignvars.h"

#include <optional>
#include <utility>

namespace kovo::side {

// Sizes the sheet, writes the headings and the labels, joins the cells and
// makes the factor cells number cells. The frame material (wakuzai) names
// the γc column and the shear resistance it carries; with no name given the
// sheet names the mortar.
void SetupAnzenSheet(grid::SheetModel& sheet, const QString& wakuzai = QString());

// Empties every cell, writes the labels and every set factor.
void ShowAnzenSet(grid::SheetModel& sheet, const section::typAnzenKeisuu& set,
                  const QString& wakuzai = QString());

// Reads the fifteen factors of the sheet into set (the comment is left).
void TakeAnzenSet(const grid::SheetModel& sheet, section::typAnzenKeisuu& set);

// The factor cell that the Delete key empties when (col, row) is active;
// none for a label cell.
std::optional<std::pair<int, int>> AnzenDeleteCell(int col, int row);

// Whether (col, row) is a factor cell of the sheet (not a label, not a cell
// covered by a join).
bool IsAnzenFactorCell(int col, int row);

// Copies a set into the factors of a structure (unset factors as -1E+38).
void CopyAnzenSet(const section::typAnzenKeisuu& set, CDataGammaKeisuu& gamma);

} // namespace kovo::side
