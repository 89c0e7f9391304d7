#pragma once
// Automatic dimensioning of the steel pedestal: from the five dimensions of
// the model drawing (G1, G2, E1, E2, D), the eccentric distances n and m of
// the load point and the anchor inclination alpha, the position a of the
// load point and the member heights h1 (at A), h2 (at B) and h3 (at the load
// point), all in mm.

#include <cstdint>
#include <optional>

namespace kovo {

namespace steel {

struct DaizaDimsInput {
    float G1 = 0;
    float G2 = 0;
    float E1 = 0;
    float E2 = 0;
    float D = 0;
    float n = 0;
    float m = 0;
    float alfa = 0;        // degrees
    int16_t rounding = 0;  // 0: whole mm, 1: one decimal
};

struct DaizaDims {
    float a = 0;
    float h1 = 0;
    float h2 = 0;
    float h3 = 0;
    // The results the dialog may hand back: all positive.
    bool assignable() const { return a > 0 && h1 > 0 && h2 > 0 && h3 > 0; }
};

// None when a dimension is 0 or unset, or when a denominator of the formulas
// is 0 or a result is not a finite number (alpha of 90 degrees among them):
// the dialog then shows no results and offers no assignment.
std::optional<DaizaDims> CalcDaizaDims(const DaizaDimsInput& in);

} // namespace steel

} // namespace kovo
