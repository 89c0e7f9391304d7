#include "common/text/cp932.h"

#include <gtest/gtest.h>

TEST(Cp932, RoundTripsTheTextsTheSystemUses)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QStringLiteral("～"), QByteArray("\x81\x60")},
        {QStringLiteral("－"), QByteArray("\x81\x7c")},
        {QStringLiteral("①"), QByteArray("\x87\x40")},
        {QStringLiteral("㎡"), QByteArray("\x87\x75")},
        {QStringLiteral("ｱﾝｶｰ"), QByteArray("\xb1\xdd\xb6\xb0")},
        {QStringLiteral("アンカー工 A-1"), QByteArray("\x83\x41\x83\x93\x83\x4a\x81\x5b\x8d\x48\x20\x41\x2d\x31")},
        {QString(), QByteArray()},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(cp932::encode(c.text, &ok), c.bytes) << c.text.toStdString();
        EXPECT_TRUE(ok);
        EXPECT_EQ(cp932::decode(c.bytes), c.text);
        EXPECT_EQ(cp932::byteLength(c.text), c.bytes.size());
    }
}

TEST(Cp932, UnmappableAndInvalidInput)
{
    bool ok = true;
    EXPECT_EQ(cp932::encode(QStringLiteral("a😀b"), &ok), QByteArray("a?b"));
    EXPECT_FALSE(ok);
    // A lead byte with nothing after it decodes to one replacement character.
    EXPECT_EQ(cp932::decode(QByteArray("a\x83")), QStringLiteral("a\uFFFD"));
}
