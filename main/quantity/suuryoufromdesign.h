#pragma once
// The quantity conditions from an anchor design: material, lengths, drilling
// diameter, plate and method options of the design, and one anchor type per
// anchor row of the cost request that holds any length (rows nobody filled
// give no type), whose drilled lengths are gathered into the five quantity
// soil classes. The whole conditions are replaced: earlier
// types, counts, notes and output options go back to their initial values.

#include "main/quantity/suuryouhandover.h"

#include "anchor/entry/typanc.h"
#include "cost/engine/estimator.h"
#include "cost/records/condrecords.h"

#include <cstdint>

namespace tervan::prj {
struct ProjectData;
}

namespace tervan::quantity {

// What the filling reads from the project besides the design and the rows.
struct FromDesignSources {
    qost::typCOND_CHOICE choice; // bytDigTypeANC, bytAssembleType, TeityakuMethod
    uint8_t bindType = 0;        // bytBindType of the slope-anchor record
    int16_t typeHan = 0;         // Type_Han of the reaction-structure record
    int16_t rsiInjectionType = 1;
};

// Replaces q by the conditions of the design anc with n anchor types from
// rows 1..n. A soil class outside 1..5, or fewer rows than n, raises the
// subscript error (9) before q changes.
void SetSuuryouJyoukenFromAnc(CDataSuuryouJyouken& q, const lumo::typ_Anc& anc, int16_t n, const qost::AncRows& rows,
                              const SoilClassTable& soils, const FromDesignSources& src);

// The same on the project: its conditions, from the cost rows of the glue,
// the project's soil-class table, cost choices, slope-anchor and
// reaction-structure records and RSI injection type.
void SetSuuryouJyoukenFromAnc(prj::ProjectData& p, const lumo::typ_Anc& anc, int16_t n);

} // namespace tervan::quantity
