#pragma once
// The input checks of the table editors: the steel allowable stresses, the
// add-row and delete-row rules of the H-section and channel tables and the
// lower base plates of the GRASP members. Each leaves the sheet as it was
// when it refuses.

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kovo {

namespace basKikaku {

// Every cell of columns 1 .. lastCol holds a number greater than 0.
bool AllCellsPositive(const grid::SheetModel& sheet, int lastCol);

// The index of the first value that is missing or 0; -1 when all are given.
int FirstMissingValue(const std::vector<std::optional<double>>& values);

// A new last row with the values from column 2 on; column 1 (the use flag)
// stays empty.
void AppendSectionRow(grid::SheetModel& sheet, const std::vector<double>& values);

// Deleting the active row is allowed while the sheet holds more rows than
// minimumRows and a row is active.
bool MayDeleteRow(const grid::SheetModel& sheet, int minimumRows);
// "登録データは", the count, "以上、必要です".
QString DeleteRefusedMessage(int minimumRows);

// The lower base-plate sheet: 1 when a name (column 1) is empty, 2 when a
// side (column 2) is empty, row by row; 0 when every cell holds text.
int16_t CheckShikiita(const grid::SheetModel& sheet, int rows);
// The message of a CheckShikiita result (empty for 0).
QString ShikiitaMessage(int16_t result);

} // namespace basKikaku

} // namespace kovo
