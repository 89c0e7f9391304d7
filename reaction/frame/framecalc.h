#pragma once
// The frame calculation of one reaction structure of the kinds 0-4 (slope
// frames, flat and cross blocks, continuous slab): ground pressure, effective
// width, anchor plate, punching, beam loads, moments and shears, required
// bars and bearing, in that order, every result left in the record. Shows
// nothing. The section design runs after it and reads its results.

#include "reaction/record/haninf.h"

namespace kovo {

namespace mSubHanryoku {

// Runs the calculation on rec. Interactive use (state().IsAutoCalc false):
// true unless the ground pressure exceeds Siji; every result is computed
// anyway. Automatic sizing: stops at the first failing check (ground
// pressure, punching of kinds 2 and 4) and returns false; otherwise true
// when the bearing check holds or is switched off.
// A division that the rules leave unguarded raises vb::VbError 11.
bool CalcHanryoku(typHanInf& rec);

} // namespace mSubHanryoku

} // namespace kovo
