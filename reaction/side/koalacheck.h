#pragma once
// The check of the two correction-factor grids of the Koala plate details:
// each grid has three columns, a tick per column and a factor per column.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kovo::side {

struct KoalaGrid {
    std::array<bool, 3> ticked{};
    std::array<std::optional<double>, 3> factors{}; // nullopt: empty cell
};

// 0 fine, 1 a column is ticked but a factor cell (of any column) is empty,
// 2 no column is ticked.
int16_t CheckKoalaGrid(const KoalaGrid& grid);

// The transport grid first, the slope grid only when the transport grid
// passes: 0 fine; 1 a transport factor is missing, 2 no transport column is
// ticked; 3 and 4 the same for the slope grid.
int16_t CheckKoalaInput(const KoalaGrid& unpan, const KoalaGrid& koubai);

// The message of a code of CheckKoalaInput (empty for 0).
QString KoalaMessage(int16_t code);

// The first ticked column (1-3), 0 when none.
int16_t CheckedColumn(const KoalaGrid& grid);

// A factor as stored: single precision, rounded to one decimal as "0.0" shows it.
float KoalaFactor(double cellValue);

} // namespace kovo::side
