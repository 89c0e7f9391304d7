#include "common/io/seqfile.h"
#include "common/text/cp932.h"
#include "common/vb/vberror.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using vbio::SeqReader;
using vbio::SeqWriter;

TEST(SeqFile, WritesItemsTheWayWriteDoes)
{
    SeqWriter w;
    w.writeLine(QStringLiteral("DorEred PRICEINFOFILE H27_11"));
    w.writeLine(int16_t(76), int16_t(1), int16_t(24), QStringLiteral("AP-5.6-470"), QStringLiteral("AP-5.6-470"));
    w.writeLine(-9E10f, 12.5f, int32_t(-9999999), uint8_t(255));
    w.writeLine(true, false, QString());
    w.printLine(QStringLiteral("2024/05/01 反力体工から保存"));
    w.endLine();
    EXPECT_EQ(w.bytes(),
              cp932::encode(QStringLiteral("\"DorEred PRICEINFOFILE H27_11\"\r\n"
                                           "76,1,24,\"AP-5.6-470\",\"AP-5.6-470\"\r\n"
                                           "-9E+10,12.5,-9999999,255\r\n"
                                           "#TRUE#,#FALSE#,\"\"\r\n"
                                           "2024/05/01 反力体工から保存\r\n"
                                           "\r\n")));
}

TEST(SeqFile, NumbersKeepSevenOrFifteenDigits)
{
    SeqWriter w;
    w.writeLine(1.0f / 3.0f, 1.0 / 3.0, 123456789.0f, -1E+308, 1.5E-07);
    EXPECT_EQ(w.bytes(), QByteArray("0.3333333,0.333333333333333,1.234568E+08,-1E+308,1.5E-07\r\n"));
}

TEST(SeqFile, RoundTripThroughAFile)
{
    const QString texts[] = {QStringLiteral("ｱﾝｶｰ工(国土交通省)"), QStringLiteral("～－①㎡"),
                             QStringLiteral("a, b"), QString()};
    SeqWriter w;
    for (const QString& t : texts)
        w.writeLine(t);
    w.writeLine(-9E10f, 0.1f, 1.5E+20f, int16_t(-32768), int32_t(2147483647), uint8_t(0), true);

    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("Tanka.t131"));
    ASSERT_TRUE(w.save(path));

    SeqReader r;
    ASSERT_TRUE(r.open(path));
    for (const QString& t : texts)
        EXPECT_EQ(r.readText(), t);
    EXPECT_EQ(r.readSingle(), -9E10f);
    EXPECT_EQ(r.readSingle(), 0.1f);
    EXPECT_EQ(r.readSingle(), 1.5E+20f);
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readInt32(), 2147483647);
    EXPECT_EQ(r.readByte(), 0);
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.eof());
    EXPECT_THROW(r.readText(), vb::VbError);
}

TEST(SeqFile, ReadsItemsAsInputDoes)
{
    // Hand-made lines: blanks around items, numbers without a leading zero, LF
    // alone as line end, an empty line, a line without line end at the end.
    SeqReader r(cp932::encode(QStringLiteral(" \"単価, 本\" , 12 ,.5,-.25E+2\n"
                                             "\r\n"
                                             "#FALSE#,abc,\"open\r\n"
                                             "last")));
    EXPECT_EQ(r.readText(), QStringLiteral("単価, 本"));
    EXPECT_EQ(r.readInt16(), 12);
    EXPECT_EQ(r.readSingle(), 0.5f);
    EXPECT_EQ(r.readDouble(), -25.0);
    EXPECT_EQ(r.readText(), QString()); // the empty line
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readDouble(), 0.0); // not a number: 0, as Val gives
    EXPECT_EQ(r.readText(), QStringLiteral("open")); // unterminated quote ends at the line end
    EXPECT_FALSE(r.eof());
    EXPECT_EQ(r.readText(), QStringLiteral("last"));
    EXPECT_TRUE(r.eof());
}

TEST(SeqFile, LineInputAndErrors)
{
    SeqReader r(QByteArray("\"DorEred BUGAFILE H25_03\"\r\n40000,300\r\n"));
    EXPECT_EQ(r.lineInput(), QStringLiteral("\"DorEred BUGAFILE H25_03\""));
    EXPECT_EQ(testsupport::errorOf([&] { r.readInt16(); }), 6); // 40000 is no Integer
    EXPECT_EQ(testsupport::errorOf([&] { r.readByte(); }), 6);  // 300 is no Byte
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(testsupport::errorOf([&] { r.lineInput(); }), 62);
    EXPECT_EQ(testsupport::errorOf([&] { SeqReader().readText(); }), 62);
}

TEST(SeqFile, DoubleQuoteInATextCannotBreakTheLine)
{
    SeqWriter w;
    w.writeLine(QStringLiteral("12\"φ"), int16_t(3));
    SeqReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("12＂φ"));
    EXPECT_EQ(r.readInt16(), 3);
}

TEST(SeqFile, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir tmp;
    SeqWriter second;
    second.writeLine(QStringLiteral("new"));
    QString error;
    EXPECT_FALSE(second.save(tmp.filePath(QStringLiteral("missing/Bugakari.b130")), &error));
    EXPECT_FALSE(error.isEmpty());

    // A name at the file system's length limit leaves no room for the
    // temporary file beside it, whatever the user's rights: the save fails and
    // the old file stays whole.
    const QString path = tmp.filePath(QString(250, u'b') + QStringLiteral(".b130"));
    SeqWriter first;
    first.writeLine(QStringLiteral("old"));
    ASSERT_TRUE(first.save(path));
    error.clear();
    EXPECT_FALSE(second.save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"old\"\r\n"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 1);

    SeqReader r;
    QString readError;
    EXPECT_FALSE(r.open(tmp.filePath(QStringLiteral("none.b130")), &readError));
    EXPECT_FALSE(readError.isEmpty());
}
