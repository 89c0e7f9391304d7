#pragma once
// The limits of the anchor design that leave the library through
// clsAnchor::AncLimitGet: inclination, required anchor force, anchor body
// length and free length. Public records of the anchor library.

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

// One range of anchor inclination, degrees.
struct typM0ls {
    float sngLow = 0;
    float sngUpp = 0;
};

// Inclination limits: row 0 slope anchors (landslide force), row 1
// earth-retaining anchors (insufficient horizontal force).
struct typM0l {
    std::array<QString, 2> strRef; // 0 reference document, 1 its edition
    std::array<typM0ls, 2> usrVal;
};

// Replacement switch: 1 raises a required anchor force Po below Pr to Pr.
struct typM1l {
    int16_t intRe = 0;
};

// Anchor body length or free length limits (m). intReCal (body length only):
// 1 raises the tendon standard while lsa >= la.
struct typM2l {
    float sngLow = 0;
    float sngUpp = 0;
    int16_t intReCal = 0;
    std::array<QString, 2> strRef;
};

struct AncLimit {
    typM0l pusrM0;
    typM1l pusrM1;
    typM2l pusrM2;
    typM2l pusrM3;
    typM2l pusrKUSABI;
};

} // namespace lumo
