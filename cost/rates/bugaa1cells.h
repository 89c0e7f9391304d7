#pragma once
// The cells of the ministry-standard anchor rate editor (frmBugaA1) and the
// members of the block BugaA1 they show, with the row maps of its grids.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

namespace qost::rates {

// Drilling tool code of each row of the tool-wear grids sprPipe_0 (single
// pipe, 5 rows) and sprPipe_1 (double pipe, 8 rows).
inline constexpr int A1SinglePipeTools[5] = {0, 3, 4, 8, 6};
inline constexpr int A1DoublePipeTools[8] = {0, 7, 1, 4, 2, 8, 9, 11};

// One product row of sprProc and sprFix.
struct A1ProductRow {
    const char* procName; // sprProc column 1
    const char* fixName;  // sprFix row header
    int code;             // anchor product code
    bool shown;           // false: hidden once its page was opened
};
extern const A1ProductRow A1ProductRows[27];
// Rows of sprFix hidden from the start.
inline constexpr int A1FixHiddenAtStart[3] = {12, 24, 25};

// The crew rows 7 and 9 stand for every product: product 1's crew shown, an
// edited value written to products 1 .. min(33, upper index).
inline constexpr int A1CrewProductsMax = 33;

// sprHenseiAnc (10 x 3), sprDig (12 x 9), sprPipe_0 (5 x 7, columns 2-7),
// sprPipe_1 (8 x 10, columns 2-10), sprProc (27 x 9, columns 2-9),
// sprProcCorr (1 x 3), sprPour (1 x 1), sprPourExt (9 x 1), sprFix (27 x 4),
// sprMachineMove (1 x 1), sprAshiba (4 x 1).
const RateCellMap<typBUGA_A1>& BugaA1Cells();

} // namespace qost::rates
