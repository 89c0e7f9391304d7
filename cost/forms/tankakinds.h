#pragma once
// What the unit-price editor shows of a price file: its 44 price categories
// (one material each) with their grid layouts and notes, the rows of one
// material in the Stdd, Parts and Price tables, and the 34 rows of its
// machine page. Plain tables and look-ups without widgets, so tests read
// them as they stand.
//
// A material's rows are found by key and counted while the rows keep the
// material's code: a material with fewer rows than its layout expects shows
// what it has, never the rows of the next material.

#include "cost/files/priceinfo.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qost::tanka {

enum class Layout : uint8_t {
    PartsByStdd, // parts as rows, one price column per standard
    RowPerStdd,  // standards as rows, one price column
    Grasp,       // parts by standards, the last five parts in the base-plate grid
    Zabuton,     // the back-fill page
    Machine,     // the machine page
};

struct Kind {
    int16_t mtCode;
    const char* formName; // the name the forms' own lists give the material
};

inline constexpr int KindCount = 44;
inline constexpr int ZabutonEntry = 42;
inline constexpr int MachineEntry = 43;
const std::array<Kind, KindCount>& kinds();
Layout layoutOf(int16_t mtCode);

// The key (StddCode1, StddCode2) of a material's first Price row and of its
// first Stdd row.
std::pair<int16_t, int16_t> priceKey(int16_t mtCode);
std::pair<int16_t, int16_t> stddKey(int16_t mtCode);

// The rows of one material in a set of tables (0 / 0 where it has none).
struct MaterialRows {
    int16_t firstPrice = 0;
    int16_t firstStdd = 0;
    int16_t firstParts = 0;
    int16_t stddCount = 0;  // Stdd rows of the material from firstStdd on
    int16_t partsCount = 0; // Parts rows of the material from firstParts on
    int16_t priceCount = 0; // Price rows of the material from firstPrice on
};
MaterialRows materialRows(const PriceTables& tables, int16_t mtCode);

// The price columns of a parts-by-standards grid: one per standard that has
// its price row, or one column "単価" for a material without standards that
// has a price row.
int16_t priceColumns(const MaterialRows& rows);

// The four note lines under the category grid.
std::array<QString, 4> notesOf(int16_t mtCode);
// Visible rows of the category grid.
int visibleRowsOf(int16_t mtCode);

// One row of the machine page: the price Price(priceNo) of the standard at
// offset from the material's first rows.
struct MachineRow {
    int16_t mtCode;
    int16_t offset;
    int16_t priceNo;
    const char* name;
    const char* standard;
    const char* unit;
};
inline constexpr int MachineRowCount = 34;
const std::array<MachineRow, MachineRowCount>& machineRows();

// The Price row of a machine row in the tables; 0 when the material has no
// row at that offset.
int16_t machinePriceRow(const PriceTables& tables, const MachineRow& row);
int16_t machineStddRow(const PriceTables& tables, const MachineRow& row);

// The back-fill standards of a frame type (0 cross, 1 semi-square, 2 square):
// offsets from the first rows of material 87, in table order.
std::vector<int16_t> zabutonOffsets(const PriceTables& tables, int frameType);

} // namespace qost::tanka
