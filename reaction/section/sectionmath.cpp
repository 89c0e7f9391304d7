/*
 * Wraps the arithmetic of the section design so that failures are raised as VB errors.
 */
#include "reaction/section/sectionmath.h"

#include <cmath>

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace section {

double Div(double a, double b)
{
    return vb::Div(a, b);
}

double Sqr(double x)
{
    if (x < 0)
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    return std::sqrt(x);
}

double Pow(double base, double exponent)
{
    // Pow(-2, 3) gives -8, while Pow(-8, 0.5) raises.
    if (base < 0 && exponent != std::floor(exponent))
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    // Must come before std::pow, whose infinity would otherwise be reported as Overflow.
    if (base == 0 && exponent < 0)
        vb::raise(vb::ErrNo::DivisionByZero);
    const double r = std::pow(base, exponent);
    if (!std::isfinite(r))
        vb::raise(vb::ErrNo::Overflow);
    return r;
}

// A value that is not finite is an overflow here, whatever its printed form.
float Rounded(double v, const QString& pattern)
{
    return vb::CSng(vb::RoundByFormat(vb::CDbl(v), pattern));
}

float Rounded(float v, const QString& pattern)
{
    // Called only for its check; the value itself is rounded as a Single.
    vb::CDbl(v);
    return vb::RoundByFormat(v, pattern);
}

} // namespace section

} // namespace kovo
