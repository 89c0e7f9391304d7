#pragma once
// The design bending moment Mmax and shear force Smax of each beam direction,
// from the loads of the ground-load step: a continuous beam over the anchors
// or a pair of cantilevers (Kouzou 0), or a point load on a beam on elastic
// foundation (Kouzou 1).

#include "reaction/record/haninf.h"

#include <cstdint>

namespace kovo {

namespace mSubHanryoku {

// Moment of direction d (1 or 2); element 0 of Mmax takes the governing one.
// Runs before CalcSmax: its first step makes one section serve both
// directions when the structure has one section (or during automatic sizing).
void CalcMmax(typHanInf& rec, int16_t d);

// Shear of direction d (1 or 2); element 0 of Smax takes the governing one.
void CalcSmax(typHanInf& rec, int16_t d);

} // namespace mSubHanryoku

} // namespace kovo
