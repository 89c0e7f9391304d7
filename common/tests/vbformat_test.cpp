#include "common/vb/vbformat.h"
#include "common/vb/vberror.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DoubleCase {
    double value;
    const char* pattern;
    const char* text;
};

struct SingleCase {
    float value;
    const char* pattern;
    const char* text;
};

} // namespace

TEST(VbFormat, DoublePatterns)
{
    const DoubleCase cases[] = {
        // Rounding half away from zero on 15 significant digits.
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {2.25, "0.0", "2.3"},
        {2.2499999, "0.0", "2.2"},
        {0.0, "0.00", "0.00"},
        {1234.5, "0.0", "1234.5"},
        {99.95, "0.0", "100.0"},
        {123456.789, "0", "123457"},
        {1E20, "0", "100000000000000000000"},
        {0.00049, "0.000", "0.000"},
        {0.0005, "0.000", "0.001"},
        {0.0004999999999, "0.000", "0.000"},
        // Negative values keep their sign even when they round to zero.
        {-0.4, "0", "-0"},
        {-0.001, "0.00", "-0.00"},
        {-1.25, "0.0", "-1.3"},
        // "#" drops the leading zero only without a "0" before the point.
        {0.5, "#.00", ".50"},
        {0.5, "#0.00", "0.50"},
        {0.68, "#0.00", "0.68"},
        {0.0, "#", ""},
        {0.4, "#", ""},
        {0.5, "#", "1"},
        {5.0, "##0", "5"},
        {12345.0, "##0", "12345"},
        {7.0, "00", "07"},
        {12.34, "###0.0", "12.3"},
        {12.0, "0.0#", "12.0"},
        {12.345, "0.0#", "12.35"},
        {12.0, "#.##", "12."},
        {1.5, "#0.##0", "1.500"},
        // Thousands grouping only between digit places.
        {1234567.0, "#,##0", "1,234,567"},
        {1234.56, "#,##0.0", "1,234.6"},
        {999.0, "#,##0", "999"},
        {-1234.0, "#,##0", "-1,234"},
        {1234567.0, "#,###,###", "1,234,567"},
        {0.0, "#,###,###", ""},
        {1234567.0, "#,##0,", "1,235"},
        // Literal text, quoted text and escaped characters.
        {12.34, "###0.0   ", "12.3   "},
        {5.0, "0 kN", "5 kN"},
        {5.0, "\"L=\"0.0\"m\"", "L=5.0m"},
        {5.0, "\\#0", "#5"},
        {-5.0, "(0)", "-(5)"},
        {12.0, "00-00", "00-12"},
        {1234.0, "00-00", "12-34"},
        {123456.0, "00-00", "1234-56"},
        // Percent multiplies by 100.
        {0.125, "0%", "13%"},
        {0.5, "0.0%", "50.0%"},
        // Sections: positive;negative;zero.
        {5.0, "0;(0);\"zero\"", "5"},
        {-5.0, "0;(0);\"zero\"", "(5)"},
        {0.0, "0;(0);\"zero\"", "zero"},
        {-5.0, "0;;\"zero\"", "-5"},
        {0.0, "0.0;;", "0.0"},
        {-3.0, "0.0;", "-3.0"},
        {-0.4, "0;(0)", "(0)"},
        // Empty pattern: the general form.
        {0.5, "", "0.5"},
        {1E+20, "", "1E+20"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(vb::Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.text)
            << c.value << " with " << c.pattern;
}

TEST(VbFormat, SinglesRoundOnSevenDigits)
{
    const SingleCase cases[] = {
        {2.45f, "0.0", "2.5"},   // 2.4500000477 as a double
        {2.25f, "0.0", "2.3"},
        {0.25f, "0.0", "0.3"},
        {0.5f, "#0", "1"},
        {1.15f, "0.0", "1.2"},   // 1.1499999762 as a double, 1.150000 at 7 digits
        {-1.15f, "0.0", "-1.2"},
        {0.1f, "0.000000000", "0.100000000"},
        {123456.7f, "0.00", "123456.70"},
        {16777217.0f, "0", "16777220"},
        {-1E+38f, "0", "-100000000000000000000000000000000000000"},
        {3.14159f, "0.00000", "3.14159"},
    };
    for (const SingleCase& c : cases)
        EXPECT_EQ(vb::Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.text)
            << c.value << " with " << c.pattern;
}

TEST(VbFormat, WholeNumbers)
{
    EXPECT_EQ(vb::Format(1234567, QStringLiteral("#,##0")), QStringLiteral("1,234,567"));
    EXPECT_EQ(vb::Format(-9999999, QStringLiteral("#,##0")), QStringLiteral("-9,999,999"));
    EXPECT_EQ(vb::Format(int64_t{9223372036854775807}, QStringLiteral("0")),
              QStringLiteral("9223372036854775807"));
    EXPECT_EQ(vb::Format(3, QStringLiteral("00")), QStringLiteral("03"));
    EXPECT_EQ(vb::Format(0, QStringLiteral("0;-0;\"-\"")), QStringLiteral("-"));
}

TEST(VbFormat, RoundByFormatReadsThePrintedValueBack)
{
    EXPECT_FLOAT_EQ(vb::RoundByFormat(2.45f, QStringLiteral("0.0")), 2.5f);
    EXPECT_FLOAT_EQ(vb::RoundByFormat(2.25f, QStringLiteral("###0.0")), 2.3f);
    EXPECT_FLOAT_EQ(vb::RoundByFormat(0.5f, QStringLiteral("#0")), 1.0f);
    EXPECT_FLOAT_EQ(vb::RoundByFormat(1234.5678f, QStringLiteral("#,##0.00")), 1234.57f);
    EXPECT_DOUBLE_EQ(vb::RoundByFormat(2.675, QStringLiteral("0.00")), 2.68);
    EXPECT_DOUBLE_EQ(vb::RoundByFormat(0.000012345, QStringLiteral("0.00000")), 0.00001);
    // A negative value that rounds to zero reads back as a plain zero.
    const float z = vb::RoundByFormat(-0.4f, QStringLiteral("0"));
    EXPECT_EQ(z, 0.0f);
    EXPECT_FALSE(std::signbit(z));
    // "#" prints nothing for a value that rounds to zero.
    EXPECT_EQ(vb::RoundByFormat(0.4f, QStringLiteral("#")), 0.0f);
    // Literal text that makes the result unreadable is a type mismatch.
    try {
        vb::RoundByFormat(5.0f, QStringLiteral("0 kN"));
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}
