#pragma once
// The local checks of the frame calculation: the bar areas the moments
// require, the bearing stress of the concrete under the anchor plate, the
// anchor plate by one of four published methods, and the punching shear of
// the flat block and the continuous slab. Each writes its quantities into the
// record; a check holds when the acting value is at most the allowable one.

#include "reaction/record/haninf.h"

namespace kovo {

namespace mSubHanryoku {

// Required tension and compression bar areas As1(1..2), As2(1..2) (j = 7/8):
// cm2 in gravitational units, mm2 in SI.
void CalcHituyouTekkin(typHanInf& rec);

// Bearing check: S_A, S_AA, S_Sba1, S_Sba2, S_Sba, S_Sb.
void CalcShiatsu(typHanInf& rec);

// Anchor-plate check by the rule set PPlate (0-3): the allowable stresses
// P_Ssa, P_Tsa of the plate steel (SS400, long- or short-term by PKyoyou) and
// the quantities of the method.
void CalcAncPlate(typHanInf& rec);

// Rule set 3: the annular plate (s: 10 in gravitational units, 1 in SI).
void CalcAncPlateSSL(float s, typHanInf& rec);

// Punching shear of kinds 2 and 4: O_up, O_Tp.
void CalcPunchingShear(typHanInf& rec);

} // namespace mSubHanryoku

} // namespace kovo
