// The table-sheet loader and the standard tables: the delivered files, the
// end-row and mark rules, damaged files, and the product sub-type ranges.

#include "reaction/tables/baskikaku.h"
#include "common/io/tablesheet.h"

#include "common/text/cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovo {

namespace {

QString deliveredFolder()
{
    return qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData");
}

QByteArray sheetBytes(int headings, const QStringList& rows)
{
    QString text = QStringLiteral("#TVSHEET 1 headings=%1\n# テスト用\n").arg(headings);
    for (const QString& r : rows)
        text += r + u'\n';
    return text.toUtf8();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TablesDelivered, EveryTableLoadsWithItsRows)
{
    KikakuTables t;
    const QStringList problems = basKikaku::LoadAllTables(t, deliveredFolder());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();

    // Deformed bars: row 3 is D16, the GRASP plates' bar.
    const auto& bar = t.KoIkeiTable.row(3);
    EXPECT_TRUE(bar.IsUse);
    EXPECT_EQ(bar.Name, QStringLiteral("D16"));
    EXPECT_DOUBLE_EQ(bar.Diameter, 15.9);
    EXPECT_DOUBLE_EQ(bar.UnitMass, 1.56);
    EXPECT_DOUBLE_EQ(bar.Area, 1.986);
    EXPECT_DOUBLE_EQ(bar.Perimeter, 5.0);
    EXPECT_EQ(t.KoIkeiTable.row(1).Name, QStringLiteral("D10"));
    EXPECT_EQ(t.KoIkeiTable.row(12).Name, QStringLiteral("D51"));

    // Steel sections: counts up to the end rows, a row checked against its size.
    EXPECT_EQ(t.KoHCount, 9);
    EXPECT_EQ(t.KoMizoCount, 11);
    EXPECT_DOUBLE_EQ(t.KoHTable[5].Value[4], 200);  // H-200x200
    EXPECT_NEAR(t.KoHTable[5].Value[9], 63.53, 0.01);
    EXPECT_NEAR(t.KoHTable[5].Value[13], 472, 1);
    EXPECT_NEAR(t.KoMizoTable[2].Value[12], 37.6, 0.01); // [100x50 Zx
    EXPECT_DOUBLE_EQ(t.KoTohenTable[40].Value[4], 35);   // L-250x250x35
    EXPECT_DOUBLE_EQ(t.KoHutoTable[13].Value[3], 100);   // L-150x100x15
    for (int r = 1; r <= 40; ++r)
        EXPECT_GT(t.KoTohenTable[r].Value[5], 0) << r;

    // Products: every row named; ACR's spare stays 0.
    for (int r = 1; r <= 54; ++r)
        EXPECT_FALSE(t.NijiPCTable[r].Name.isEmpty()) << r;
    for (int r = 1; r <= 72; ++r)
        EXPECT_GT(t.NijiKITTable[r].Ta, 0) << r;
    for (int r = 1; r <= 26; ++r)
        EXPECT_EQ(t.NijiACRTable[r].Spare, 0);
    EXPECT_FALSE(t.NijiAPLTable[27].Name.isEmpty());
    EXPECT_TRUE(t.NijiDCRTable[1].Name.isEmpty());

    // Steel allowable stresses in both unit systems, the gravitational pair as
    // the standard gives it.
    const auto& s1 = t.KozaiSS400Table[1];
    const auto& s2 = t.KozaiSS400Table[2];
    EXPECT_EQ(s1.SIChouki, 140);
    EXPECT_EQ(s1.SITanki, 210);
    EXPECT_EQ(s2.SIChouki, 80);
    EXPECT_EQ(s2.SITanki, 120);
    EXPECT_EQ(s1.GravChouki, 1400);
    EXPECT_EQ(s1.GravTanki, 2100);
    EXPECT_EQ(s2.GravChouki, 800);
    EXPECT_EQ(s2.GravTanki, 1200);
    EXPECT_GT(t.KozaiSS490Table[1].SIChouki, 140);
}

TEST(TablesDelivered, EditorOnlyTablesAndDefaultCopiesAreSheets)
{
    const struct {
        const char* file;
        int rows;
        int columns;
    } cases[] = {{"ConCon.dat", 90, 14}, {"Jiban.dat", 20, 4}, {"Hakonuki.dat", 23, 3}, {"GRASP.dat", 1, 9}};
    for (const auto& c : cases) {
        TableSheet s;
        QString why;
        ASSERT_TRUE(s.load(deliveredFolder() + u'/' + QLatin1String(c.file), &why)) << c.file << why.toStdString();
        EXPECT_EQ(s.rowCount(), c.rows) << c.file;
        EXPECT_EQ(s.columnCount(), c.columns) << c.file;
    }
    TableSheet jiban;
    ASSERT_TRUE(jiban.load(deliveredFolder() + QStringLiteral("/Jiban.dat")));
    EXPECT_EQ(jiban.heading(1, 1), QStringLiteral("常時\n(kN/m2)"));
    EXPECT_EQ(jiban.number(11, 2), 1500);
    EXPECT_EQ(jiban.value(20, 3), QStringLiteral("4～8"));

    for (const QString& name : {QStringLiteral("NijiPC.dat"), QStringLiteral("NijiAPL.dat"), QStringLiteral("GRASP.dat")}) {
        QFile a(deliveredFolder() + u'/' + name);
        QFile b(deliveredFolder() + QStringLiteral("/Default/") + name);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
    }
}

TEST(TableSheet, CellsHeadingsEscapesAndEncodings)
{
    TableSheet s;
    ASSERT_TRUE(s.parse(sheetBytes(2, {QStringLiteral("\t単位質量\\n(kg/m)"), QStringLiteral("\t名称"),
                                       QStringLiteral("1\tD10\t9.53"), QStringLiteral("x\ta\\tb\\\\c"),
                                       QStringLiteral(""), QStringLiteral("0\t\\#7\t-1.5E+2")})));
    EXPECT_EQ(s.headingRowCount(), 2);
    EXPECT_EQ(s.heading(1, 2), QStringLiteral("単位質量\n(kg/m)"));
    EXPECT_EQ(s.rowCount(), 4);
    EXPECT_EQ(s.value(1, 2), QStringLiteral("D10"));
    EXPECT_EQ(s.value(2, 2), QStringLiteral("a\tb\\c"));
    EXPECT_EQ(s.value(4, 2), QStringLiteral("#7"));
    EXPECT_DOUBLE_EQ(s.number(1, 3), 9.53);
    EXPECT_DOUBLE_EQ(s.number(4, 3), -150);
    EXPECT_EQ(s.number(3, 1), 0);         // an empty row
    EXPECT_EQ(s.number(99, 99), 0);       // outside the sheet
    // Mark cells: set unless "0" or empty.
    EXPECT_TRUE(s.flag(1, 1));
    EXPECT_TRUE(s.flag(2, 1));
    EXPECT_FALSE(s.flag(3, 1));
    EXPECT_FALSE(s.flag(4, 1));

    // CR LF line ends and a CP932 file read the same.
    TableSheet crlf;
    const QByteArray cp = cp932::encode(QStringLiteral("#TVSHEET 1 headings=1\r\n長期\t短期\r\n140\t210\r\n"));
    ASSERT_TRUE(crlf.parse(cp));
    EXPECT_EQ(crlf.heading(1, 2), QStringLiteral("短期"));
    EXPECT_EQ(crlf.number(1, 2), 210);
}

TEST(TableSheet, DamagedInputIsRefusedAndLeavesTheSheet)
{
    TableSheet s;
    ASSERT_TRUE(s.parse(sheetBytes(0, {QStringLiteral("1\t2")})));
    const struct {
        QByteArray bytes;
        QString why;
    } cases[] = {
        {QByteArray(), QStringLiteral("表ファイルの形式ではありません。")},
        {QByteArrayLiteral("\x00\x01\x02\xff\xfe binary"), QStringLiteral("文字コードが正しくありません。")},
        {QByteArrayLiteral("D10\t9.53\n"), QStringLiteral("表ファイルの形式ではありません。")},
        {QByteArrayLiteral("#TVSHEET 1 headings=x\n"), QStringLiteral("表ファイルの形式ではありません。")},
        {QByteArrayLiteral("#TVSHEET 1\n\x82\xa0\x82"), QStringLiteral("文字コードが正しくありません。")},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(s.parse(c.bytes, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(s.value(1, 2), QStringLiteral("2"));
    }
    TableSheet bad;
    ASSERT_TRUE(bad.parse(sheetBytes(0, {QStringLiteral("1\t12,5x")})));
    try {
        bad.number(1, 2);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.source(), QStringLiteral("1行2列"));
    }
}

TEST(TablesLoader, DamagedOrMissingFilesKeepTheirTables)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : basKikaku::TableFileNames())
        QFile::copy(deliveredFolder() + u'/' + name, dir.filePath(name));
    // A number cell that is not a number, a file that is not a sheet, a missing file.
    QFile::remove(dir.filePath(QStringLiteral("KoIkei.dat")));
    writeFile(dir.filePath(QStringLiteral("KoIkei.dat")),
              sheetBytes(2, {QString(), QString(), QStringLiteral("1\tD10\t9.53\tabc\t0.7133\t3.0")}));
    QFile::remove(dir.filePath(QStringLiteral("NijiKIT.dat")));
    writeFile(dir.filePath(QStringLiteral("NijiKIT.dat")), QByteArrayLiteral("\x1f\x8b\x08 not a sheet"));
    QFile::remove(dir.filePath(QStringLiteral("KozaiSS490.dat")));

    KikakuTables t;
    t.KoIkeiTable.row(1).Name = QStringLiteral("前の表");
    t.NijiKITTable[1].Name = QStringLiteral("前の製品");
    t.KozaiSS490Table[1].SIChouki = 999;
    const QStringList problems = basKikaku::LoadAllTables(t, dir.path() + u'/');
    ASSERT_EQ(problems.size(), 3);
    EXPECT_EQ(problems[0], QStringLiteral("KoIkei.dat を読み込めませんでした。1行4列の値が数値ではありません。"));
    EXPECT_TRUE(problems[1].startsWith(QStringLiteral("NijiKIT.dat を読み込めませんでした。")));
    EXPECT_EQ(problems[2], QStringLiteral("KozaiSS490.dat を読み込めませんでした。ファイルが見つかりません。"));
    EXPECT_EQ(t.KoIkeiTable.row(1).Name, QStringLiteral("前の表"));
    EXPECT_EQ(t.NijiKITTable[1].Name, QStringLiteral("前の製品"));
    EXPECT_EQ(t.KozaiSS490Table[1].SIChouki, 999);
    // The other tables were read.
    EXPECT_EQ(t.KoHCount, 9);
    EXPECT_EQ(t.KozaiSS400Table[1].SIChouki, 140);
}

TEST(TablesLoader, EndRowOfTheSteelSectionTables)
{
    KikakuTables t;
    // First row already the end row: count 0 though later rows hold sections.
    TableSheet first;
    ASSERT_TRUE(first.parse(sheetBytes(1, {QStringLiteral("h"), QStringLiteral("1\t0\t0\t9"),
                                           QStringLiteral("1\t100\t100\t100")})));
    basKikaku::ReadKoH(first, t);
    EXPECT_EQ(t.KoHCount, 0);

    // An end row in the middle ends the table; the rows after it keep their values.
    t.KoMizoTable[3].Value[4] = 77;
    TableSheet middle;
    ASSERT_TRUE(middle.parse(sheetBytes(1, {QStringLiteral("h"), QStringLiteral("1\t75\t40\t5"),
                                            QStringLiteral("\t100\t50\t5"), QStringLiteral("0\t\t\t"),
                                            QStringLiteral("1\t150\t75\t6.5")})));
    basKikaku::ReadKoMizo(middle, t);
    EXPECT_EQ(t.KoMizoCount, 2);
    EXPECT_FALSE(t.KoMizoTable[2].IsUse);
    EXPECT_EQ(t.KoMizoTable[3].Value[4], 77);

    // 99 rows without an end row: 99; a 100th row is not read.
    QStringList rows = {QStringLiteral("h")};
    for (int r = 1; r <= 100; ++r)
        rows << QStringLiteral("1\t%1\t%1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11").arg(r);
    TableSheet full;
    ASSERT_TRUE(full.parse(sheetBytes(1, rows)));
    basKikaku::ReadKoH(full, t);
    EXPECT_EQ(t.KoHCount, 99);
    EXPECT_EQ(t.KoHTable[99].Value[2], 99);
    EXPECT_THROW(t.KoHTable[100], vb::VbError);
}

TEST(TablesLoader, ProductSubTypeRanges)
{
    using namespace basKikaku;
    struct Case {
        int16_t (*index)(int16_t, int16_t);
        int16_t subType;
        int16_t first, last;
    };
    const Case cases[] = {
        {GetNijiPUCIndex, 0, 1, 24}, {GetNijiPUCIndex, 2, 40, 54}, {GetNijiFFUIndex, 1, 41, 46},
        {GetNijiKTBIndex, 2, 26, 57}, {GetNijiKTBIndex, 3, 58, 67}, {GetNijiDCRIndex, 3, 15, 15},
        {GetNijiACRIndex, 1, 14, 26}, {GetNijiGETIndex, 1, 5, 4},   {GetNijiKALIndex, 2, 13, 18},
        {GetNijiRCCIndex, 1, 19, 30}, {GetNijiKITIndex, 1, 37, 72}, {GetNijiDSCIndex, 1, 13, 23},
        {GetNijiKTBIndex, 4, 0, 0},   {GetNijiFFUIndex, -1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.index(0, c.subType), c.first) << c.subType;
        EXPECT_EQ(c.index(1, c.subType), c.last) << c.subType;
    }
    EXPECT_EQ(GetNijiKALIndex(2, 0), 0);
    EXPECT_EQ(GetNijiGETCount(0), 4);
    EXPECT_EQ(GetNijiGETCount(1), 0);
    EXPECT_EQ(GetNijiKTBCount(2), 32);
    EXPECT_EQ(GetNijiKTBCount(4), 0);
    EXPECT_EQ(GetNijiFFUCount(0), 40);
    EXPECT_EQ(GetNijiKITCount(1), 36);
    EXPECT_EQ(GetNijiDSCCount(1), 11);
    EXPECT_EQ(GetNijiDCRCount(2), 1);
}

} // namespace kovo
