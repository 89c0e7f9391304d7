// The table-sheet loader and the standard tables: the delivered files, the
// end-row and mark rules, damaged files, and the product sub-type ranges.

#include "reaction/tables/baskikaku.h"
#include "platform/grid/sheetmodel.h"
#include "platform/grid/sheetvalues.h"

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

// A sheet loaded from the saved form given as bytes.
void loadSheet(grid::SheetModel& sheet, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dat"));
    writeFile(path, bytes);
    QString why;
    ASSERT_TRUE(sheet.load(path, &why)) << why.toStdString();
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
        grid::SheetModel s;
        QString why;
        ASSERT_TRUE(s.load(deliveredFolder() + u'/' + QLatin1String(c.file), &why)) << c.file << why.toStdString();
        EXPECT_EQ(s.rowCount(), c.rows) << c.file;
        EXPECT_EQ(s.columnCount(), c.columns) << c.file;
    }
    grid::SheetModel jiban;
    ASSERT_TRUE(jiban.load(deliveredFolder() + QStringLiteral("/Jiban.dat")));
    EXPECT_EQ(jiban.text(1, grid::SheetModel::HeadingRow), QStringLiteral("常時\n(kN/m2)"));
    EXPECT_EQ(grid::numberValue(jiban, 2, 11), 1500);
    EXPECT_EQ(jiban.text(3, 20), QStringLiteral("4～8"));

    for (const QString& name : {QStringLiteral("NijiPC.dat"), QStringLiteral("NijiAPL.dat"), QStringLiteral("GRASP.dat")}) {
        QFile a(deliveredFolder() + u'/' + name);
        QFile b(deliveredFolder() + QStringLiteral("/Default/") + name);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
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
    // The refusal names file, table, row and column (by its number: the
    // file has no headings).
    EXPECT_EQ(problems[0], QStringLiteral("KoIkei.dat を読み込めませんでした。\r表「異形鉄筋」の1行 4列目に「abc」は入力できません。\r数値を入力してください。"));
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
    grid::SheetModel first;
    loadSheet(first, sheetBytes(1, {QStringLiteral("h"), QStringLiteral("1\t0\t0\t9"),
                                    QStringLiteral("1\t100\t100\t100")}));
    basKikaku::ReadKoH(first, t);
    EXPECT_EQ(t.KoHCount, 0);

    // An end row in the middle ends the table; the rows after it keep their values.
    t.KoMizoTable[3].Value[4] = 77;
    grid::SheetModel middle;
    loadSheet(middle, sheetBytes(1, {QStringLiteral("h"), QStringLiteral("1\t75\t40\t5"),
                                     QStringLiteral("\t100\t50\t5"), QStringLiteral("0\t\t\t"),
                                     QStringLiteral("1\t150\t75\t6.5")}));
    basKikaku::ReadKoMizo(middle, t);
    EXPECT_EQ(t.KoMizoCount, 2);
    EXPECT_FALSE(t.KoMizoTable[2].IsUse);
    EXPECT_EQ(t.KoMizoTable[3].Value[4], 77);

    // 99 rows without an end row: 99; a 100th row is not read.
    QStringList rows = {QStringLiteral("h")};
    for (int r = 1; r <= 100; ++r)
        rows << QStringLiteral("1\t%1\t%1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11").arg(r);
    grid::SheetModel full;
    loadSheet(full, sheetBytes(1, rows));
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
