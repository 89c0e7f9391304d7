#pragma once
// The cells of the maintenance-work rate editor (frmBugaIji) and the members
// of the block BugaIji they show.

#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

namespace qost::rates {

// Crew job-type codes of the crew grid's columns 1 to 5 (世話役, 特殊作業員,
// 普通作業員, 技師B, 技術員); the re-tensioning row shows the first four.
inline constexpr int IjiCrewCodes[5] = {0, 1, 2, 13, 14};

// sprHenseiIji (2 x 5), sprBuga (4 x 5, column 1 the anchoring kind text),
// sprZappi (2 x 1).
const RateCellMap<typBUGA_IJI>& BugaIjiCells();

} // namespace qost::rates
