#pragma once
// What the GRASP pressure-plate check leaves for the result form and the
// report: every quantity of the last combination checked and one failure flag
// per check. Lengths in m; forces, moments and stresses in the library's unit
// system (kN, kN·m, N/mm2 or tf, tf·m, kgf/cm2); bar areas in mm2 or cm2.

#include "common/vb/vbarray.h"

#include <cstdint>

namespace kovo {

struct typGraspResult {
    float RC_B = 0;     // plate side B
    float RC_h = 0;     // plate thickness h
    float RC_d = 0;     // effective depth d
    float BP_B = 0;     // base-plate side Bp
    float Hole_R = 0;   // hole radius
    float Hole_D = 0;   // hole diameter
    float BP_t = 0;     // base-plate thickness
    float RC_Arm = 0;   // cantilever of the plate beyond the base plate
    float BP_Arm = 0;   // cantilever of the base plate beyond the hole
    float RC_A = 0;     // plate area, m2
    float RC_q = 0;     // ground pressure under the plate
    float RC_w = 0;     // line load per width
    float RC_M = 0;     // bending moment
    float RC_S = 0;     // shear force
    float RC_AsReq = 0; // required bar area
    int16_t RC_BarCnt = 0;
    float RC_As = 0;    // bar area provided
    float RC_p = 0;     // bar ratio
    float RC_k = 0;     // neutral-axis ratio
    float RC_j = 0;     // lever-arm ratio
    float RC_kp = 0;    // k / (2p)
    float RC_SigmaS = 0;
    float RC_SigmaC = 0;
    float RC_Tau = 0;
    float RC_TauO = 0;
    // Kept for the result form and the report; the check only clears them.
    float RC_Spare1 = 0;
    float RC_Spare2 = 0;
    float RC_Spare3 = 0;
    int16_t RC_SpareCount = 0;
    float RC_BarSpc = 0; // bar spacing, always 0
    float BP_A = 0;
    float BP_q = 0;
    float BP_w = 0;
    float BP_M = 0;
    float BP_S = 0;
    float BP_Sigma = 0;
    float BP_Tau = 0;
};

// GraspNG(i): True when check i fails. 0 ground pressure under the plate,
// 1 bar stress, 2 concrete stress, 3 shear stress, 4 bond stress, 5 ground
// pressure under the base plate, 6 and 7 bending and shear of the base plate,
// 8 part of the overall result (set by nobody here).
using GraspFlags = vb::Array<bool, 0, 10>;

} // namespace kovo
