#include "numeric/roundhalfup.h"

#include "vb/vberror.h"
#include "vb/vbnum.h"

#include <cmath>
#include <limits>

namespace numeric {

namespace {

// π as the reaction-structure calculation has always taken it (13 decimals).
constexpr double kPi = 3.1415926535897;

// 10^e in double precision; a power beyond the Double range is an overflow.
double powerOfTen(int e)
{
    const double p = std::pow(10.0, e);
    if (!std::isfinite(p))
        vb::raise(vb::ErrNo::Overflow);
    return p;
}

double finite(double v)
{
    if (!std::isfinite(v))
        vb::raise(vb::ErrNo::Overflow);
    return v;
}

} // namespace

float RoundHalfUp(float x, int16_t n)
{
    // The range is that of the fixed-point type: an unset marker overflows.
    (void)vb::ToCurrency(x);
    (void)vb::AddInt(n, 1);
    // The value is scaled to the grid by a power of ten taken as an exact
    // integer (divided by it for negative n), so that the scaling itself
    // adds no error beyond one rounding of the double product.
    const double p = powerOfTen(n >= 0 ? n : -n);
    const double t = finite(n >= 0 ? double(x) * p : double(x) / p);
    double r = std::floor(t + 0.5);
    // A single holds a decimal half such as 64.35 a little below it
    // (64.3499985): when t lies below the next half by no more than two
    // steps of the single, the value is that half and goes up. A value that
    // really lies below the half is further from it than a single can blur
    // (0.45946 stays 0.459 at three decimals: one rounding, never two).
    // The same holds for a result a step or two below its decimal half
    // (1.995 computed as 1.99499989 goes to 2.00). Where the single's step is
    // not far finer than the grid (5000000 at whole numbers) the single is
    // taken as it stands.
    const float ax = std::fabs(x);
    const double step = double(std::nextafter(ax, std::numeric_limits<float>::infinity())) - double(ax);
    const double blur = 2 * (n >= 0 ? step * p : step / p);
    if (blur <= 1e-2 && r + 0.5 - t <= blur)
        r += 1;
    return vb::CSng(n >= 0 ? vb::Div(r, p) : finite(r * p));
}

float CalcHoseiAnchor(float sekkeiAnchor, float hoseiH, float hoseiV, int16_t unitFlag)
{
    const double c1 = std::cos(static_cast<double>(hoseiH) * kPi / 180);
    const double c2 = std::cos(static_cast<double>(hoseiV) * kPi / 180);
    const float f = vb::CSng(static_cast<double>(sekkeiAnchor) * c1 * c2);
    return RoundHalfUp(f, vb::AddInt(2, -unitFlag));
}

} // namespace numeric
