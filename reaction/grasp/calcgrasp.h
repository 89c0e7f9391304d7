#pragma once
// The GRASP pressure plate (kind 5): a square reinforced-concrete plate with
// a square steel base plate on top. CalcGrasp checks one combination of plate,
// base plate, hole and number of D16 bars against the module record's
// allowable values and leaves every quantity and verdict in the module state
// (GraspResult, GraspNG). The automatic sizing first fixes the usable bar
// counts with CalcOverhang and CalcGraspBarCount.

#include <cstdint>

namespace kovo {

namespace basCalcGRASP {

// Checks the combination B x h (plate side and thickness, mm), Bp x t (base
// plate, mm), hole diameter D0 (mm) and n bars. During automatic sizing (the
// module GRASP record carries a non-zero AnchorPow) the result is True when
// every check holds, and the module GRASP record then takes the plate and
// bars; otherwise (recomputing a shown combination) the result is False and
// only the flags tell the verdicts. A zero plate side or thickness returns
// False at once. Quantities that cannot be computed (a zero base-plate side or
// thickness, an effective depth or bar ratio of 0) are left 0 and the checks
// that need them count as failed.
bool CalcGrasp(float B, float h, float Bp, float t, float D0, int16_t n);

// Width left for the bars on each side of the base plate (mm):
// (B - Bp - 80 - 320) / 2.
float CalcOverhang(float B, float Bp);

// The usable bar counts for an overhang w (mm): none up to 50 (False), 4 up to
// 100, above that 2 x up(w / 300) + 4 to 2 x up(w / 200) + 4.
bool CalcGraspBarCount(float w, int16_t& nMin, int16_t& nMax);

} // namespace basCalcGRASP

} // namespace kovo
