#pragma once
// What the drilling-diameter dialog decides, without a window: which drilling
// type row 1 of its grid chooses, and the save of one standard (the chosen
// type into the product's master row, the diameters of its tendon rows), and
// the drilling-type names of a product. The grid is the dialog's sheet: row 1
// holds one check cell per drilling type in columns 4 to 8, and the tendon
// row with TD_NUM n is grid row n + 2.

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lumo::drilling {

// The checked drilling type of row 1: 1 to 5, -1 none, -2 several. For the
// two failures the selection message is shown and the type the user checked
// last (1 to 5; 0 none yet) is checked again.
int CheckSakuChoice(grid::SheetModel& grid, int lastChecked);

// The drilling type (1 to 5) that the standard shown uses in the cache: its
// MT_SAKUF plus one, 1 when that is not a type.
int StoredSakuChoice();

// Saves the standard shown: the chosen drilling type into MT_SAKUF of the
// product's master row, and the diameters of columns 4 to 8 into the tendon
// rows of the standard, up to the first row without a call name. Every
// diameter cell is checked first: a cell that holds no diameter (empty, or a
// whole number 1 to 999) is named in a message and nothing is written. The
// tendon rows go in one transaction committed only after the master row was
// written; the cache takes the chosen type only when everything was written.
// Both catalogue files are closed again on every way out.
// 0 saved, 1 not saved (a message or database box has been shown).
int16_t SaveSaku(grid::SheetModel& grid, int lastChecked);

// Stores the four heading lines of the five drilling types of the product
// shown (right-trimmed) in its master row, read afresh from the file; the
// cache row takes them only when the row was written. False when the row
// could not be read or written (a message or the database box was shown).
bool SaveDrillTypeNames(const std::array<std::array<QString, 4>, 5>& names);

} // namespace lumo::drilling
