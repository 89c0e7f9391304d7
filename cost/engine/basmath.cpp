/*
 * Supplies stateless arithmetic in which a missing input travels through as a marker value instead
 * of being calculated with. Most computations test for the marker first, form the product or
 * quotient in double precision and narrow it to a Single at the end. Amounts, unit prices and day
 * counts then pass through RoundUnit, so a change to its rounding shifts all of these results. The
 * text, name and class functions are plain conversions beside that chain.
 */
#include "cost/engine/basmath.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qost::basMath {

namespace {

// Format(y, "#") read back: y taken at 15 significant digits, as a Double
// prints, then rounded to a whole number with halves away from zero. Only a
// value whose fraction lies within the last printed digits of one half needs
// the printed form; every other value rounds the same either way.
double roundWholeAsFormatted(double y)
{
    const double a = std::fabs(y);
    const double frac = a - std::floor(a);
    double r;
    // Near one half the binary value and its printed form can fall on different sides:
    // 2.4999999999999996 prints as 2.5 at 15 digits and so rounds to 3, while floor(a + 0.5) on
    // the raw value could miss that. The tolerance grows with the value because the last printed
    // digit does too.
    if (std::fabs(frac - 0.5) > a * 1e-14 + 1e-300) {
        r = std::floor(a + 0.5);
    } else {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15g", a);
        const double p = std::strtod(buf, nullptr);
        r = std::floor(p + 0.5);
    }
    return y < 0 ? -r : r;
}

bool isUnset(float v)
{
    // An exact comparison: a marker that has been scaled or added to is no longer recognised, so
    // callers test before they calculate.
    return v == kSglUnset;
}

} // namespace

float RoundUnit(uint8_t mode, float value, float unit)
{
    if (isUnset(value))
        return kSglUnset;
    // The decimal places of the unit, kept as a Single (0.1 gives 1, 0.001 gives 3);
    // the four units the estimators pass give whole places, so their scales
    // are taken as they come out without the logarithm.
    double scale;
    if (unit == 1.0f) {
        scale = 1.0;
    } else if (unit == 0.1f) {
        scale = 10.0;
    } else if (unit == 0.01f) {
        scale = 100.0;
    } else if (unit == 0.001f) {
        scale = 1000.0;
    } else {
        const float d = static_cast<float>(-(std::log(static_cast<double>(unit)) / std::log(10.0)));
        scale = std::pow(10.0, static_cast<double>(d));
    }
    double x = scale * static_cast<double>(value);
    // Clean the scaled value to three decimals before the rounding step.
    x = roundWholeAsFormatted(x * 1000.0) / 1000.0;
    // Adding a half before floor sends halves towards plus infinity, so 2.5 gives 3 and -2.5 gives
    // -2. The cleaning step shows here: at unit 1, 2.4996 has already become 2.5 and yields 3, and
    // in mode 2 a value of 2.9996 yields 3, not 2.
    const double c = (mode == 2) ? std::floor(x) : std::floor(x + 0.5);
    return vb::CSng(c / scale);
}

float RoundAtUnit(float value, float unit)
{
    return RoundUnit(0, value, unit);
}

float RoundDownAtUnit(float value, float unit)
{
    return RoundUnit(2, value, unit);
}

double RoundUpDigits(double value, int16_t digits)
{
    const double p = std::pow(10.0, static_cast<double>(digits - 1));
    // Negating around floor makes a ceiling: 1.231 with digits 3 has p = 100, floor(-123.1) is
    // -124, and the result is 1.24. A negative value moves towards zero, so -1.239 gives -1.23.
    return -std::floor(-value * p) / p;
}

int32_t GetKingaku(float quantity, int32_t tanka)
{
    if (isUnset(quantity) || tanka == kLngUnset)
        return kLngUnset;
    // The limit is tested on the exact double product, before narrowing and before the conversion
    // to a 32-bit integer, which a larger product could overflow.
    const double product = static_cast<double>(quantity) * static_cast<double>(tanka);
    if (product > kMaxKingaku)
        return kLngUnset;
    // A Single holds whole numbers exactly only up to 16,777,216, so larger amounts can shift: 1 ×
    // 16,777,217 comes out as 16,777,216.
    const float p = static_cast<float>(product);
    return vb::CLng(RoundAtUnit(p, 1.0f));
}

int32_t GetTanka(float quantity, int32_t amount)
{
    // The negated test rejects zero, the negative marker and NaN together, which also keeps the
    // division below from dividing by zero.
    if (!(quantity > 0.0f) || amount == kLngUnset)
        return kLngUnset;
    const float v = vb::CSng(static_cast<double>(amount) / static_cast<double>(quantity));
    return vb::CLng(RoundAtUnit(v, 1.0f));
}

float GetConstructDay(float quantity, float dayRate, float unit)
{
    if (isUnset(dayRate))
        return kSglUnset;
    // Both factors are Singles, so the product is rounded to a Single before the cast widens it;
    // casting a factor first could change results that lie close to a half.
    return RoundAtUnit(vb::CSng(static_cast<double>(quantity * dayRate)), unit);
}

float GetCalendarDay(float days, float rate, float unit)
{
    // A conversion rate that was never entered gives no calendar days rather
    // than a product of a marker.
    if (isUnset(days) || isUnset(rate) || rate == kRateUnset)
        return kSglUnset;
    return RoundAtUnit(vb::CSng(static_cast<double>(days) * static_cast<double>(rate)), unit);
}

float GetExchangeRate(int16_t rateType, int16_t calendarDays, int16_t workDays, float rate)
{
    if (rateType != 0)
        return rate;
    // No working days give no rate (the calendar days then stay undefined).
    if (workDays == 0)
        return kSglUnset;
    const double r = static_cast<double>(calendarDays) / static_cast<double>(workDays);
    // With 365 calendar days and 240 working days the quotient 1.52083 becomes 1.521.
    return vb::CSng(vb::RoundByFormat(r, QStringLiteral("0.000")));
}

float Multiply2(float a, float b)
{
    // Without this test 2 × -9E10 would give -1.8E11, which isUnset no longer recognises as
    // undefined.
    if (isUnset(a) || isUnset(b))
        return kSglUnset;
    return vb::CSng(static_cast<double>(a) * b);
}

float Multiply3(float a, float b, float c)
{
    if (isUnset(a) || isUnset(b) || isUnset(c))
        return kSglUnset;
    return vb::CSng(static_cast<double>(a) * b * c);
}

float Multiply2By4(float a, float b)
{
    if (isUnset(a) || isUnset(b))
        return kSglUnset;
    return vb::CSng(static_cast<double>(a) * b * 4.0);
}

float MultiplyPositive(float a, float b)
{
    // Testing the sign rather than the marker also stops a factor of -1.
    if (a < 0.0f || b < 0.0f)
        return kSglUnset;
    return vb::CSng(static_cast<double>(a) * b);
}

float GetSideAndTopArea(float a, float b, float c)
{
    if (isUnset(a) || isUnset(b) || isUnset(c))
        return kSglUnset;
    const double da = a, db = b, dc = c;
    return vb::CSng((da + db) * 2.0 * dc + da * db);
}

float GetCylinderVolume(float d, float n, float length)
{
    if (isUnset(d) || isUnset(length) || n < 0.0f)
        return kSglUnset;
    const double dd = d;
    return vb::CSng(static_cast<double>(n) * (0.7853982 * dd * dd) * static_cast<double>(length));
}

float Reciprocal(float x)
{
    if (isUnset(x))
        return kSglUnset;
    return vb::CSng(vb::Div(1.0, static_cast<double>(x)));
}

float MmToM(float value, uint8_t kind)
{
    // Scaling would turn the -1 marker into -0.001; a kind other than 1 or 2 scales whatever it is
    // given.
    if (kind == 1 && value == -1.0f)
        return value;
    if (kind == 2 && isUnset(value))
        return value;
    return vb::CSng(static_cast<double>(value) * 0.001);
}

float SumSglArray(std::span<const float> values, int first, int last, int lowerBound)
{
    const int upperBound = lowerBound + static_cast<int>(values.size()) - 1;
    // A range that sticks out on either side is rejected whole, with no partial sum. With
    // lowerBound 1 and three values, indexes 2 to 3 read positions 1 and 2 of the span.
    if (first < lowerBound || last > upperBound)
        return 0.0f;
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) {
        const float v = values[static_cast<std::size_t>(i - lowerBound)];
        if (!isUnset(v))
            sum += v;
    }
    return vb::RoundByFormat(sum, QStringLiteral("0.000"));
}

float TextToSgl(const QString& text)
{
    if (text.isEmpty())
        return kSglUnset;
    return vb::CSng(vb::CDblText(text));
}

int32_t TextToLng(const QString& text)
{
    if (text.isEmpty())
        return kLngUnset;
    return vb::CLng(vb::CDblText(text));
}

QString SglToText(float value)
{
    if (isUnset(value))
        return QString();
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    return QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
}

QString LngToText(int32_t value)
{
    if (value == kLngUnset)
        return QString();
    return QString::number(value);
}

QString GetGeoName(uint8_t soilCode)
{
    static const char* const names[] = {
        "未設定", "削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
        "砂礫", "玉石", "軟岩", "中硬岩", "硬岩",
    };
    if (soilCode > 10)
        return QString();
    return QString::fromUtf8(names[soilCode]);
}

QString GetDigFaiName(uint8_t faiKind)
{
    static const char* const names[] = {
        "", "φ90", "φ115", "φ135", "φ146", "φ165", "φ999",
    };
    if (faiKind > 6)
        return QString();
    return QString::fromUtf8(names[faiKind]);
}

int GetDevoItemCount(uint8_t devoKind)
{
    switch (devoKind) {
    case 1: return 9;
    case 2: case 6: return 11;
    case 3: return 10;
    case 4: case 12: case 13: case 14: case 23: case 27: return 8;
    case 5: return 12;
    case 7: case 8: case 19: case 21: case 22: case 24: case 25: case 26: return 7;
    case 9: case 10: case 11: case 17: return 6;
    case 15: case 16: case 20: return 5;
    case 18: return 14;
    case 28: return 4;
    default: return 0;
    }
}

int16_t GetPlateSizeClass(float a, float b)
{
    // Sides not above 0 (also the markers) or beyond any plate size give no
    // class rather than an overflow.
    const float af = a * 1000.0f;
    const float bf = b * 1000.0f;
    if (!(af > 0.0f) || !(bf > 0.0f) || af > 1e9f || bf > 1e9f)
        return 0;
    const int64_t am = vb::CLng(static_cast<double>(af));
    const int64_t bm = vb::CLng(static_cast<double>(bf));
    if (am <= 0 || bm <= 0)
        return 0;
    // Sides count only through their product: 0.2 by 0.4 m gives 80,000 mm², above 200² and within
    // 300², hence class 3. The cap on the sides keeps this product within 64 bits.
    const int64_t area = am * bm;
    static const int64_t bounds[] = {150, 200, 300, 400, 500, 600};
    for (int k = 0; k < 6; ++k) {
        // The first bound that fits wins, so the bounds must stay in ascending order.
        if (area <= bounds[k] * bounds[k])
            return static_cast<int16_t>(k + 1);
    }
    return 0;
}

void CopyCondChoice(typCOND_CHOICE& dst, const typCOND_CHOICE& src)
{
    dst = src;
}

void CopyCondComm(typCOND_COMM& dst, const typCOND_COMM& src)
{
    dst = src;
}

void CopyCondCommStep(typCOND_COMM_STEP& dst, const typCOND_COMM_STEP& src)
{
    // Copied field by field because assigning the whole record would overwrite intSekouDan; a
    // field added to the record has to be added here too.
    dst.bytIsWork = src.bytIsWork;
    dst.sglAncNum = src.sglAncNum;
    dst.sglHorzSpace = src.sglHorzSpace;
    dst.sglVertSpace = src.sglVertSpace;
    dst.sglTd = src.sglTd;
}

} // namespace qost::basMath
