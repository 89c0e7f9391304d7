#include "reaction/section/sectionmath.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/numeric/projectformat.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace section {

namespace {

// The value as VB's Format prints it under a pattern of "0", "#" and "."
// only, read back: taken at `precision` significant digits, then rounded at
// `places` decimals with a 5 in the first dropped place going away from zero.
// The same digits as the Format function, without building its text (the
// limit-state check stores several hundred values per candidate).
double roundAsPrinted(double v, int precision, int places)
{
    vb::CDbl(v);
    if (v == 0)
        return 0.0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                                   std::chars_format::scientific, precision - 1);
    std::string digits;
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exponent = 0;
    if (p != res.ptr)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
    int scale = (precision - 1) - exponent;
    if (scale > places) {
        const int drop = scale - places;
        if (static_cast<int>(digits.size()) <= drop)
            digits.insert(0, static_cast<std::size_t>(drop + 1 - static_cast<int>(digits.size())),
                          '0');
        const char first = digits[digits.size() - static_cast<std::size_t>(drop)];
        digits.resize(digits.size() - static_cast<std::size_t>(drop));
        if (first >= '5') {
            auto it = digits.rbegin();
            for (; it != digits.rend() && *it == '9'; ++it)
                *it = '0';
            if (it == digits.rend())
                digits.insert(digits.begin(), '1');
            else
                ++*it;
        }
        scale = places;
    }
    digits += 'e';
    digits += std::to_string(-scale);
    double x = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), x);
    return v < 0 ? -x : x;
}

} // namespace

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
    if (base < 0 && exponent != std::floor(exponent))
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    if (base == 0 && exponent < 0)
        vb::raise(vb::ErrNo::DivisionByZero);
    const double r = std::pow(base, exponent);
    if (!std::isfinite(r))
        vb::raise(vb::ErrNo::Overflow);
    return r;
}

float Rounded(double v, const QString& pattern)
{
    return vb::CSng(roundAsPrinted(v, 15, ProjectFormat::GetDecimalPoint(pattern)));
}

float Rounded(float v, const QString& pattern)
{
    return vb::CSng(roundAsPrinted(v, 7, ProjectFormat::GetDecimalPoint(pattern)));
}

} // namespace section
