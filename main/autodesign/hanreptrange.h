#pragma once
// One installation range of a result row turned back into the program's
// reaction-structure record and a container of section objects, the form in
// which the reaction-structure library takes a structure: what the detailed
// reaction-structure calculation and the reaction-structure report of a
// range start from. Also the slope gradient of the range for the
// frame-drawing output, the bar text the library recomputes the range with,
// and the cost choice handed to the cost library's output object.

#include "common/pagino/paginodata.h"
#include "main/autodesign/enginetypes.h"

#include "anchor/entry/typanc.h"
#include "anchor/result/typkekka.h"
#include "cost/records/condrecords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lumo {
using pagino::PaginoData;
}

namespace kovo {
class clsHanryoku;
}

namespace tervan::prj {
struct ProjectData;
}

namespace tervan::autodesign {

// The range of a result row that a record is filled from.
struct RangeSource {
    const typSettiHanni* range = nullptr; // the range's record
    lumo::TypKekka kekka;                 // the result row
    lumo::typ_Anc anc;                    // the tendon's anchor cost record (AncJoyList(KekkaIndex + 1))
    int16_t hanType = 1;                  // library kind + 1
};

// The bearing-plate kind of a tendon (0 none, 1 .. 3) from its material and
// method codes.
int16_t PlateKindOf(const lumo::typ_Anc& anc);

// Fills the project's reaction-structure record and the container from the
// range: the design force, spans and span lengths, the overhangs or sizes of
// the kind (GRASP: the size texts, all empty when a size is 0), the section,
// the bearing plate, the box-out diameter and the kind's settings of the
// conditions, the section objects of the range (kinds 1..5), the limit-state
// factors and the back-fill settings of the project.
void SetHanDataFromRange(prj::ProjectData& p, const RangeSource& src, kovo::DataContener& c);

// The detailed calculation takes the range's sections as the program's own:
// for frames, blocks and the slab (kinds 1..5) the container's section,
// bar-range, stirrup-range and limit-state objects are copied into the
// project's objects of the same classes.
void KeepRangeSections(prj::ProjectData& p, const kovo::DataContener& c, int16_t hanType);

// The slope gradient n of 1 : n of a slope range (0..10) as "0.00": the
// direction from its lower to its upper end point on the ground line,
// negated when the slope falls to the right. A level range gives the empty
// text. A range without both end points gives the empty text too.
QString NorimenKoubaiText(const prj::ProjectData& p, int16_t slopeRange);
// Writes the gradient text into the drawing-data object.
void SetNorimenKoubai(const prj::ProjectData& p, int16_t slopeRange, lumo::PaginoData& pagino);

// The bar text the library recomputes the range with: the main bar name for
// frames, blocks and the slab, the product standard for products and plates,
// empty for GRASP.
QString ChosenBarText(const typSettiHanni& range, int16_t hanType);

// Hands the program's cost choice to the cost library's output object held
// by the reaction-structure library, so that a cost summary the library asks
// for uses it. Nothing happens without that object.
void HandCostChoice(kovo::clsHanryoku& hanryoku, const qost::typCOND_CHOICE& choice);

} // namespace tervan::autodesign
