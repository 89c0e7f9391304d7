#pragma once
// Ground pressure under the structure and the loads on its beams: the share
// lengths and distributed loads of the model "anchor positions as supports"
// (Kouzou 0), and for the beam on elastic foundation (Kouzou 1) the section
// constants I and beta of each direction and the share of the anchor force
// each beam direction carries. Units follow the library's unit flag.

#include "reaction/record/haninf.h"

namespace kovo {

namespace mSubHanryoku {

// Contact area Sekimen, ground pressure q and the total lengths
// WakuKeijou(d, 5); true when Siji is 0 or q <= Siji.
bool CheckSiji(typHanInf& rec);

// Share lengths lh, lw and distributed loads w(0..2) (Kouzou 0).
void CalcToubunpuKajuu(typHanInf& rec);

// I and beta of both directions into DanmenKeijou(d, 5) and (d, 6).
void CalcBeta(typHanInf& rec);

// Share lengths, share ratios BuntanRitsu and beam-direction loads p(0..2)
// (Kouzou 1); keeps the elastic length 1/beta for the reports.
void CalcKajuuBuntan(typHanInf& rec);

} // namespace mSubHanryoku

} // namespace kovo
