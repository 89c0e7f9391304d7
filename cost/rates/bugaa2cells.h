#pragma once
// The cells of the anchor-association rate editor (frmBugaA2) and the
// members of the block BugaA2 they show.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

namespace qost::rates {

// Drilling tool code of each row of the tool-wear grids sprPipe_0 (single
// pipe, 6 rows) and sprPipe_1 (double pipe, 8 rows).
inline constexpr int A2SinglePipeTools[6] = {0, 3, 4, 5, 10, 6};
inline constexpr int A2DoublePipeTools[8] = {0, 7, 1, 4, 2, 8, 9, 6};

// One anchor-type row of sprProc and sprIns (row r) and of the crew grid
// (row r + 12).
struct A2AnchorRow {
    const char* procName; // sprProc column 1
    const char* insName;  // sprIns column 1
    const char* crewName; // crew grid column 2
    int code;             // cost product code
};
extern const A2AnchorRow A2AnchorRows[23];
// The row of product code 3 ("VSL永久アンカー"), hidden on its pages.
inline constexpr int A2HiddenAnchorRow = 9;

// sprHenseiAnc (40 x 5, columns 3-5), sprDig (9 x 7), sprDigCorr (4 x 1),
// sprProc (23 x 8, columns 2-8), sprPourExt (9 x 1), sprFix (1 x 5), sprHead
// (2 x 1) and the rates of sprZappiAnc (3 x 2, column 2). The tool-wear and
// insertion grids are in the maps below.
const RateCellMap<typBUGA_A2>& BugaA2Cells();
// sprPipe_<pipe> (columns 2 to the last) while it shows drilling-length
// class lengthClass (1 "20m以下" .. 4 "40m超え").
const RateCellMap<typBUGA_A2>& BugaA2ToolWearCells(int pipe, int lengthClass);
// sprIns (columns 2-6) while it shows tendon-length class tendonClass
// (1 "30m未満", 2 "30m以上").
const RateCellMap<typBUGA_A2>& BugaA2InsertCells(int tendonClass);

} // namespace qost::rates
