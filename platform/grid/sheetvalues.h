#pragma once
// Reading the cells of a loaded table sheet as the table loaders take them:
// mark cells as flags, number cells as numbers. A table that holds a text
// where a number belongs is a damaged table, and the error names the cell.

#include "grid/sheetmodel.h"

namespace grid {

// A mark cell: set unless its text is empty or "0".
bool markValue(const SheetModel& sheet, int col, int row);
// A number cell: 0 when empty (or outside the sheet), otherwise the number
// its text holds. A text that is not a number raises vb::VbError 13 (type
// mismatch) whose source names the cell as the table's reader shows it
// ("3行4列": data row, then column).
double numberValue(const SheetModel& sheet, int col, int row);

} // namespace grid
