#include "anchor/result/printround.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace lumo::printed {

namespace {

// A Single taken at 7 significant digits and rounded at `places` decimals,
// half away from zero: |v| = units x 10^-places. False when the value is
// outside what the fast path covers (beyond 1E+12 or not finite).
bool roundedUnits(float v, int places, int64_t& units)
{
    const double a = std::fabs(static_cast<double>(v));
    if (!std::isfinite(a) || a >= 1e12 || places < 0 || places > 6)
        return false;
    units = 0;
    if (a == 0)
        return true;
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 6);
    // buf: d.dddddde[+-]xx
    char digits[7];
    int n = 0;
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
    // Digit k weighs 10^(exponent - k); the kept ones weigh at least 10^-places.
    const int keep = exponent + places + 1;
    if (keep < 0)
        return true; // below half a unit
    int64_t u = 0;
    for (int k = 0; k < keep && k < n; ++k)
        u = u * 10 + (digits[k] - '0');
    for (int k = n; k < keep; ++k)
        u *= 10;
    if (keep < n && digits[keep] >= '5')
        ++u;
    units = u;
    return true;
}

QString unitsText(int64_t units, int places, bool negative)
{
    std::string s = std::to_string(units);
    if (static_cast<int>(s.size()) <= places)
        s.insert(0, static_cast<std::size_t>(places + 1 - static_cast<int>(s.size())), '0');
    if (places > 0)
        s.insert(s.size() - static_cast<std::size_t>(places), 1, '.');
    if (negative)
        s.insert(0, 1, '-');
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString pattern(int places)
{
    return places > 0 ? QStringLiteral("0.") + QString(places, QLatin1Char('0')) : QStringLiteral("0");
}

} // namespace

double Rounded(float v, int places)
{
    int64_t units = 0;
    if (!roundedUnits(v, places, units))
        return vb::CDblText(vb::Format(v, pattern(places)));
    if (units == 0)
        return 0.0;
    // units x 10^-places as the decimal text reads back.
    std::string s = std::to_string(units) + "e-" + std::to_string(places);
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return v < 0 ? -x : x;
}

QString Text(float v, int places)
{
    int64_t units = 0;
    if (!roundedUnits(v, places, units))
        return vb::Format(v, pattern(places));
    return unitsText(units, places, v < 0);
}

} // namespace lumo::printed
