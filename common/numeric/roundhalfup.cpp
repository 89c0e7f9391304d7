#include "numeric/roundhalfup.h"

#include "vb/vberror.h"
#include "vb/vbnum.h"

#include <cmath>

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
    const double y = vb::FromCurrency(vb::ToCurrency(x));
    const int16_t m = vb::AddInt(n, 1);
    const double t = finite(y * powerOfTen(m));
    const double t1 = std::floor(t);
    // Floors on both steps send halves toward plus infinity, also below zero.
    const double t2 = std::floor((t1 + 5) / 10);
    return vb::CSng(vb::Div(t2, powerOfTen(n)));
}

float CalcHoseiAnchor(float sekkeiAnchor, float hoseiH, float hoseiV, int16_t unitFlag)
{
    const double c1 = std::cos(static_cast<double>(hoseiH) * kPi / 180);
    const double c2 = std::cos(static_cast<double>(hoseiV) * kPi / 180);
    const float f = vb::CSng(static_cast<double>(sekkeiAnchor) * c1 * c2);
    return RoundHalfUp(f, vb::AddInt(2, -unitFlag));
}

} // namespace numeric
