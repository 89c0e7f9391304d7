#pragma once
// The reaction-structure calculation's general rounding of results and its
// corrected design anchor force.

#include <cstdint>

namespace numeric {

// Half up at n decimals after taking x to four decimals; halves go toward plus
// infinity for negative values too (-1.25 -> -1.2). Overflow raises VbError 6.
float RoundHalfUp(float x, int16_t n);

// Design anchor force corrected by the two angles (degrees); rounded with
// RoundHalfUp to two decimals when unitFlag is 0 (tf) and one when it is 1 (kN).
float CalcHoseiAnchor(float sekkeiAnchor, float hoseiH, float hoseiV, int16_t unitFlag);

} // namespace numeric
