#pragma once
// The inclination list of a calculation and the design anchor force per
// tendon for one inclination.

#include "anchor/calc/calccontext.h"

#include <cstdint>

namespace lumo::basCal {

// Fills the inclination list of ctx.state from start a to end e with pitch p
// and returns its length (0 when a > e, p < 0 or a bound is not a finite
// number). The list runs a, a + p, ... and always ends with e; every entry is
// rounded to one decimal. A pitch too small to move the one-decimal value on
// (0 < p < 0.05) goes straight to e. A list longer than 32 767 entries raises
// the overflow error (6).
int16_t MakeIncList(const CalcContext& ctx, float a, float e, float p);

// Result codes of CalcTd.
inline constexpr int16_t kTdUsable = 0;
inline constexpr int16_t kTdUnusable = 1;
inline constexpr int16_t kTdLimit = 2; // usable, but the automatic design stops after it

// Design anchor force of the inclination rec.intIncNo into rec.usrTd. Sets
// ctx.state.intResErrorNumber to 2 when the restraint factor is not positive
// and to 1 when the automatic design's limit of Td is passed.
int16_t CalcTd(const CalcContext& ctx, typCALINF& rec);

} // namespace lumo::basCal
