#pragma once
// The reaction-structure calculation's general rounding of results and its
// corrected design anchor force.

#include <cstdint>

namespace numeric {

// Half up at n decimals of the decimal value x stands for: a single that
// holds a decimal half a little below it (64.35 as 64.3499985) rounds up,
// and x is rounded once (0.45946 -> 0.459, not 0.4595 -> 0.460). Halves go
// toward plus infinity for negative values too (-1.25 -> -1.2). A value
// outside the four-decimal fixed-point range overflows (VbError 6).
float RoundHalfUp(float x, int16_t n);

// Design anchor force corrected by the two angles (degrees); rounded with
// RoundHalfUp to two decimals when unitFlag is 0 (tf) and one when it is 1 (kN).
float CalcHoseiAnchor(float sekkeiAnchor, float hoseiH, float hoseiV, int16_t unitFlag);

} // namespace numeric
