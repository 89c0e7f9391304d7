#pragma once
// The pick-lists and grids that the tendon master dialogs share (basS1): the
// tendon products of the current material, the tendon rows of the current
// product and steel kind, the plate and nut names of the product and the
// drilling-type headings. The routines work on the registration state of the
// library (material, product, steel kind, row buffer, maps) and on the
// dialogs' sheets; the dialogs turn the lists into their controls.
//
// Every list and map has a fixed room (20 tendon rows, 10 names, one place
// per product of the material): a catalogue that holds more, or whose display
// numbers lie beyond the material's product count, is cut to that room and
// never written past it.

#include "platform/grid/sheetmodel.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lumo::basS1 {

// The cache row of the current material, or -1 when the material position
// lies beyond the material rows.
int MaterialRow();
// The material code of the current material (0 when there is none).
int16_t MaterialCode();

// The names of the products of the current material that are listed, in
// display order (the user material in product-code order); writes the cache
// row of every item into intCboTendonRow. Deleted products, products whose
// place is 0 or beyond the material's product count and, in DDE mode, the
// products the tendon picker does not offer are left out. An empty list
// also empties the tendon row buffer.
QStringList ListTendonProducts();

// Fills the tendon grid of the current product and steel kind: mode 1 the
// registration grid (rows from 1), mode 2 the drilling-diameter grid (row 1
// marks the standard's drilling type, rows from 2). Reads at most 20 rows
// into the row buffer. The number of rows read, or -1 when the tendon
// database could not be read (its box has been shown).
int16_t FillTendonSpread(int16_t mode, grid::SheetModel& grid);

// The plate (which 0) or nut (which 1) names of the product, without trailing
// blanks, and their name numbers in intCboPlateNo or intCboNutNo; "(未登録)"
// alone when there is none. selected becomes the item of the current number,
// else 0 (the current number then becomes 0 when it is not listed at all).
QStringList ListPlateNutNames(int which, int& selected);

// Writes the drilling-type headings of the current product into heading row
// 0, columns 4 to 8, and locks column 1 of every row.
void SetDrillTypeHeaders(grid::SheetModel& grid);

// The text shown for an empty list or heading.
QString Unregistered();

} // namespace lumo::basS1
