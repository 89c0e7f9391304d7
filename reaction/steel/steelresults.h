#pragma once
// Results of the steel branch: the steel waler check, the bracket check and
// the pedestal and bearing-plate check. They live in the library's state so
// that the result windows, the next window of the chain and the steel reports
// read what the last check left. Every value is in SI units (kN, mm, N/mm2)
// whatever the library's unit flag. A stress or requirement that could not be
// formed (a divisor of zero) holds vb::UnsetSingle; the pass helpers of the
// checks count it as failing.

#include "common/vb/vbarray.h"
#include "common/vb/vbnum.h"

#include <cstdint>
#include <vector>

namespace kovo {

namespace steel {

// The result of one steel waler section. The members marked (work) are
// written into the work record KHResSel by the force calculation and copied
// into the section's row; a member that the load case does not compute keeps
// the value of the section computed before.
struct typKHRes {
    float KHres_H = 0;    // table sizes of the section, mm (not reduced)
    float KHres_B = 0;
    float KHres_t1 = 0;
    float KHres_t2 = 0;
    float KHres_W = 0;    // unit weight of one member, kg/m
    float KHres_SigmaSa = 0; // allowable bending stress, N/mm2 (work)
    float KHres_TauSa = 0;   // allowable shear stress, N/mm2 (work)
    float KHres_n = 0;    // eccentric distances of the load point, mm (work)
    float KHres_m = 0;
    float KHres_d2 = 0;   // computed n, m only: H tan(alpha), mm (work)
    float KHres_d1 = 0;   // computed n, m only: (d3 - d2) / 2, mm (work)
    float KHres_L = 0;    // computed n, m only: centre distance n + m, mm (work)
    float KHres_Bc = 0;   // corroded H section only: reduced B', H', t1', t2', mm
    float KHres_Hc = 0;
    float KHres_t1c = 0;
    float KHres_t2c = 0;
    float KHres_Zx = 0;   // section moduli used for the stresses, mm3
    float KHres_Zy = 0;
    float KHres_Aweb_mm = 0; // web and flange areas, mm2
    float KHres_Afra_mm = 0;
    float KHres_Tdx = 0;  // horizontal and vertical components of Td, kN (work)
    float KHres_Tdy = 0;
    float KHres_w1 = 0;   // uniform load: line load on the upper member, kN/m (work)
    float KHres_P1 = 0;   // concentrated load: load on the upper member, kN (work)
    float KHres_Mx1 = 0;  // upper member: span (or point-load) moment, kN.m (work)
    float KHres_Mx1c = 0; // upper member: cantilever moment, uniform load only (work)
    float KHres_Sx1a = 0; // upper member shears a and b, kN (work)
    float KHres_Sx1b = 0;
    float KHres_w2 = 0;   // the same for the lower member (work)
    float KHres_P2 = 0;
    float KHres_Mx2 = 0;
    float KHres_Mx2c = 0;
    float KHres_Sx2a = 0;
    float KHres_Sx2b = 0;
    float KHres_Sya = 0;  // weak-axis shears of the lower member, kN (work)
    float KHres_Syb = 0;  // concentrated load only
    float KHres_Mx1max = 0; // design forces, copies of KHMmax and KHSmax (work)
    float KHres_Mx2max = 0;
    float KHres_Sx1max = 0;
    float KHres_Sx2max = 0;
    float KHres_Mymax = 0;
    float KHres_Symax = 0;
    float KHres_Sigma1 = 0; // upper member bending stress, N/mm2
    float KHres_Sigma2 = 0; // lower member combined bending stress
    float KHres_Tau1 = 0;   // upper member shear stress
    float KHres_Tau2x = 0;  // lower member shear stresses, strong and weak axis
    float KHres_Tau2y = 0;

    bool operator==(const typKHRes&) const = default;
};

// Element 0 of each array is the upper bracket row, 1 the lower one. The
// loads per bracket and the weld values are the state's bracket values
// (mSubHanryoku::BracketWeldValues): BracketWeight, BracketLoad,
// BracketAnchorLoad and Weld*.
struct BracketResults {
    // Inputs published before the check.
    float BRres_SigmaSA = 0;             // SS400 allowable bending/tension stress, N/mm2
    float BRres_TauSA = 0;               // SS400 allowable shear stress, N/mm2
    float BRres_TauA = 0;                // tau_a the weld allowance is taken from, N/mm2
    float BRres_Throat = 0;              // throat of the fillet weld, mm
    vb::Array<float, 0, 1> BRres_Theta;  // angle of the diagonal, degrees
    vb::Array<float, 0, 1> BRres_Pov;    // anchor force share of the row, kN
    vb::Array<float, 0, 1> BRres_DB1;    // lever arm of the waler weight, mm
    vb::Array<float, 0, 1> BRres_DB2;    // lever arm of the anchor load, mm

    // Section of the row (angle: legs A, B and thickness t; plate: BC, AB, t).
    vb::Array<float, 0, 1> BRres_L1;
    vb::Array<float, 0, 1> BRres_L2;
    vb::Array<float, 0, 1> BRres_L3;
    vb::Array<float, 0, 1> BRres_UnitWeight; // kg/m
    vb::Array<float, 0, 1> BRres_As;         // mm2
    vb::Array<float, 0, 1> BRres_ix;         // mm
    vb::Array<float, 0, 1> BRres_iy;         // mm

    // Angle brackets.
    vb::Array<float, 0, 1> BRres_RA;         // vertical force at the tip, kN
    vb::Array<float, 0, 1> BRres_NAB;        // tension of the upper chord, kN
    vb::Array<float, 0, 1> BRres_NAC;        // compression of the diagonal, kN
    vb::Array<float, 0, 1> BRres_SigmaT;     // tensile stress of the chord, N/mm2
    float BRres_SigmaTA = 0;                 // allowable of the chord, N/mm2
    vb::Array<float, 0, 1> BRres_Ld;         // length of the diagonal, mm
    vb::Array<float, 0, 1> BRres_Lambda;     // slenderness of the diagonal
    vb::Array<float, 0, 1> BRres_SigmaCA;    // long-term allowable compression
    vb::Array<float, 0, 1> BRres_SigmaCAS;   // short-term allowable compression
    vb::Array<float, 0, 1> BRres_SigmaCAUse; // allowable compression used
    vb::Array<float, 0, 1> BRres_SigmaC;     // compressive stress of the diagonal

    // Plate brackets.
    vb::Array<float, 0, 1> BRres_Zp;         // section modulus, mm3
    vb::Array<float, 0, 1> BRres_Ap;         // shear area, mm2
    vb::Array<float, 0, 1> BRres_M;          // bending moment, kN.mm
    vb::Array<float, 0, 1> BRres_S;          // shear force, kN
    vb::Array<float, 0, 1> BRres_Sigma;      // bending stress, N/mm2
    vb::Array<float, 0, 1> BRres_Tau;        // shear stress, N/mm2

    // Sections picked in the result grid per bracket row.
    vb::Array<int16_t, 0, 1> BRsel_On;       // 1 when a section is picked
    vb::Array<int16_t, 0, 1> BRsel_Row;      // its grid row
};

// The pedestal and bearing-plate results, overwritten by each calculation
// and kept when a calculation does not run.
struct PedestalResults {
    int32_t KDres_Mmax = 0;  // pedestal bending moment, N.mm
    float KDres_SA = 0;      // shear at A, N
    float KDres_SB = 0;      // shear at B, N
    float KDres_h1Req = 0;   // member heights required at A, B and the load point, mm
    float KDres_h2Req = 0;
    float KDres_h3Req = 0;
    // Plate method 0.
    float KDres_X = 0;       // projection of the plate beyond the nut, mm
    float KDres_bes = 0;     // 2X + Dr
    float KDres_2bes = 0;
    float KDres_lr = 0;      // circumference of the nut, mm
    float KDres_t2S = 0;     // thickness required against punching shear, mm
    float KDres_Xd = 0;      // X' = G / 2
    float KDres_uM = 0;      // Dr + G / 2
    float KDres_beM = 0;     // effective width Dr + G / 2 - D
    double KDres_MmaxP = 0;  // plate moment, N.mm
    float KDres_t2M = 0;     // thickness required against bending, mm
    // Plate methods 1 and 2.
    float KDres_w = 0;       // method 1: line load, N/mm
    float KDres_B = 0;       // method 1: loaded length, mm
    float KDres_M = 0;       // plate moment, N.mm
    float KDres_S = 0;       // plate shear, N
    float KDres_Z = 0;       // section modulus, mm3
    float KDres_A = 0;       // shear area, mm2
    float KDres_t2Req = 0;   // required plate thickness, mm
    float KDres_Sigmas = 0;  // bending stress, N/mm2
    float KDres_Taus = 0;    // shear stress, N/mm2

    // What the pedestal window keeps of method 0 for its input check: X, the
    // required plate side and thickness (unset at the start of every plate
    // calculation).
    float PlateX = 0;
    float PlateUReq = vb::UnsetSingle;
    float PlateT2Req = vb::UnsetSingle;
};

struct SteelResults {
    // Waler check.
    float SigmaSa = 0;   // allowable bending stress of the waler, N/mm2
    float TauSa = 0;     // allowable shear stress of the waler, N/mm2
    vb::Array<float, 0, 2> KHMmax; // upper Mx, lower Mx, lower My of the last section, kN.m
    vb::Array<float, 0, 2> KHSmax; // upper Sx, lower Sx, lower Sy, kN
    typKHRes KHResSel;   // work record, then the ticked row
    // One element per row of the chosen section table; element k - 1 is the
    // section shown in grid row k, and the elements after the last shown
    // section are empty (KHres_H 0).
    std::vector<typKHRes> KHResRows;

    BracketResults Bracket;
    PedestalResults Pedestal;
};

} // namespace steel

} // namespace kovo
