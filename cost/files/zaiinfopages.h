#pragma once
// The pages of the material-information editor: for each product of its list
// the materials (slots) it edits, and for each slot the cells and lists and
// the value of the ZaiInfo row each of them edits. Plain tables without
// widgets, so tests read them as they stand.
//
// A slot's material-wide row is the ZaiInfo row (MtCode, 0, 0, IsComm 1);
// its per-standard rows start at (MtCode, 1, stdd2, IsComm 0) and run on
// while they keep the material's code and are per-standard rows, one
// standard column each, titled with the file's name of that standard.

#include "cost/files/priceinfo.h"

#include "platform/grid/gridlimits.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qost::zaiinfo {

// A number cell: range and decimals. The one statement of what a value of
// the material information may hold: the editor sets its cells up from it,
// and the unit-price file's reader holds every value a cell shows to it.
struct NumberFormat {
    double minimum = 0;
    double maximum = 99.99;
    int decimals = 2;
};

// A row of the material-wide grid: its value of the material-wide row.
struct CommRow {
    const char* item;
    const char* unit;
    NumberFormat format;
    int16_t value;
};

// A row of the per-standard grid, value r of each standard's row (rows from
// 1). A row with list entries shows the entry the value names (value = entry
// index) and, being locked, keeps its value.
struct EachRow {
    const char* item;
    const char* unit;
    NumberFormat format;
    QStringList listEntries;
};

// A choice list of the material-wide row: value = selected index + 1.
struct Choice {
    const char* object; // control name without the slot index
    const char* label;
    QStringList entries;
    int16_t value;
};

enum class Special : uint8_t { None, NM, RsiFU, RsiKS };

struct Slot {
    int slot;
    int16_t mtCode;
    int16_t stdd2;        // key of the first per-standard row (MtCode, 1, stdd2)
    const char* frame;    // title of the framed part ("F型"), none for a whole page
    std::vector<CommRow> comm;
    bool commHidden = false;
    std::vector<EachRow> each;
    int pour = 0;         // grout list: 0 none, 4 or 2 entries
    bool pourHidden = false;
    std::vector<Choice> choices;
    Special special = Special::None;
};

struct Page {
    const char* name; // the product list's text
    int picture;      // Picture1(n)
    std::vector<Slot> materials;
    QStringList notes;
};

const std::vector<Page>& pages();
QStringList pourEntries(int count);

// The rows of one slot in a ZaiInfo table (0 where there is none); the
// per-standard count runs while the rows keep the code and are per-standard.
struct SlotRows {
    int16_t comm = 0;
    int16_t firstEach = 0;
    int16_t eachCount = 0;
};
SlotRows slotRows(const PriceTables& tables, const Slot& slot);

// The values of the NM specific-gravity grid and the RSI pouring grids:
// cell (col, row) of the grid → value of the material-wide row.
int16_t nmGravValue(int col, int row);
int16_t rsiPourValue(int col, int row);
// The cells of those grids: the NM grid's column 1 the mass a m3 of the
// adjusting material in whole kg, column 2 its loss rate; the RSI grids
// whole numbers.
NumberFormat nmGravFormat(int col);
NumberFormat rsiPourFormat();

// The editor's grids as their grid tables declare them, from the pages:
// the value column 3 of the material-wide grid "sprComm(slot)", and every
// standard's column (3 to the last) of the per-standard grid "sprEach(slot)"
// without its list rows, which are locked; rows of one format make one block.
std::vector<grid::ColumnLimit> commLimits(int slot);
std::vector<grid::ColumnLimit> eachLimits(int slot);
std::vector<grid::ColumnLimit> nmGravLimits();
std::vector<grid::ColumnLimit> rsiPourLimits();
// The slot's definition; raises std::out_of_range for a slot no page has.
const Slot& slotOf(int slot);

} // namespace qost::zaiinfo
