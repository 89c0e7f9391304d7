#pragma once
// The values a table opened for reference hands back to the input form that
// opened it, taken from the table's sheet, and the unit check that comes
// before: the steel and ground tables hold SI values only, so a library
// working in gravitational units must not take them over.

#include "platform/grid/sheetmodel.h"

#include <QStringList>

#include <cstdint>

namespace kovo {

namespace basKikaku {

// The unit systems the tables are kept in (1 SI).
inline constexpr int16_t SteelTableUnit = 1;
inline constexpr int16_t GroundTableUnit = 1;

// sigma_sa (row 1) and tau_sa (row 2) of column col (1 long-term, 2
// short-term) of the SS400 sheet; false for any other column.
bool SteelReference(const grid::SheetModel& sheet, int col, float& sa, float& ta);

// qa of the cell: the number of a cell in column 1 (normal) or 2 (seismic);
// for a cell of another column, the normal value of its row. 0 when the cell
// holds no number.
double GroundReference(const grid::SheetModel& sheet, int col, int row);

// The six values of a concrete row in the block of the unit flag (columns
// 7u + 1 .. 7u + 6, the remark left out) as the sheet holds them; empty when
// row is not a data row.
QStringList ConcreteReference(const grid::SheetModel& sheet, int row, int16_t unitFlag);

// The outer diameter (column 3) of a box-out row; 0 when it holds no number.
double BoxOutReference(const grid::SheetModel& sheet, int row);

} // namespace basKikaku

namespace mSubHanryoku {

// True when tableUnit is the library's unit flag; otherwise shows
// "代入する数値の単位系が違います。" (OK, no icon, title "TERVANwin") and
// gives false.
bool CheckUnitSystem(int16_t tableUnit);

} // namespace mSubHanryoku

} // namespace kovo
