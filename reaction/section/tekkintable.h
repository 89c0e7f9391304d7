#pragma once
// The deformed-bar table as the section design reads it: rows 1 to 12 of
// KoIkei.dat in ascending size order. The row numbers are the bar-size indices
// of the section and result classes; an index outside 1..12 raises
// "Subscript out of range".
//
// The library's table lives in its module state; the state registers it here
// (SetTekkinTable) so that the result classes, which derive the bar name,
// diameter and area from their row, reach the same rows as the design.

#include <QString>
#include <array>
#include <cstdint>

namespace kovo {

namespace section {

struct TekkinRow {
    bool IsUse = false;     // only rows set True are offered to the design
    QString Name;           // e.g. "D13"
    double UnitMass = 0;    // unit mass, kg/m
    double Diameter = 0;    // nominal diameter, mm
    double Area = 0;        // nominal area, cm2
    double Perimeter = 0;   // nominal perimeter, cm
};

struct TekkinTable {
    std::array<TekkinRow, 12> rows; // rows[0] is row 1

    // Row index (1..12); raises "Subscript out of range" outside.
    const TekkinRow& row(int16_t index) const;
    TekkinRow& row(int16_t index);
};

// The table the library uses. Until one is registered this is an empty table
// (no row usable, names empty, sizes 0).
const TekkinTable& CurrentTekkinTable();
// Registers the library's table (nullptr returns to the empty one). The
// registered table must outlive its use.
void SetTekkinTable(const TekkinTable* table);

} // namespace section

} // namespace kovo
