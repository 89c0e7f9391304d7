#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// "0", "#0.0", "##0.00", "#0.000", ... : the forms the callers use.
QString patternOf(int places)
{
    return places > 0 ? QStringLiteral("#0.") + QString(places, QLatin1Char('0')) : QStringLiteral("##0");
}

// What RoundByFormat's general path gives: the printed text read back, a text
// without digits as 0; an error as its number (as a negative value).
template <typename Real>
double readBackOf(Real v, const QString& pattern)
{
    try {
        const QString text = vb::Format(v, pattern);
        bool anyDigit = false;
        for (QChar c : text)
            anyDigit = anyDigit || (c >= u'0' && c <= u'9');
        return anyDigit ? vb::CDblText(text) : 0.0;
    } catch (const vb::VbError& e) {
        return -1000.0 - e.number();
    }
}

template <typename Fn>
double outcomeOf(Fn fn)
{
    try {
        return fn();
    } catch (const vb::VbError& e) {
        return -1000.0 - e.number();
    }
}

std::vector<float> singleValues()
{
    std::mt19937 gen(4);
    std::vector<float> values = {0.0f, -0.0f, 0.005f, -0.005f, 2.35f, 2.45f, 0.15f, 9.995f, 99.95f, 0.045f,
                                 312.345f, 1234567.0f, 7.0f, -3.25f, 1e-7f, 0.5f, 1.5f, 2.5f, 999999.9f,
                                 -1E+38f, 3e12f, 123456789.0f, FLT_MAX, FLT_MIN, 2.675f};
    std::uniform_real_distribution<float> small(-20.0f, 20.0f);
    std::uniform_real_distribution<float> large(0.0f, 5000.0f);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(small(gen));
        values.push_back(large(gen));
        // Values on a printed half: k/200 and k/2000.
        values.push_back(static_cast<float>(i) / 200.0f);
        values.push_back(static_cast<float>(i) / 2000.0f + 0.0005f);
    }
    return values;
}

std::vector<double> doubleValues()
{
    std::mt19937 gen(5);
    std::vector<double> values = {0.0, -0.0, 2.0625, -3.0625, 0.0005, -0.0005, 1.2345, 12.34567,
                                  0.0004999999999999999, 99999.9995, -123456.78951, 1e-9, 7.1235, 7.1245,
                                  1234567.8905, 2.675, 58.765, 9.995, 1e20, -1e300, 1e-300, 4.9e-324,
                                  99999999999999.95, 1e14 + 0.5, DBL_MAX, -DBL_MAX};
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-6, 14);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(mant(gen) * std::pow(10.0, expo(gen)));
        // Halves of the third and fifth decimal, and values a few units of the
        // 15th digit away from them.
        values.push_back(static_cast<double>(i) / 2000.0 + 0.00025);
        values.push_back((static_cast<double>(i) + 0.5) / 1e5 * (1.0 + 3e-15));
        values.push_back(-(static_cast<double>(i) * 7 + 0.5) / 1000.0 * (1.0 - 2e-15));
    }
    return values;
}

} // namespace

TEST(VbDigits, SinglesGiveTheDigitsOfTheFormatFunction)
{
    for (float v : singleValues()) {
        for (int places : {0, 1, 2, 3, 5}) {
            const QString pattern = patternOf(places);
            const QString expected = vb::Format(v, pattern);
            ASSERT_EQ(vb::FormatDigits(v, places), expected) << v << " " << places;
            ASSERT_EQ(vb::RoundByDigits(v, places), vb::CDblText(expected)) << v << " " << places;
            ASSERT_EQ(outcomeOf([&] { return double(vb::RoundByFormat(v, pattern)); }),
                      outcomeOf([&] { return double(vb::CSng(readBackOf(v, pattern))); }))
                << v << " " << places;
        }
    }
}

TEST(VbDigits, DoublesGiveTheDigitsOfTheFormatFunction)
{
    for (double v : doubleValues()) {
        for (int places : {0, 1, 2, 3, 5, 8}) {
            const QString pattern = patternOf(places);
            const QString expected = vb::Format(v, pattern);
            ASSERT_EQ(vb::FormatDigits(v, places), expected) << v << " " << places;
            ASSERT_EQ(outcomeOf([&] { return vb::RoundByDigits(v, places); }), readBackOf(v, pattern))
                << v << " " << places;
        }
    }
}

// Format takes the digit route for a pattern of optional digits, one
// required digit before the point and required decimals; it prints, over the
// sweeps, what the general pattern route prints (an empty quoted literal
// keeps a pattern off the digit route without changing what it prints).
TEST(VbDigits, FormatOfAPlainDigitPatternIsTheGeneralRoutes)
{
    const QStringList patterns = {QStringLiteral("0"), QStringLiteral("#0"), QStringLiteral("##0"),
                                  QStringLiteral("0.0"), QStringLiteral("0.00"), QStringLiteral("#0.000"),
                                  QStringLiteral("##0.00000")};
    const QString empty = QStringLiteral("\"\"");
    for (const QString& p : patterns) {
        for (float v : singleValues())
            ASSERT_EQ(vb::Format(v, p), vb::Format(v, p + empty)) << v << " " << p.toStdString();
        for (double v : doubleValues())
            ASSERT_EQ(vb::Format(v, p), vb::Format(v, p + empty)) << v << " " << p.toStdString();
    }
    // Other patterns keep the general route: "00" pads, "#.00" drops the
    // leading zero, "0.0#" drops a trailing one.
    EXPECT_EQ(vb::Format(5.0, QStringLiteral("00")), QStringLiteral("05"));
    EXPECT_EQ(vb::Format(0.5, QStringLiteral("#.00")), QStringLiteral(".50"));
    EXPECT_EQ(vb::Format(1.5, QStringLiteral("0.0#")), QStringLiteral("1.5"));
}

TEST(VbDigits, RoundByFormatTakesTheFastRouteOnlyForDigitPatterns)
{
    const struct {
        const char* pattern;
        int places;
    } cases[] = {{"0", 0}, {"#", 0}, {"#0.0", 1}, {"##0.00", 2}, {"0.000", 3}, {"0.0#", 2}, {"#.##", 2},
                 {".00", 2}, {"0.", 0}, {"", -1}, {"#,##0", -1}, {"0.00%", -1}, {"0.0.0", -1},
                 {"0 kN", -1}, {"0.00;-0.00", -1}};
    for (const auto& c : cases) {
        const QString pattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(vb::DigitPatternPlaces(pattern), c.places) << c.pattern;
        if (c.places < 0)
            continue;
        // Whatever the digit pattern, the value read back is the one the
        // general path prints ("#" printing nothing reads as 0).
        for (double v : {0.3, -0.3, 0.7, 2.45, -2.455, 12.3456, 1234.5, 0.0049})
            EXPECT_EQ(vb::RoundByFormat(v, pattern), readBackOf(v, pattern)) << c.pattern << " " << v;
    }
}

TEST(VbDigits, ZeroNonFiniteAndBadPlaces)
{
    // A negative value that prints as zero keeps its sign in the text only.
    EXPECT_EQ(vb::FormatDigits(-0.0004, 3), QStringLiteral("-0.000"));
    EXPECT_EQ(vb::FormatDigits(-0.4f, 0), QStringLiteral("-0"));
    EXPECT_FALSE(std::signbit(vb::RoundByDigits(-0.0004, 3)));
    EXPECT_FALSE(std::signbit(vb::RoundByDigits(-0.4f, 0)));

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(vb::FormatDigits(inf, 2), vb::Format(inf, QStringLiteral("0.00")));
    EXPECT_EQ(vb::FormatDigits(nan, 2), vb::Format(nan, QStringLiteral("0.00")));
    EXPECT_EQ(vb::RoundByDigits(nan, 2), 0.0);
    EXPECT_EQ(outcomeOf([&] { return vb::RoundByDigits(-inf, 2); }), -1013.0);
    EXPECT_EQ(outcomeOf([&] { return vb::RoundByDigits(static_cast<float>(inf), 1); }), -1013.0);
    // The largest double prints with 15 digits as more than a double holds.
    EXPECT_EQ(outcomeOf([&] { return vb::RoundByDigits(DBL_MAX, 0); }), -1006.0);

    EXPECT_EQ(outcomeOf([&] { return vb::RoundByDigits(1.5, -1); }), -1005.0);
    EXPECT_EQ(outcomeOf([&] { return vb::CDblText(vb::FormatDigits(1.5f, -1)); }), -1005.0);
}
