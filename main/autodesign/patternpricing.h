#pragma once
// The pricing of the result rows of an automatic design run: every row is
// estimated once through the cost glue (anchor work, reaction structure and,
// when chosen, maintenance for 10.0 m of construction extension) and its
// costs and days are written into its length-and-cost record, which is then
// kept in the run-order copy.

#include "main/autodesign/autoresultstore.h"

#include "cost/records/condrecords.h"

namespace tervan::autodesign {

// The costs and days of one result row: sum is the row's record with the
// lengths the run wrote, errNo the row's error code, anc / frame / iji the
// estimates of the anchor work, the reaction structure and the maintenance.
// An anchor error (codes 1 to 6) prices nothing, a reaction-structure error
// (7 to 9) keeps the anchor cost only; amounts in thousand yen, rounded down
// (maintenance to the nearest, halves to even).
typPatternSum pricedRow(const typPatternSum& sum, int16_t errNo, const qost::typDEVO_RESULT& anc,
                        const qost::typDEVO_RESULT& frame, const qost::typDEVO_RESULT& iji, bool ijikanri);

// Prices rows 1 .. AutoKekkaNum of the project's result store: the per-row
// values the glue reads are filled from the store first, one estimate object
// serves every row and is released afterwards, also when an estimate raises
// an error (which is passed on, leaving KekkaPriceFlag set). After all rows
// are priced KekkaPriceFlag is 0. Without rows the object is only created and
// released.
void PriceResultRows();

} // namespace tervan::autodesign
