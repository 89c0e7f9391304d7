#include "common/text/basunicode.h"
#include "common/text/cp932.h"
#include "common/vb/vberror.h"

#include <gtest/gtest.h>

using namespace basUnicode;

TEST(BasUnicode, ByteLengthCountsFullWidthAsTwo)
{
    struct Case { const char* text; int bytes; };
    const Case cases[] = {
        {"アンカー1", 9},
        {"～－①㎡", 8},
        {"ｱﾝｶｰ", 4}, // half-width kana are single-byte
        {"A-1", 3},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnsiLenB(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

TEST(BasUnicode, CutsCountBytes)
{
    const QString t = QStringLiteral("ｱﾝ①㎡12");
    EXPECT_EQ(AnsiLeftB(t, 4), QStringLiteral("ｱﾝ①"));
    EXPECT_EQ(AnsiRightB(t, 4), QStringLiteral("㎡12"));
    EXPECT_EQ(AnsiMidB(t, 3, 4), QStringLiteral("①㎡"));
    EXPECT_EQ(AnsiMidB(t, 7, 100), QStringLiteral("12"));
    EXPECT_EQ(AnsiMidB(t, 9, 1), QString());
    EXPECT_EQ(AnsiLeftB(t, 0), QString());
    EXPECT_EQ(AnsiLeftB(t, 100), t);
    EXPECT_EQ(AnsiRightB(t, 100), t);
}

TEST(BasUnicode, CutThroughDoubleByteCharacterLeavesWhatTheConversionGives)
{
    const QString left = AnsiLeftB(QStringLiteral("アンカー"), 3);
    EXPECT_EQ(left, QStringLiteral("ア") + cp932::decode(QByteArray("\x83")));
    EXPECT_TRUE(left.startsWith(QStringLiteral("ア")));
    EXPECT_EQ(left.size(), 2);
}

TEST(BasUnicode, InStrCountsBytesFromOne)
{
    EXPECT_EQ(AnsiInStrB(QStringLiteral("xab"), QStringLiteral("ab")), 2);
    EXPECT_EQ(AnsiInStrB(QStringLiteral("xab"), QStringLiteral("c")), 0);
    EXPECT_EQ(AnsiInStrB(QStringLiteral("アンカー工"), QStringLiteral("工")), 9);
    EXPECT_EQ(AnsiInStrB(QStringLiteral("～①x"), QStringLiteral("x")), 5);
    EXPECT_EQ(AnsiInStrB(QStringLiteral("abc"), QString()), 1);
    EXPECT_EQ(AnsiInStrB(QString(), QStringLiteral("a")), 0);
}

TEST(BasUnicode, NegativeCountsAreInvalidCalls)
{
    const auto number = [](auto call) {
        try {
            call();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([] { AnsiLeftB(QStringLiteral("a"), -1); }), 5);
    EXPECT_EQ(number([] { AnsiRightB(QStringLiteral("a"), -1); }), 5);
    EXPECT_EQ(number([] { AnsiMidB(QStringLiteral("a"), 0, 1); }), 5);
    EXPECT_EQ(number([] { AnsiMidB(QStringLiteral("a"), 1, -1); }), 5);
}
