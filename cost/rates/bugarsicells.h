#pragma once
// The cells of the RSI anchor rate editor (frmBugaARSI) and the members of
// the block BugaRSI they show.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

namespace qost::rates {

// Drilling tool code of each row of the tool-wear grids sprPipe_0 (single
// pipe, 5 rows) and sprPipe_1 (double pipe, 8 rows; its water swivel is 11).
inline constexpr int RsiSinglePipeTools[5] = {0, 3, 4, 8, 6};
inline constexpr int RsiDoublePipeTools[8] = {0, 7, 1, 4, 2, 8, 9, 11};
// Product code of rows 1 and 2 of sprProc and sprFix (RSI-F-U, RSI-KS); the
// crew rows 5 and 7 show those of the first.
inline constexpr int RsiProducts[2] = {28, 29};

// sprHenseiAnc (10 x 3), sprDig (8 x 9; the single-pipe rock cells are grey,
// locked and mapped), sprPipe_0 (5 x 7, columns 2-7), sprPipe_1 (8 x 10,
// columns 2-10), sprProc (2 x 5, columns 2-5), sprProcCorr (1 x 3), sprPour
// (1 x 1), sprPourExt (9 x 1), sprFix (2 x 4), sprInjectionPipeBuga (1 x 2),
// sprInjectionPipeCorr (1 x 3), sprRepeatPour (12 x 7: columns 1-3 are the
// labels of the increase rate, body length and free length, and the value
// of (i, j, k, l) stands in row 6i + 3j + k + 1, column l + 4),
// sprMachineMove (1 x 1), sprAshiba (4 x 1).
const RateCellMap<typBUGA_RSI>& BugaRSICells();

} // namespace qost::rates
