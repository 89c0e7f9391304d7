#pragma once
// The library's rounding of results and its corrected design anchor force,
// bound to the library's unit flag.

#include <cstdint>

namespace kovo {

struct typHanInf;

namespace mSubHanryoku {

// Half up at n decimals of the decimal value x stands for, in one rounding
// (64.35 held as 64.3499985 -> 64.4 at one decimal; 0.45946 -> 0.459 at
// three; -1.25 -> -1.2 at one). A value outside the four-decimal range
// raises VbError Overflow.
float RoundHalfUp(float x, int16_t n);

// The design anchor force corrected by the two angles (degrees): two decimals
// in gravitational units, one in SI, by the library's current unit flag.
float CalcHoseiAnchor(float sekkeiAnchor, float hoseiH, float hoseiV);

// Td' of the record from its Td: corrected by the two angles when Hosei is 1,
// else Td itself. Every road that sets Td or the reduction runs it, so that
// no check works with a Td' left behind (0 after a hand-over that only set
// Td, or the force of an earlier pattern).
void UpdateHoseiAnchor(typHanInf& r);

} // namespace mSubHanryoku

} // namespace kovo
