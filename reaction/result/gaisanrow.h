#pragma once
// The cost conditions of a beam-type reaction structure (slope frames,
// blocks, continuous slab) that the result windows write before they hand the
// structure to the cost library. Fields the structure does not use keep what
// they hold.

#include "reaction/handover/gaisancond.h"
#include "reaction/record/haninf.h"

#include <cstdint>

namespace kovo::result {

// Fills cond from rec. sectionDir (1 or 2) is the beam direction whose width
// and height (DanmenKeijou, mm) the row takes; unitFlag 1 SI, 0
// gravitational. Both slope frames send the span count n of the vertical beam
// and n + 1 columns of the horizontal beam, and the sprayed frame's size
// class is Int(b / 100), as the cost library's estimator reads them.
void FillGaisanCond(const typHanInf& rec, int16_t sectionDir, int16_t unitFlag, typGaisanCond& cond);

} // namespace kovo::result
