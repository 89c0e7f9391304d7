#include "anchor/calc/calcround.h"

#include "anchor/calc/calccontext.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <cmath>

namespace lumo::basCal {

namespace {

const QString& pattern(int d)
{
    static const std::array<QString, 5> patterns{QStringLiteral("0"), QStringLiteral("0.0"),
                                                 QStringLiteral("0.00"), QStringLiteral("0.000"),
                                                 QStringLiteral("0.0000")};
    return patterns[static_cast<size_t>(d < 0 ? 0 : (d > 4 ? 4 : d))];
}

constexpr double kLongMax = 2147483647.0;

template <class T> bool wholeLength(T l, int16_t unit, int32_t& n)
{
    if (!std::isfinite(static_cast<double>(l)) || std::fabs(static_cast<double>(l)) > kLongMax - 1)
        return false;
    if (unit == 1) {
        n = static_cast<int32_t>(R(l, 0));
        return true;
    }
    n = static_cast<int32_t>(R(static_cast<double>(l) + 0.4, 0));
    if (l - static_cast<T>(n) > 0)
        ++n;
    return true;
}

} // namespace

float R(float x, int d)
{
    return vb::RoundByFormat(x, pattern(d));
}

float R(double x, int d)
{
    return vb::CSng(vb::RoundByFormat(x, pattern(d)));
}

double RoundEven(double x, int d)
{
    const double p = std::pow(10.0, d);
    return std::nearbyint(x * p) / p;
}

float RoundUpCenti(float x)
{
    float s = R(static_cast<double>(x) + 0.004, 2);
    if (x - s > 0)
        s = static_cast<float>(s + 0.01);
    return s;
}

bool WholeLength(float l, int16_t unit, int32_t& n)
{
    return wholeLength(l, unit, n);
}

bool WholeLength(double l, int16_t unit, int32_t& n)
{
    return wholeLength(l, unit, n);
}

float RoundUpTo(float x, float step)
{
    if (!(step > 0))
        return x;
    const double c0 = vb::Int(static_cast<double>(x / step));
    float c = static_cast<float>(c0);
    const float rest = x - c * step;
    if (vb::ToCurrency(rest) != 0)
        c += 1;
    return R(static_cast<float>(c * step), 2);
}

float RoundUpLa(const CalcContext& ctx, float x)
{
    const size_t a = ctx.anc.bytAssType == 1 ? 1 : 0;
    const float unit = ctx.anc.usrCond[a].sngRndUnit;
    if (unit > 0)
        return RoundUpTo(x, unit);
    return x;
}

} // namespace lumo::basCal
