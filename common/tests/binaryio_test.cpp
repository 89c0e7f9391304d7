#include "common/io/binaryio.h"
#include "common/vb/vberror.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using vbio::BinaryReader;
using vbio::BinaryWriter;

using testsupport::errorOf;

TEST(BinaryIO, RoundTripsEveryValueFormLittleEndian)
{
    BinaryWriter w;
    w.writeInt16(-2);
    w.writeInt32(0x01020304);
    w.writeSingle(1.5f);
    w.writeDouble(-1E+308);
    w.writeCurrency(std::numeric_limits<int64_t>::min());
    w.writeBool(true);
    w.writeBool(false);
    w.writeByte(0xFE);
    w.writeStr(QStringLiteral("アンカー～－①㎡ｱﾝ"));
    w.writeStr(QString());

    const QByteArray& b = w.bytes();
    EXPECT_EQ(b.left(6), QByteArray("\xFE\xFF\x04\x03\x02\x01", 6));
    EXPECT_EQ(b.mid(6, 4), QByteArray("\x00\x00\xC0\x3F", 4)); // 1.5f
    EXPECT_EQ(b.mid(26, 4), QByteArray("\xFF\xFF\x00\x00", 4)); // True, False

    BinaryReader r(b);
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_EQ(r.readInt32(), 0x01020304);
    EXPECT_EQ(r.readSingle(), 1.5f);
    EXPECT_EQ(r.readDouble(), -1E+308);
    EXPECT_EQ(r.readCurrency(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(r.readBoolRaw(), -1);
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readByte(), 0xFE);
    EXPECT_EQ(r.readStr(), QStringLiteral("アンカー～－①㎡ｱﾝ"));
    EXPECT_EQ(r.readStr(), QString());
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryIO, TextCountIsCp932Bytes)
{
    BinaryWriter w;
    w.writeStr(QStringLiteral("㎡①"));
    EXPECT_EQ(w.bytes(), QByteArray("\x04\x00\x87\x75\x87\x40", 6));
}

TEST(BinaryIO, BooleanReadsAnyNonZeroPatternAsTrue)
{
    BinaryReader r(QByteArray("\x01\x00\x01\x00", 4));
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readBoolRaw(), 1);
}

TEST(BinaryIO, ReadsPastTheEndRaise62AndKeepThePosition)
{
    // Each case: the bytes left after a one-byte prefix, and the read.
    struct Case { const char* name; QByteArray bytes; std::function<void(BinaryReader&)> read; };
    const Case cases[] = {
        {"Int16", QByteArray("\x01", 1), [](BinaryReader& r) { r.readInt16(); }},
        {"Int32", QByteArray("\x01\x02\x03", 3), [](BinaryReader& r) { r.readInt32(); }},
        {"Single", QByteArray("\x01\x02\x03", 3), [](BinaryReader& r) { r.readSingle(); }},
        {"Double", QByteArray(7, '\x01'), [](BinaryReader& r) { r.readDouble(); }},
        {"Currency", QByteArray(7, '\x01'), [](BinaryReader& r) { r.readCurrency(); }},
        {"Bool", QByteArray("\x01", 1), [](BinaryReader& r) { r.readBool(); }},
        {"Byte", QByteArray(), [](BinaryReader& r) { r.readByte(); }},
        {"Bytes", QByteArray("ab"), [](BinaryReader& r) { r.readBytes(3); }},
        {"BytesNegative", QByteArray("ab"), [](BinaryReader& r) { r.readBytes(-1); }},
        {"StrCountTooLarge", QByteArray("\x03\x00" "ab", 4), [](BinaryReader& r) { r.readStr(); }},
        {"StrCountNegative", QByteArray("\x00\x80" "ab", 4), [](BinaryReader& r) { r.readStr(); }},
        {"StrCountTruncated", QByteArray("\x03", 1), [](BinaryReader& r) { r.readStr(); }},
        {"Seek", QByteArray("ab"), [](BinaryReader& r) { r.seek(4); }},
        {"Skip", QByteArray("ab"), [](BinaryReader& r) { r.skip(3); }},
    };
    for (const Case& c : cases) {
        BinaryReader r(QByteArray("P") + c.bytes);
        r.readByte();
        EXPECT_EQ(errorOf([&] { c.read(r); }), 62) << c.name;
        EXPECT_EQ(r.position(), 1) << c.name;
    }
}

TEST(BinaryIO, OverlongTextRaisesOverflowAndWritesNothing)
{
    BinaryWriter w;
    w.writeByte(7);
    // 16 384 full-width characters are 32 768 bytes: one too many.
    EXPECT_EQ(errorOf([&] { w.writeStr(QString(16384, QChar(0x30A2))); }), 6);
    EXPECT_EQ(w.bytes(), QByteArray("\x07", 1));
    w.writeStr(QString(32767, u'a'));
    EXPECT_EQ(w.size(), 1 + 2 + 32767);
}

TEST(BinaryIO, ArraysRoundTripAndAreCheckedWhole)
{
    std::array<std::array<float, 3>, 2> grid{{{1.f, 2.f, 3.f}, {4.f, 5.f, 6.f}}};
    std::array<QString, 2> names{QStringLiteral("①"), QStringLiteral("b")};
    BinaryWriter w;
    w.put(grid);
    w.put(names);
    w.put(int16_t(9));

    BinaryReader r(w.bytes());
    std::array<std::array<float, 3>, 2> grid2{};
    std::array<QString, 2> names2;
    int16_t tail = 0;
    r.get(grid2);
    r.get(names2);
    r.get(tail);
    EXPECT_EQ(grid2, grid);
    EXPECT_EQ(names2, names);
    EXPECT_EQ(tail, 9);

    // A truncated array of fixed-width values reads nothing at all.
    BinaryReader cut(w.bytes().left(20));
    std::array<std::array<float, 3>, 2> partial{};
    EXPECT_EQ(errorOf([&] { cut.get(partial); }), 62);
    EXPECT_EQ(cut.position(), 0);
    EXPECT_EQ(partial[0][0], 0.f);
}
