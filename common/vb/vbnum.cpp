#include "vb/vbnum.h"

#include "vb/vberror.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace vb {

namespace {

// Rounds to the nearest whole number, a half to the even neighbour, whatever
// rounding mode the floating-point unit happens to be in.
double roundHalfEven(double x)
{
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5)
        return f + 1.0;
    if (diff < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double checkedRound(double x, double lo, double hi)
{
    if (std::isnan(x))
        raise(ErrNo::Overflow);
    const double r = roundHalfEven(x);
    if (r < lo || r > hi)
        raise(ErrNo::Overflow);
    return r;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The value of "&H..." / "&O..." digits as VB types it: a value that fits 16
// bits is an Integer, one that fits 32 bits a Long (so "&HFFFF" is -1 and
// "&HFFFFFFFF" too); more raises Overflow.
double radixValue(const QString& digits, int radix)
{
    uint64_t v = 0;
    for (QChar c : digits) {
        v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(hexValue(c));
        if (v > 0xFFFFFFFFull)
            raise(ErrNo::Overflow);
    }
    if (v <= 0xFFFF)
        return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Reads "&H" / "&O" digits starting at pos (just after the prefix).
QString radixDigits(const QString& s, qsizetype pos, int radix)
{
    QString out;
    for (; pos < s.size(); ++pos) {
        const int d = hexValue(s[pos]);
        if (d < 0 || d >= radix)
            break;
        out += s[pos];
    }
    return out;
}

double parseDecimalAscii(const std::string& ascii)
{
    if (ascii.empty())
        return 0.0;
    const double v = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(v))
        raise(ErrNo::Overflow);
    return v;
}

QString generalText(double x, int precision)
{
    if (x == 0.0 || std::isnan(x))
        return QStringLiteral("0");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    // printf's "%.*G": the standard library's exact conversion prints the
    // same digits as "%.*g" does, and only the exponent's letter differs.
    char buf[64];
    const auto printed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, precision);
    for (char* p = buf; p != printed.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    return QString::fromLatin1(buf, int(printed.ptr - buf));
}

QString strForm(const QString& general, bool negative)
{
    QString s = general;
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return negative ? s : QStringLiteral(" ") + s;
}

} // namespace

double Int(double x)
{
    if (!std::isfinite(x))
        raise(ErrNo::Overflow);
    return std::floor(x);
}

double Fix(double x)
{
    if (!std::isfinite(x))
        raise(ErrNo::Overflow);
    return std::trunc(x);
}

int16_t CInt(double x)
{
    return static_cast<int16_t>(checkedRound(x, -32768.0, 32767.0));
}

int32_t CLng(double x)
{
    return static_cast<int32_t>(checkedRound(x, -2147483648.0, 2147483647.0));
}

uint8_t CByte(double x)
{
    return static_cast<uint8_t>(checkedRound(x, 0.0, 255.0));
}

float CSng(double x)
{
    if (!std::isfinite(x))
        raise(ErrNo::Overflow);
    const float f = static_cast<float>(x);
    if (std::isinf(f))
        raise(ErrNo::Overflow);
    return f;
}

double CDbl(double x)
{
    if (!std::isfinite(x))
        raise(ErrNo::Overflow);
    return x;
}

double Div(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        raise(ErrNo::Overflow);
    if (b == 0.0) {
        // VB reports 0 / 0 as an overflow and any other division by zero as such.
        if (a == 0.0)
            raise(ErrNo::Overflow);
        raise(ErrNo::DivisionByZero);
    }
    const double q = a / b;
    if (!std::isfinite(q))
        raise(ErrNo::Overflow);
    return q;
}

int16_t AddInt(int32_t a, int32_t b)
{
    const int64_t s = static_cast<int64_t>(a) + b;
    if (s < -32768 || s > 32767)
        raise(ErrNo::Overflow);
    return static_cast<int16_t>(s);
}

double Val(const QString& text)
{
    // Blanks, tabs and line feeds are ignored wherever they stand.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s += c;

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar p = s[1].toUpper();
        if (p == u'H')
            return radixValue(radixDigits(s, 2, 16), 16);
        if (p == u'O')
            return radixValue(radixDigits(s, 2, 8), 8);
    }

    std::string ascii;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ascii += static_cast<char>(s[i++].unicode());
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) {
        ascii += static_cast<char>(s[i++].unicode());
        anyDigit = true;
    }
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ascii += static_cast<char>(s[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < s.size()) {
        const QChar e = s[i].toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype j = i + 1;
            std::string exp = "e";
            if (j < s.size() && (s[j] == u'-' || s[j] == u'+'))
                exp += static_cast<char>(s[j++].unicode());
            bool expDigit = false;
            while (j < s.size() && isDigit(s[j])) {
                exp += static_cast<char>(s[j++].unicode());
                expDigit = true;
            }
            if (expDigit)
                ascii += exp;
        }
    }
    return parseDecimalAscii(ascii);
}

namespace {

// Parses a text the way CDbl / IsNumeric accept it. Returns false when the
// text is not a number; a number beyond the Double range raises Overflow
// only when raiseOnOverflow is set (IsNumeric just says no).
bool parseNumeric(const QString& text, double* out, bool raiseOnOverflow)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar p = s[1].toUpper();
        const int radix = p == u'H' ? 16 : p == u'O' ? 8 : 0;
        if (radix == 0)
            return false;
        const QString digits = radixDigits(s, 2, radix);
        if (digits.isEmpty() || digits.size() != s.size() - 2)
            return false;
        try {
            *out = radixValue(digits, radix);
        } catch (const VbError&) {
            if (raiseOnOverflow)
                throw;
            return false;
        }
        return true;
    }

    std::string ascii;
    qsizetype i = 0;
    if (s[i] == u'-' || s[i] == u'+')
        ascii += static_cast<char>(s[i++].unicode());
    bool intDigit = false;
    // Thousands separators may stand between the digits of the whole part.
    while (i < s.size() && (isDigit(s[i]) || (s[i] == u',' && intDigit))) {
        if (s[i] != u',')
            ascii += static_cast<char>(s[i].unicode());
        intDigit = intDigit || isDigit(s[i]);
        ++i;
    }
    bool fracDigit = false;
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ascii += static_cast<char>(s[i++].unicode());
            fracDigit = true;
        }
    }
    if (!intDigit && !fracDigit)
        return false;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        ascii += 'e';
        ++i;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
            ascii += static_cast<char>(s[i++].unicode());
        bool expDigit = false;
        while (i < s.size() && isDigit(s[i])) {
            ascii += static_cast<char>(s[i++].unicode());
            expDigit = true;
        }
        if (!expDigit)
            return false;
    }
    if (i != s.size())
        return false;
    const double v = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(v)) {
        if (raiseOnOverflow)
            raise(ErrNo::Overflow);
        return false;
    }
    *out = v;
    return true;
}

} // namespace

bool IsNumeric(const QString& text)
{
    double v = 0.0;
    return parseNumeric(text, &v, false);
}

double CDblText(const QString& text)
{
    double v = 0.0;
    if (!parseNumeric(text, &v, true))
        raise(ErrNo::TypeMismatch);
    return v;
}

int64_t ToCurrency(double x)
{
    if (!std::isfinite(x))
        raise(ErrNo::Overflow);
    const double r = roundHalfEven(x * 10000.0);
    // 2^63 is exact in a double; every double below it fits an int64_t.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        raise(ErrNo::Overflow);
    return static_cast<int64_t>(r);
}

double FromCurrency(int64_t c)
{
    return static_cast<double>(c) / 10000.0;
}

QString CStr(float x)
{
    return generalText(static_cast<double>(x), 7);
}

QString CStr(double x)
{
    return generalText(x, 15);
}

QString CStr(int32_t x)
{
    return QString::number(x);
}

QString CStr(int64_t x)
{
    return QString::number(x);
}

QString Str(float x)
{
    return strForm(CStr(x), x < 0);
}

QString Str(double x)
{
    return strForm(CStr(x), x < 0);
}

QString Str(int32_t x)
{
    return strForm(CStr(x), x < 0);
}

QString Str(int64_t x)
{
    return strForm(CStr(x), x < 0);
}

} // namespace vb
