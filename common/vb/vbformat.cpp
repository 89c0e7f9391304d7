#include "vb/vbformat.h"

#include "vb/vbdigits.h"
#include "vb/vberror.h"
#include "vb/vbnum.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace vb {

namespace {

// A non-negative decimal number: digits × 10^-scale.
struct Decimal {
    std::string digits;
    int scale = 0;
};

// The decimal digits a value prints with: VB takes a Double at 15 significant
// digits and a Single at 7 before it rounds to the pattern's places.
Decimal decimalOf(double absValue, int precision)
{
    // printf's "%.*e", through the standard library's exact conversion.
    char buf[64];
    const auto printed =
        std::to_chars(buf, buf + sizeof buf - 1, absValue, std::chars_format::scientific, precision - 1);
    *printed.ptr = '\0';
    Decimal d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    d.scale = (precision - 1) - exponent;
    return d;
}

// Adds one unit in the last place of a digit string.
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds to `places` decimals, a 5 in the first dropped place going away from
// zero, and splits into the whole part (no leading zeros, empty for zero) and
// exactly `places` decimals.
void roundToPlaces(Decimal d, int places, std::string* whole, std::string* fraction)
{
    if (d.scale > places) {
        const int drop = d.scale - places;
        if (static_cast<int>(d.digits.size()) <= drop)
            d.digits.insert(0, static_cast<size_t>(drop + 1 - static_cast<int>(d.digits.size())), '0');
        const char first = d.digits[d.digits.size() - static_cast<size_t>(drop)];
        d.digits.resize(d.digits.size() - static_cast<size_t>(drop));
        if (first >= '5')
            increment(d.digits);
        d.scale = places;
    } else if (d.scale < places) {
        d.digits.append(static_cast<size_t>(places - d.scale), '0');
        d.scale = places;
    }
    if (static_cast<int>(d.digits.size()) < places)
        d.digits.insert(0, static_cast<size_t>(places - static_cast<int>(d.digits.size())), '0');
    *fraction = d.digits.substr(d.digits.size() - static_cast<size_t>(places));
    std::string w = d.digits.substr(0, d.digits.size() - static_cast<size_t>(places));
    const size_t nz = w.find_first_not_of('0');
    *whole = nz == std::string::npos ? std::string() : w.substr(nz);
}

enum class Tok { Zero, Hash, Point, Comma, Percent, Literal };

struct Token {
    Tok kind;
    QString text; // for literals
};

std::vector<Token> tokenize(const QString& section)
{
    std::vector<Token> out;
    bool pointSeen = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            out.push_back({Tok::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                out.push_back({Tok::Literal, QString(section[++i])});
        } else if (c == u'0') {
            out.push_back({Tok::Zero, {}});
        } else if (c == u'#') {
            out.push_back({Tok::Hash, {}});
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            out.push_back({Tok::Point, {}});
        } else if (c == u',') {
            out.push_back({Tok::Comma, {}});
        } else if (c == u'%') {
            out.push_back({Tok::Percent, {}});
        } else {
            out.push_back({Tok::Literal, QString(c)});
        }
    }
    return out;
}

// Splits at the ";" that stand outside quotes and after no backslash.
QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        } else if (c == u';' && !quoted) {
            sections << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    sections << cur;
    return sections;
}

bool isDigitTok(Tok k)
{
    return k == Tok::Zero || k == Tok::Hash;
}

// Formats a non-negative decimal with one section of a pattern.
QString formatSection(const QString& section, Decimal value)
{
    const std::vector<Token> toks = tokenize(section);
    const int n = static_cast<int>(toks.size());

    int point = -1;
    for (int i = 0; i < n; ++i)
        if (toks[i].kind == Tok::Point) {
            point = i;
            break;
        }
    const int intEnd = point < 0 ? n : point;

    std::vector<int> intSlots;
    std::vector<int> fracSlots;
    int percents = 0;
    for (int i = 0; i < n; ++i) {
        if (isDigitTok(toks[i].kind))
            (i < intEnd ? intSlots : fracSlots).push_back(i);
        if (toks[i].kind == Tok::Percent)
            ++percents;
    }

    // Grouping: a comma between two digit places of the whole part. Commas
    // straight after the last digit place of the whole part scale by 1000.
    bool group = false;
    int scaleCommas = 0;
    if (!intSlots.empty()) {
        const int first = intSlots.front();
        const int last = intSlots.back();
        for (int i = first + 1; i < last; ++i)
            if (toks[i].kind == Tok::Comma)
                group = true;
        for (int i = last + 1; i < intEnd && toks[i].kind == Tok::Comma; ++i)
            ++scaleCommas;
    }

    int minWhole = 0;
    for (size_t k = 0; k < intSlots.size(); ++k)
        if (toks[intSlots[k]].kind == Tok::Zero) {
            minWhole = static_cast<int>(intSlots.size() - k);
            break;
        }
    const int maxPlaces = static_cast<int>(fracSlots.size());
    int minPlaces = 0;
    for (int k = maxPlaces - 1; k >= 0; --k)
        if (toks[fracSlots[k]].kind == Tok::Zero) {
            minPlaces = k + 1;
            break;
        }

    value.scale += 3 * scaleCommas - 2 * percents;
    std::string whole;
    std::string fraction;
    roundToPlaces(value, maxPlaces, &whole, &fraction);
    while (static_cast<int>(fraction.size()) > minPlaces && fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, static_cast<size_t>(minWhole - static_cast<int>(whole.size())), '0');

    const int L = static_cast<int>(whole.size());
    const int wholeSlots = static_cast<int>(intSlots.size());
    QString out;
    auto emitWholeDigit = [&](int idx) {
        out += QChar(static_cast<char16_t>(whole[static_cast<size_t>(idx)]));
        const int fromRight = L - 1 - idx;
        if (group && fromRight > 0 && fromRight % 3 == 0)
            out += u',';
    };

    int slot = 0;
    int fracSlot = 0;
    for (int i = 0; i < n; ++i) {
        switch (toks[i].kind) {
        case Tok::Zero:
        case Tok::Hash:
            if (i < intEnd) {
                const int fromRight = wholeSlots - 1 - slot;
                if (slot == 0) {
                    // The first place takes every digit the pattern has no room for.
                    for (int idx = 0; idx <= L - 1 - fromRight; ++idx)
                        emitWholeDigit(idx);
                } else if (L - 1 - fromRight >= 0) {
                    emitWholeDigit(L - 1 - fromRight);
                }
                ++slot;
            } else {
                if (fracSlot < static_cast<int>(fraction.size()))
                    out += QChar(static_cast<char16_t>(fraction[static_cast<size_t>(fracSlot)]));
                ++fracSlot;
            }
            break;
        case Tok::Point:
            if (wholeSlots == 0)
                for (int idx = 0; idx < L; ++idx)
                    emitWholeDigit(idx);
            out += u'.';
            break;
        case Tok::Comma:
            break;
        case Tok::Percent:
            out += u'%';
            break;
        case Tok::Literal:
            out += toks[i].text;
            break;
        }
    }
    return out;
}

QString formatDecimal(const QString& pattern, const Decimal& absValue, bool negative, bool zero,
                      const QString& general)
{
    if (pattern.isEmpty())
        return general;
    const QStringList sections = splitSections(pattern);
    if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(sections[1], absValue);
    if (zero && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(sections[2], absValue);
    // One section serves every value and a negative one takes a minus sign in
    // front, even when it rounds to zero ("-0"), as VB prints it.
    const QString text = formatSection(sections[0], absValue);
    return negative ? QStringLiteral("-") + text : text;
}

QString formatReal(double value, int precision, const QString& pattern, const QString& general)
{
    if (!std::isfinite(value))
        return general;
    return formatDecimal(pattern, decimalOf(std::fabs(value), precision), value < 0, value == 0,
                         general);
}

// The decimals of a pattern of optional digits, one required digit before
// the point and only required digits after it ("0", "##0", "0.00",
// "#0.000"): under such a pattern Format prints what FormatDigits gives.
// -1 for any other pattern.
int plainDigitPlaces(const QString& pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const qsizetype whole = point < 0 ? pattern.size() : point;
    if (whole == 0 || pattern[whole - 1] != u'0')
        return -1;
    for (qsizetype i = 0; i + 1 < whole; ++i)
        if (pattern[i] != u'#')
            return -1;
    if (point < 0)
        return 0;
    if (point + 1 == pattern.size())
        return -1;
    for (qsizetype i = point + 1; i < pattern.size(); ++i)
        if (pattern[i] != u'0')
            return -1;
    return static_cast<int>(pattern.size() - point - 1);
}

double readBack(const QString& text)
{
    bool anyDigit = false;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            anyDigit = true;
    // A value that rounds to nothing under "#" prints no digit at all.
    if (!anyDigit)
        return 0.0;
    return CDblText(text);
}

} // namespace

QString Format(double value, const QString& pattern)
{
    if (std::isfinite(value)) {
        if (const int places = plainDigitPlaces(pattern); places >= 0)
            return FormatDigits(value, places);
    }
    return formatReal(value, 15, pattern, CStr(value));
}

QString Format(float value, const QString& pattern)
{
    if (std::isfinite(value)) {
        if (const int places = plainDigitPlaces(pattern); places >= 0)
            return FormatDigits(value, places);
    }
    return formatReal(static_cast<double>(value), 7, pattern, CStr(value));
}

QString Format(int32_t value, const QString& pattern)
{
    return Format(static_cast<int64_t>(value), pattern);
}

QString Format(int64_t value, const QString& pattern)
{
    Decimal d;
    const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(mag);
    return formatDecimal(pattern, d, value < 0, value == 0, CStr(value));
}

float RoundByFormat(float value, const QString& pattern)
{
    const int places = DigitPatternPlaces(pattern);
    if (places >= 0)
        return CSng(RoundByDigits(value, places));
    const float r = CSng(readBack(Format(value, pattern)));
    return r == 0.0f ? 0.0f : r;
}

double RoundByFormat(double value, const QString& pattern)
{
    const int places = DigitPatternPlaces(pattern);
    if (places >= 0)
        return RoundByDigits(value, places);
    const double r = readBack(Format(value, pattern));
    return r == 0.0 ? 0.0 : r;
}

} // namespace vb
