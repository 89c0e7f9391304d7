#pragma once
// Rounding to a number of decimals with halves going to the even neighbour,
// as the cost glue rounds drilling lengths and quantities (0.0625 to three
// decimals is 0.062, 0.1875 is 0.188). The value is scaled by the power of
// ten and rounded in double precision.

#include <cmath>

namespace tervan::bas_Gaisan {

inline double RoundHalfEven(double value, int places)
{
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}

} // namespace tervan::bas_Gaisan
