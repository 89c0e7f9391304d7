#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using testsupport::errorOf;

namespace {

// The VB error number a call raises, or 0 when it returns.

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(VbNum, IntAndFix)
{
    EXPECT_EQ(vb::Int(2.7), 2.0);
    EXPECT_EQ(vb::Int(-2.3), -3.0);
    EXPECT_EQ(vb::Fix(-2.7), -2.0);
    EXPECT_EQ(vb::Fix(2.7), 2.0);
    EXPECT_EQ(errorOf([] { vb::Int(kNaN); }), 6);
    EXPECT_EQ(errorOf([] { vb::Fix(kInf); }), 6);
}

TEST(VbNum, IntegerConversionsRoundHalvesToEven)
{
    struct Case { double x; int32_t cint; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vb::CInt(c.x), c.cint) << c.x;
        EXPECT_EQ(vb::CLng(c.x), c.cint) << c.x;
    }
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CByte(254.5), 254);
    EXPECT_EQ(vb::CByte(-0.5), 0);

    const double overflowing[] = {32767.5, -32768.6, 40000.0, kNaN, kInf};
    for (double x : overflowing)
        EXPECT_EQ(errorOf([x] { vb::CInt(x); }), 6) << x;
    EXPECT_EQ(errorOf([] { vb::CLng(2147483647.5); }), 6);
    EXPECT_EQ(errorOf([] { vb::CLng(-2147483649.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::CByte(255.5); }), 6);
    EXPECT_EQ(errorOf([] { vb::CByte(-0.6); }), 6);
}

TEST(VbNum, SingleDoubleAndCheckedArithmetic)
{
    EXPECT_EQ(vb::CSng(0.1), 0.1f);
    EXPECT_EQ(vb::CSng(-1E+38), -1E+38f);
    EXPECT_EQ(vb::CSng(1E-50), 0.0f);
    EXPECT_EQ(errorOf([] { vb::CSng(1E+39); }), 6);
    EXPECT_EQ(errorOf([] { vb::CSng(kNaN); }), 6);
    EXPECT_EQ(errorOf([] { vb::CDbl(kInf); }), 6);
    EXPECT_EQ(vb::CDbl(-1E+308), -1E+308);

    EXPECT_EQ(vb::Div(1.0, 4.0), 0.25);
    EXPECT_EQ(errorOf([] { vb::Div(1.0, 0.0); }), 11);
    EXPECT_EQ(errorOf([] { vb::Div(0.0, 0.0); }), 6);
    EXPECT_EQ(errorOf([] { vb::Div(1E+308, 1E-10); }), 6);

    EXPECT_EQ(vb::AddInt(32766, 1), 32767);
    EXPECT_EQ(errorOf([] { vb::AddInt(32767, 1); }), 6);
    EXPECT_EQ(errorOf([] { vb::AddInt(-32768, -1); }), 6);
}

TEST(VbNum, ValReadsTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  -3.5", -3.5}, {"1,000", 1},
        {"1 2 3", 123}, {"\t4\n5", 45}, {".5", 0.5}, {"-.25x", -0.25}, {"1.2.3", 1.2},
        {"1e3", 1000}, {"1D3", 1000}, {"2.5E-2", 0.025}, {"1e", 1}, {"1e+", 1}, {"+7", 7},
        {"&HFF", 255}, {"&hff", 255}, {"&HFFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&O17", 15}, {"&H", 0}, {"-", 0}, {"１２", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(errorOf([] { vb::Val(QStringLiteral("1e400")); }), 6);
    EXPECT_EQ(errorOf([] { vb::Val(QStringLiteral("&H123456789")); }), 6);
}

TEST(VbNum, IsNumericAndCDblText)
{
    const char* numeric[] = {"0", " 12 ", "-3.5", "+.5", "1.", "1,000", "1,000.25", "1e5",
                             "2.5D-3", "&HFF", "&O17"};
    for (const char* t : numeric)
        EXPECT_TRUE(vb::IsNumeric(QString::fromUtf8(t))) << t;
    const char* notNumeric[] = {"", " ", ".", "-", "abc", "12abc", "1e", ",1", "1.2.3", "+-1",
                                "1e400", "&H", "&HG", "1 2"};
    for (const char* t : notNumeric)
        EXPECT_FALSE(vb::IsNumeric(QString::fromUtf8(t))) << t;

    EXPECT_DOUBLE_EQ(vb::CDblText(QStringLiteral(" 1,234.5 ")), 1234.5);
    EXPECT_DOUBLE_EQ(vb::CDblText(QStringLiteral("&HFF")), 255.0);
    EXPECT_EQ(errorOf([] { vb::CDblText(QStringLiteral("abc")); }), 13);
    EXPECT_EQ(errorOf([] { vb::CDblText(QString()); }), 13);
    EXPECT_EQ(errorOf([] { vb::CDblText(QStringLiteral("1e400")); }), 6);
}

TEST(VbNum, CurrencyScalesByTenThousandHalfToEven)
{
    struct Case { double x; int64_t c; };
    const Case cases[] = {
        // The value is scaled in double precision, then a half goes to the even neighbour.
        {1.0, 10000}, {1.03125, 10312}, {1.09375, 10938}, {-1.03125, -10312}, {-1.09375, -10938},
        {0.00015, 1}, // 1.4999999999999998 once scaled
        {1.23456, 12346}, {static_cast<double>(0.1f), 1000}, {-1.21, -12100},
        {922337203685477.0, 9223372036854769664},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::ToCurrency(c.x), c.c) << c.x;
    EXPECT_EQ(vb::FromCurrency(12345), 1.2345);
    EXPECT_EQ(vb::FromCurrency(-9223372036854775807LL - 1), -922337203685477.5808);
    EXPECT_EQ(errorOf([] { vb::ToCurrency(1E+15); }), 6);
    EXPECT_EQ(errorOf([] { vb::ToCurrency(static_cast<double>(vb::UnsetSingle)); }), 6);
    EXPECT_EQ(errorOf([] { vb::ToCurrency(kNaN); }), 6);
}

TEST(VbNum, PrintedForms)
{
    struct SingleCase { float x; const char* cstr; const char* str; };
    const SingleCase singles[] = {
        {0.5f, "0.5", " .5"}, {-0.5f, "-0.5", "-.5"}, {0.0f, "0", " 0"}, {-0.0f, "0", " 0"},
        {0.1f, "0.1", " .1"}, {2.45f, "2.45", " 2.45"}, {1234567.0f, "1234567", " 1234567"},
        {12345678.0f, "1.234568E+07", " 1.234568E+07"}, {-1E+38f, "-1E+38", "-1E+38"},
        {-9E+10f, "-9E+10", "-9E+10"}, {1.5E-07f, "1.5E-07", " 1.5E-07"},
        {0.0001f, "0.0001", " .0001"}, {0.00001f, "1E-05", " 1E-05"}, {1.0f / 3, "0.3333333", " .3333333"},
        {100.0f, "100", " 100"},
    };
    for (const SingleCase& c : singles) {
        EXPECT_EQ(vb::CStr(c.x).toStdString(), c.cstr) << c.x;
        EXPECT_EQ(vb::Str(c.x).toStdString(), c.str) << c.x;
    }
    struct DoubleCase { double x; const char* cstr; const char* str; };
    const DoubleCase doubles[] = {
        {0.5, "0.5", " .5"}, {12.5, "12.5", " 12.5"}, {50.0, "50", " 50"},
        {0.1 + 0.2, "0.3", " .3"}, {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {123456789012345.0, "123456789012345", " 123456789012345"},
        {1E+15, "1E+15", " 1E+15"}, {-1E+308, "-1E+308", "-1E+308"}, {-9E+10, "-90000000000", "-90000000000"},
        {691.2, "691.2", " 691.2"},
    };
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(vb::CStr(c.x).toStdString(), c.cstr) << c.x;
        EXPECT_EQ(vb::Str(c.x).toStdString(), c.str) << c.x;
    }
    EXPECT_EQ(vb::CStr(-32768), QStringLiteral("-32768"));
    EXPECT_EQ(vb::Str(42), QStringLiteral(" 42"));
    EXPECT_EQ(vb::Str(int64_t{-9999999}), QStringLiteral("-9999999"));
}

// The general text of a Double (15 digits) and of a Single (7) is printf's
// "%.*G", bit for bit, over random values of every size, random bit patterns
// and halves in the last printed digit.
TEST(VbNum, GeneralTextIsPrintfsOverASweep)
{
    auto printfText = [](double x, int precision) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*G", precision, x);
        return std::string(buf);
    };
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-20, 20);
    std::vector<double> values = {DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324, 1e-320, 9.999999999999995e22,
                                  0.000099999999999999995, 999999.95};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(mant(gen) * std::pow(10.0, expo(gen)));
        const double bits = std::bit_cast<double>(gen());
        if (std::isfinite(bits))
            values.push_back(bits);
        values.push_back((std::floor(mant(gen) * 1e14) + 0.5) * std::pow(10.0, expo(gen) - 14));
        values.push_back((std::floor(mant(gen) * 1e6) + 0.5) * std::pow(10.0, expo(gen) - 6));
    }
    for (double x : values) {
        if (x == 0)
            continue;
        ASSERT_EQ(vb::CStr(x).toStdString(), printfText(x, 15)) << x;
        const float f = static_cast<float>(x);
        if (std::isfinite(f) && f != 0)
            ASSERT_EQ(vb::CStr(f).toStdString(), printfText(double(f), 7)) << x;
    }
}
