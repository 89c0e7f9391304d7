#pragma once
// The maintenance settings as their dialog edits them, without the window:
// the defaults that "初期値に戻す" restores, which cells of the settings grid
// are locked for the chosen methods, the cell texts and how they are read.

#include "cost/records/condrecords.h"

#include <QString>

namespace qost::ijikanri {

// The rows of the settings grid (columns: 1 lift-off test, 2 re-tensioning).
enum Row : int { RowMethod = 1, RowRitu = 2, RowHonsu = 3, RowEntyou = 4, RowCount = 5, RowHead = 6 };

// Sets the 17 maintenance fields to the defaults of the cost choices.
void SetDefaults(typCOND_CHOICE& c);

// Whether a cell is locked for the methods (0 by ratio, 1 by count): the
// ratio row of a column whose method is not 0, its count row when it is 0,
// the construction length (column 1 only) when both methods are 0. Cells of
// rows 1, 5 and 6 are never locked; column 2 of row 4 always is.
bool IsLocked(int col, int row, int16_t liftoffMethod, int16_t fixMethod);

// The text of a number cell (rows 2 to 5): empty for the field's marker.
QString CellText(const typCOND_CHOICE& c, int col, int row);
// Reads the number cells (rows 2 to 5) into the record: a non-empty text
// converted (whole-number fields rounded halves to even), an empty one the
// field's marker.
void ReadCell(typCOND_CHOICE& c, int col, int row, const QString& text);

} // namespace qost::ijikanri
