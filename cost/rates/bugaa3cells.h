#pragma once
// The cells of the NM anchor rate editor (frmBugaA3) and the members of the
// block BugaA3 they show.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

namespace qost::rates {

// Drilling tool code of each row of the tool-wear grids sprPipe_0 (single
// pipe, 5 rows) and sprPipe_1 (double pipe, 8 rows).
inline constexpr int A3SinglePipeTools[5] = {0, 3, 4, 8, 6};
inline constexpr int A3DoublePipeTools[8] = {0, 7, 1, 4, 2, 8, 9, 6};

// sprHenseiAnc (17 x 4, columns 2-4), sprDig (9 x 7), sprTearGeo (9 x 2),
// sprDigCorr (4 x 1), sprDigLength (4 x 1), sprProc (1 x 3), sprIns (2 x 3),
// sprPourExt (9 x 1), sprFix (1 x 3), sprHead (1 x 2). The tool-wear grids
// are in BugaA3ToolWearCells.
const RateCellMap<typBUGA_A3>& BugaA3Cells();

// The cells of sprPipe_<pipe> (columns 2 to the last) while it shows the
// wear table of drilling-length class lengthClass (1 "20m以下" .. 4 "40m超え").
const RateCellMap<typBUGA_A3>& BugaA3ToolWearCells(int pipe, int lengthClass);

} // namespace qost::rates
