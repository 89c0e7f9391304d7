#pragma once
// The cells of the SSL and QSA anchor rate editor (frmBugaA5) and the
// members of the block BugaA5 they show.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

namespace qost::rates {

// Drilling tool code of each row of the tool-wear grids sprPipe_0 (single
// pipe, 5 rows) and sprPipe_1 (double pipe, 8 rows; its water swivel is 11).
inline constexpr int A5SinglePipeTools[5] = {0, 3, 4, 8, 6};
inline constexpr int A5DoublePipeTools[8] = {0, 7, 1, 4, 2, 8, 9, 11};

// sprHenseiAnc (16 x 3), sprHenseiAncKakukou (6 x 3), sprDig (12 x 9; the
// single-pipe rows in the rock columns 7-9 are not mapped), sprPipe_0 (5 x 7,
// columns 2-7), sprPipe_1 (8 x 10, columns 2-10), sprWDig2 (12 x 11, columns
// 3-11), sprWDigPipe (6 x 12, columns 4-12), sprWKei (5 x 1), sprProc (1 x 1),
// sprPour (1 x 1), sprPourExt (2 x 1), sprFix (1 x 4), sprMachineMove (1 x 1),
// sprAshiba (4 x 1). Hidden rows and columns are mapped like the others.
const RateCellMap<typBUGA_A5>& BugaA5Cells();

} // namespace qost::rates
