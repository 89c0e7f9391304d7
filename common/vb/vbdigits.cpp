#include "common/vb/vbdigits.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace vb {

namespace {

// Powers of ten that a double holds exactly.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;

// How a type prints: with `digits` significant digits, which move a value by
// less than a part in 10^(digits - 1); `blur` bounds that relative move with
// room to spare for the scaling by a power of ten.
struct Printing {
    int digits;
    double blur;
};
constexpr Printing kSingle{7, 1e-5};
constexpr Printing kDouble{15, 1e-13};

// The whole number of units of 10^-places that |value| prints as, when the
// value stands clearly away from a half unit: there the printed digits round
// to the same whole number as the value itself, and only values within the
// blur of a half need the printed digits. False for those and for values too
// large to count exactly.
bool unitsClearOfHalf(double absValue, const Printing& how, int places, double* units)
{
    if (places > kMaxExactPower)
        return false;
    const double scaled = absValue * kPow10[places];
    if (!(scaled < 1e14))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= scaled * how.blur + 1e-9)
        return false;
    *units = whole + static_cast<double>(fraction > 0.5);
    return true;
}

// A non-negative decimal number: digits[0..count) x 10^-scale; no digits for zero.
struct Decimal {
    char digits[32];
    int count = 0;
    int scale = 0;
};

// |value| at its printed significant digits, rounded at `places` decimals
// with a 5 in the first dropped place going away from zero, as Format rounds.
Decimal printedDecimal(double absValue, const Printing& how, int places)
{
    Decimal d;
    d.scale = places;
    if (absValue == 0)
        return d;
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific, how.digits - 1);
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[d.count++] = *p;
    int exponent = 0;
    if (p != res.ptr)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
    d.scale = (d.count - 1) - exponent;
    if (d.scale <= places)
        return d;

    const int drop = d.scale - places;
    d.scale = places;
    if (drop > d.count) {
        d.count = 0; // every printed digit lies below half a unit
        return d;
    }
    const bool up = d.digits[d.count - drop] >= '5';
    d.count -= drop;
    if (up) {
        int i = d.count - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i)
            d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            std::memmove(d.digits + 1, d.digits, static_cast<std::size_t>(d.count));
            d.digits[0] = '1';
            ++d.count;
        }
    }
    return d;
}

// The decimal as the nearest double, as reading its text back gives it.
double valueOf(const Decimal& d)
{
    if (d.count == 0)
        return 0.0;
    char buf[64];
    std::memcpy(buf, d.digits, static_cast<std::size_t>(d.count));
    char* end = buf + d.count;
    *end++ = 'e';
    end = std::to_chars(end, buf + sizeof buf, -d.scale).ptr;
    double x = 0.0;
    if (std::from_chars(buf, end, x).ec != std::errc()) {
        // Beyond the range of a double: read as a text reads, where a value
        // too large to hold is an overflow.
        *end = '\0';
        x = std::strtod(buf, nullptr);
        if (!std::isfinite(x))
            raise(ErrNo::Overflow);
    }
    return x;
}

// The printed decimal of a value near a half unit or too large for whole
// units, read back; kept out of line so that the common case stays short.
[[gnu::noinline]] double roundNearHalf(double absValue, const Printing& how, int places)
{
    return valueOf(printedDecimal(absValue, how, places));
}

// r with the sign of value; a zero is always +0.
double withSign(double r, double value)
{
    if (r == 0.0)
        return 0.0;
    return value < 0 ? -r : r;
}

QString formatDigits(double value, const Printing& how, int places)
{
    const double a = std::fabs(value);
    Decimal d;
    double units = 0.0;
    if (unitsClearOfHalf(a, how, places, &units)) {
        d.scale = places;
        if (units > 0)
            d.count = static_cast<int>(
                std::to_chars(d.digits, d.digits + sizeof d.digits, static_cast<int64_t>(units)).ptr - d.digits);
    } else {
        d = printedDecimal(a, how, places);
    }

    // Exactly `places` decimals and at least one whole digit.
    std::string s(d.digits, static_cast<std::size_t>(d.count));
    if (d.scale < places)
        s.append(static_cast<std::size_t>(places - d.scale), '0');
    if (static_cast<int>(s.size()) <= places)
        s.insert(0, static_cast<std::size_t>(places + 1 - static_cast<int>(s.size())), '0');
    if (places > 0)
        s.insert(s.size() - static_cast<std::size_t>(places), 1, '.');
    if (value < 0)
        s.insert(0, 1, '-');
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

template <typename Real>
constexpr const Printing& printingOf()
{
    return std::is_same_v<Real, float> ? kSingle : kDouble;
}

template <typename Real>
double roundByDigits(Real value, int places)
{
    if (places < 0)
        raise(ErrNo::InvalidProcedureCall);
    const double v = static_cast<double>(value);
    const double a = std::fabs(v);
    double units = 0.0;
    if (unitsClearOfHalf(a, printingOf<Real>(), places, &units)) // never for inf or NaN
        return withSign(units / kPow10[places], v);
    if (!std::isfinite(v)) {
        // Format prints these in their general form; read back like any text.
        const double r = CDblText(CStr(value));
        return r == 0.0 ? 0.0 : r;
    }
    return withSign(roundNearHalf(a, printingOf<Real>(), places), v);
}

template <typename Real>
QString formatByDigits(Real value, int places)
{
    if (places < 0)
        raise(ErrNo::InvalidProcedureCall);
    if (!std::isfinite(value))
        return CStr(value);
    return formatDigits(static_cast<double>(value), printingOf<Real>(), places);
}

} // namespace

int DigitPatternPlaces(const QString& pattern)
{
    if (pattern.isEmpty())
        return -1;
    int point = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'.') {
            if (point >= 0)
                return -1;
            point = static_cast<int>(i);
        } else if (c != u'0' && c != u'#') {
            return -1;
        }
    }
    return point < 0 ? 0 : static_cast<int>(pattern.size()) - point - 1;
}

double RoundByDigits(double value, int places)
{
    return roundByDigits(value, places);
}

double RoundByDigits(float value, int places)
{
    return roundByDigits(value, places);
}

QString FormatDigits(double value, int places)
{
    return formatByDigits(value, places);
}

QString FormatDigits(float value, int places)
{
    return formatByDigits(value, places);
}

} // namespace vb
