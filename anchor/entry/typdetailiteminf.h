#pragma once
// Detail settings of one chosen tendon for the outside anchor methods
// (SSL-CE/QSA grout stress, SSL-M/P test and ground values, RSI pipe bond,
// KUSABI ground reaction). Public record of the anchor library; the anchor
// design record keeps one per tendon entry and the tendon-master cache one per
// standard.

#include "common/vb/vbnum.h"

#include <cstdint>

namespace lumo {

struct TypDetailItemInf {
    float sngSigmaca = 0;         // allowable compressive stress of the grout, N/mm2
    int16_t IntGenbaHikinuki = 0; // 1 a field pull-out test was made
    int16_t IntKyokugen = 0;      // 0 ultimate force obtained, 1 not
    float sngHakaiAnzenritu = 0;  // safety factor on the failure load
    float sngMaxKajyuu = 0;       // maximum test load, kN
    int16_t intDoshitu = 0;       // 0 clayey, 1 weathered rock with core left
    float sngHeisokuAnzenritu = 0;
    float sngqu = 0;              // unconfined compressive strength, MPa
    float sngPoason = 0;          // Poisson's ratio
    float sngk0 = 0;              // nu / (1 - nu)
    float sngFai = 0;             // internal friction angle, degrees
    float sngC = 0;               // cohesion, kPa
    float RSI_TauR = 0;           // increase rate of the RSI skin friction
    float RSI_TauTa = 0;          // pipe-grout bond, N/mm2
    uint8_t KUSABI_k_type = 0;    // 0 estimate formula, 1 test value
    float KUSABI_k = 0;           // ground reaction coefficient, N/cm3
};

// The detail entry of a standard nobody has chosen yet: all zero, the KUSABI
// coefficient marked as not entered.
inline TypDetailItemInf emptyDetailItem()
{
    TypDetailItemInf d;
    d.KUSABI_k = vb::UnsetSingle;
    return d;
}

} // namespace lumo
