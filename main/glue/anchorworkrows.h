#pragma once
// The cost rows of the anchor-work calculation ("アンカー工計算"), kept apart
// from the cost conditions that every estimate shares. The automatic design
// prices its patterns on those shared conditions, and the earth-retaining
// anchors and the data exchange build theirs there too; the drilling lengths,
// structure thicknesses and scaffold area the user entered for the anchor of
// the anchor-work calculation are kept here and put back before that
// calculation uses the conditions again, so no other case's stages or lengths
// ever show in its rows, and what the user entered stays for the open project.
//
// The lengths belong to the anchor they were entered for: when the cost of
// another anchor (another result row's design) is asked for, its rows start
// afresh, as they do after a new calculation.

#include "anchor/entry/typanc.h"
#include "cost/engine/estimator.h"
#include "cost/records/condrecords.h"

#include <cstdint>
#include <optional>

namespace tervan::bas_Gaisan {

struct AnchorWorkRows {
    qost::typCOND_COMM comm;
    qost::AncRows anc;                    // empty until the calculation kept its rows
    std::optional<lumo::typ_Anc> enteredFor; // the design the drilling lengths belong to
    // The drilling-length window's kept choices of this calculation: target
    // (one anchor or all stages), scaffold-area basis and area.
    int32_t ancTarget = 0;
    int32_t ashibaAreaBasis = 0;
    double ashibaArea = -1E+308;
};

// Puts the anchor-work rows into the shared cost conditions (rows that were
// never kept are the cleared rows of a new project). With a result row
// (0 .. 500) whose design is not the one the lengths were entered for, the
// drilling lengths and the scaffold area start afresh.
void UseAnchorWorkRows(int row = -1);
// Keeps the shared cost conditions as the anchor-work rows; with a result row,
// as the rows of that row's design.
void KeepAnchorWorkRows(int row = -1);
// A new or opened project: the anchor-work rows start afresh.
void ForgetAnchorWorkRows();

} // namespace tervan::bas_Gaisan
