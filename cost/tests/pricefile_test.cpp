// The unit-price file: round trip, history, look-ups, damaged files, the
// catalogue names from the tendon database, and the conversions of older files.

#include "cost_support.h"

#include "cost/entry/clsfrmout.h"
#include "cost/files/pricefile.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>

namespace qost {

using namespace qost;
using namespace qost::basF_PRICE;

namespace {

// Header for files that LoadPriceFile must accept. The same text goes into HeaderRead of an
// expected record, because loading stores the header it found there.
const QString kCurrent = QString::fromLatin1(kHeader);

// Sets the key and price column 1 only; the other columns keep what InitPriceRow gives them. Price
// is indexed from 1, so Price[1] is the first column.
typPRICE_UNIT priceRowPricefile(int16_t mt, int16_t s1, int16_t s2, int32_t p1)
{
    typPRICE_UNIT r;
    InitPriceRow(r);
    r.MtCode = mt;
    r.StddCode1 = s1;
    r.StddCode2 = s2;
    r.Price[1] = p1;
    return r;
}

// Each test starts with Prices.t131 on disk but not yet loaded, so a test that looks at
// state().priceInfo has to call LoadPriceFile first. Changing the record member afterwards has no
// effect until the file is written again.
class PriceFile : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        record = costtest::smallPriceRecord();
        // The comma inside the name is deliberate: the file separates its fields with commas, so
        // this row comes back whole only if texts are quoted on writing and the quotes are
        // honoured on reading.
        record.Extra.push_back({1, 1, 2, QStringLiteral("注入材, 早強"), QStringLiteral("試験用")});
        typPRICE_ZAIINFO z;
        InitZaiInfoRow(z);
        z.IsComm = 1;
        z.MtCode = 63;
        z.StddCode1 = 0;
        z.StddCode2 = 0;
        // Only value 2 is set. Values 1 and 3 stay at the not-set marker, so the written row shows
        // both a real number and markers.
        z.Value[2] = 1.5f;
        record.ZaiInfo.push_back(z);
        writeFile(QStringLiteral("Prices.t131"), WritePriceBytes(kCurrent, record));
    }

    PriceInfoRecord record;
};

TEST_F(PriceFile, RoundTripAndFileForm)
{
    // The record built in memory has no header from a file, so HeaderRead is filled in before the
    // whole-record comparison. Without that the comparison would fail even on a perfect round
    // trip.
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Prices.t131")), 0);
    PriceInfoRecord expected = record;
    expected.HeaderRead = kCurrent;
    EXPECT_EQ(state().priceInfo, expected);
    EXPECT_EQ(GetLatestPriceHistory(), QStringLiteral("2026/01/05 試験用"));

    const QByteArray bytes = readFile(QStringLiteral("Prices.t131"));
    // The row from SetUp as text: material 63, common flag 1, standard codes 0 and 0, value 1 not
    // set (-9E+10), value 2 = 1.5, value 3 not set.
    EXPECT_TRUE(bytes.contains("\r\n63,1,0,0,-9E+10,1.5,-9E+10,")); // material code before the flag

    ASSERT_EQ(SavePriceFile(QStringLiteral("Copy.t131"), QStringLiteral("単価画面から保存")), 0);
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Copy.t131")), 0);
    // Saving puts a new line into the history, so the history is taken over from the loaded copy
    // and only the rest is compared here. The history lines themselves are checked one by one
    // below.
    expected.PriceHistory = state().priceInfo.PriceHistory;
    EXPECT_EQ(state().priceInfo, expected);
    EXPECT_EQ(state().priceInfo.PriceHistory[0], QStringLiteral("2026/03/01 単価画面から保存"));
    EXPECT_EQ(state().priceInfo.PriceHistory[1], QStringLiteral("2026/01/05 試験用"));
    EXPECT_EQ(state().priceInfo.Extra[1].ExtraName, QStringLiteral("注入材, 早強"));
}

// Two saves on the same day from the same source leave one line, while another source on that day
// gets its own line in front. Three saves therefore add two lines, and the loaded line of
// 2026/01/05 moves to index 2.
TEST_F(PriceFile, HistoryLinesPerDayAndSource)
{
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Prices.t131")), 0);
    SavePriceFile(QStringLiteral("Prices.t131"), QStringLiteral("単価画面から保存"));
    SavePriceFile(QStringLiteral("Prices.t131"), QStringLiteral("単価画面から保存"));
    SavePriceFile(QStringLiteral("Prices.t131"), QStringLiteral("部材情報画面から保存"));
    const auto& h = state().priceInfo.PriceHistory;
    EXPECT_EQ(h[0], QStringLiteral("2026/03/01 部材情報画面から保存"));
    EXPECT_EQ(h[1], QStringLiteral("2026/03/01 単価画面から保存"));
    EXPECT_EQ(h[2], QStringLiteral("2026/01/05 試験用"));
}

// The tables keep a spare row 0 and real rows start at 1, which is why a look-up can return 0 for
// "not found". Callers must test for 0 before they treat the result as a real row.
TEST_F(PriceFile, LookUps)
{
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Prices.t131")), 0);
    EXPECT_EQ(FindMtIndex(28), 2);
    EXPECT_EQ(FindMtIndex(99), 0);
    EXPECT_EQ(FindPriceIndex(28, 0, 0), 2);
    EXPECT_EQ(FindPartsIndex(28, 1), 2);
    EXPECT_EQ(GetPartsNum(28), 15);
    EXPECT_EQ(GetPartsNum(77), 0);
    // The last argument is the common flag and belongs to the key: material 63 with codes 0, 0 is
    // found with flag 1 but not with flag 0.
    EXPECT_EQ(FindZaiInfoIndex(63, 0, 0, 1), 2);
    EXPECT_EQ(FindZaiInfoIndex(63, 0, 0, 0), 0);
    EXPECT_EQ(FindExtraIndex(1, 1, 2), 1);

    PriceTables t;
    EXPECT_EQ(FindPriceIndex(t, 28, 0, 0), 0);
    t.Parts.push_back({5, 1, {}, {}, {}});
    t.Parts.push_back({5, 2, {}, {}, {}});
    t.Parts.push_back({5, 5, {}, {}, {}});
    t.Parts.push_back({5, 5, QStringLiteral("second"), {}, {}});
    // The table has four rows for material 5, numbered 1, 2, 5 and 5, and the answer is 5. The
    // result follows the part numbers and is not a count of rows.
    EXPECT_EQ(GetPartsNum(t, 5), 5);
    EXPECT_EQ(FindPartsIndex(t, 5, 5), 3); // the first of two equal keys
}

TEST_F(PriceFile, OtherHeadersMissingAndDamagedFilesKeepTheRecord)
{
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Prices.t131")), 0);
    const PriceInfoRecord before = state().priceInfo;
    const QByteArray good = readFile(QStringLiteral("Prices.t131"));

    QByteArray old = good;
    // QByteArray::replace changes old in place and leaves good as it was, so the damaged files
    // below are still cut from a valid one. The results differ by cause: -1 for a file that is
    // there but refused, 1 for a file that does not exist.
    writeFile(QStringLiteral("Old.t131"), old.replace("H27_11", "H25_12"));
    EXPECT_EQ(CheckPriceFileHeader(QStringLiteral("Old.t131")), -1);
    EXPECT_EQ(LoadPriceFile(QStringLiteral("Old.t131")), -1);
    EXPECT_EQ(LoadPriceFile(QStringLiteral("None.t131")), 1);
    EXPECT_EQ(CheckPriceFileHeader(QStringLiteral("None.t131")), 1);

    // Splitting at the line feed leaves the carriage return at the end of each piece. The
    // replacement lines therefore carry their own \r, and joining with \n gives back the CR LF
    // line ends.
    QList<QByteArray> lines = good.split('\n');
    // Line 11 is the count of the material table.
    QList<QByteArray> huge = lines;
    // 40000 is above 32767, the largest int16_t, so a count narrowed before it is checked would
    // turn negative. The 3000 below does fit and has to be refused for a different reason.
    huge[11] = "40000\r";
    QList<QByteArray> big = lines;
    big[11] = "3000\r";
    QList<QByteArray> bad = lines;
    bad[12] = "x1,\"a\",\"b\"\r";
    writeFile(QStringLiteral("Huge.t131"), huge.join('\n'));
    writeFile(QStringLiteral("Big.t131"), big.join('\n'));
    writeFile(QStringLiteral("Bad.t131"), bad.join('\n'));
    // Keeps the first two thirds of the bytes, so the header is valid and the data ends early. The
    // reader has to notice this before it replaces the loaded record.
    writeFile(QStringLiteral("Cut.t131"), good.left(good.size() * 2 / 3));
    for (const char* name : {"Huge.t131", "Big.t131", "Bad.t131", "Cut.t131"}) {
        EXPECT_EQ(LoadPriceFile(QString::fromLatin1(name)), -1) << name;
        PriceInfoRecord now = state().priceInfo;
        // HeaderRead is left out of the comparison, so a refused load may change that field; the
        // other fields must still equal the record loaded before.
        now.HeaderRead = before.HeaderRead;
        EXPECT_EQ(now, before) << name;
    }
    // The not-set markers survive.
    EXPECT_EQ(state().priceInfo.Price[1].Price[30], kLngUnset);
    EXPECT_EQ(state().priceInfo.ZaiInfo[2].Value[1], kSglUnset);
}

TEST_F(PriceFile, SaveIntoAMissingFolderReports)
{
    // With the folder gone the file cannot be created. The save returns 1, shows one message, and
    // leaves the history in memory without the new line.
    QDir(costDir()).removeRecursively();
    EXPECT_EQ(SavePriceFile(QStringLiteral("Prices.t131"), QStringLiteral("単価画面から保存")), 1);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(state().priceInfo.PriceHistory[0], QString());
}

TEST_F(PriceFile, StandardNamesComeFromTheTendonDatabase)
{
    // The setting uses backslashes and ends with one, while the folder is created with forward
    // slashes. The loader has to bring both to the same path to find the database.
    state().ancDbDataPath = QStringLiteral("AnchorData\\AncDB01\\");
    QDir(basePath()).mkpath(QStringLiteral("AnchorData/AncDB01"));
    {
        // The inner block ends the life of the database object before the price file is loaded. It
        // holds the file exclusively, and the loader needs to read the same file.
        db::Database d;
        d.open(basePath() + QStringLiteral("AnchorData/AncDB01/dbTENDON.mdb"), db::Share::Exclusive,
               db::Creation::CreateIfMissing);
        d.execute(QStringLiteral("CREATE TABLE TENDON (TD_CODE INTEGER, TD_MECODE INTEGER, TD_STCODE INTEGER, "
                                 "TD_NUM INTEGER, TD_NAME TEXT)"));
        // The row with TD_NUM 1 is inserted before the one with TD_NUM 0. The first standard must
        // still get 新鋼材A and the second 新鋼材B, so the names follow TD_NUM and not the order of
        // insertion.
        d.execute(QStringLiteral("INSERT INTO TENDON VALUES (1, 1, 0, 1, ?)"), {QStringLiteral("新鋼材B")});
        d.execute(QStringLiteral("INSERT INTO TENDON VALUES (1, 1, 0, 0, ?)"), {QStringLiteral("新鋼材A")});
    }
    record.Stdd.push_back({1, 1, 2, QStringLiteral("旧2"), QStringLiteral("旧2")});
    record.Stdd.push_back({28, 0, 0, QStringLiteral("労務"), QStringLiteral("労務")});
    writeFile(QStringLiteral("Prices.t131"), WritePriceBytes(kCurrent, record));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Prices.t131")), 0);
    const auto& s = state().priceInfo.Stdd;
    EXPECT_EQ(s[1].StddPrintName, QStringLiteral("新鋼材A"));
    EXPECT_EQ(s[2].StddName, QStringLiteral("新鋼材B"));
    EXPECT_EQ(s[3].StddName, QStringLiteral("労務")); // another material: the walk stops

    // Without the first key no catalogue applies.
    record.Stdd[1].StddCode2 = 9;
    writeFile(QStringLiteral("Prices.t131"), WritePriceBytes(kCurrent, record));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Prices.t131")), 0);
    EXPECT_EQ(state().priceInfo.Stdd[1].StddName, QStringLiteral("試験鋼材1"));
}

// An H25 file with what the upgrade needs: the anchor panel with 23
// standards, material 63 with 26 parts, seven prices and seven
// material-information rows, the wear row of diameter kind 4.
PriceInfoRecord h25Record()
{
    PriceInfoRecord r;
    for (int16_t code : {4, 29, 63, 70, 71, 72, 76})
        r.Mt.push_back({code, QStringLiteral("旧名"), QStringLiteral("旧名")});
    for (int16_t k = 1; k <= 23; ++k) {
        const QString n = QStringLiteral("AP-%1").arg(k);
        r.Stdd.push_back({76, 1, k, n, n});
        r.Price.push_back(priceRowPricefile(76, 1, k, 1000 * k));
    }
    // Stands right behind the 23 panel standards, at index 24. The upgrade adds four standards to
    // the panel, so the test looks for this row at index 28.
    r.Stdd.push_back({89, 9, 9, QStringLiteral("after"), QStringLiteral("after")});
    for (int16_t p = 1; p <= 26; ++p)
        r.Parts.push_back({63, p, QStringLiteral("部品"), QStringLiteral("部品"), QStringLiteral("個")});
    // Follows the 26 parts of material 63, at index 27. The upgrade leaves 18 of those parts, so
    // this row must move up to index 19.
    r.Parts.push_back({64, 1, QStringLiteral("次"), QStringLiteral("次"), QStringLiteral("m")});
    for (int16_t k = 1; k <= 7; ++k)
        r.Price.push_back(priceRowPricefile(63, k, 0, 1));
    r.Price.push_back(priceRowPricefile(29, 4, 0, 10500));
    // A price the upgrade has no rule for; the test expects 777 to come through unchanged.
    r.Price.push_back(priceRowPricefile(30, 0, 0, 777));
    r.Extra.push_back({63, 1, 1, QStringLiteral("a"), QString()});
    r.Extra.push_back({63, 1, 2, QStringLiteral("b"), QString()});
    typPRICE_ZAIINFO z;
    InitZaiInfoRow(z);
    z.IsComm = 1;
    z.MtCode = 63;
    z.StddCode1 = z.StddCode2 = 0;
    r.ZaiInfo.push_back(z);
    // Reuses z from the common row, so the flag must go back to 0 and the first code be set for
    // each row. The values stay not set, and the 0.5 the test later finds in value 3 can only come
    // from the upgrade.
    for (int16_t k = 1; k <= 7; ++k) {
        z.IsComm = 0;
        z.StddCode1 = k;
        r.ZaiInfo.push_back(z);
    }
    return r;
}

TEST_F(PriceFile, UpgradeOfH25FilesRunsOnce)
{
    writeFile(QStringLiteral("Tanka.t130"), WritePriceBytes(QString::fromLatin1(kHeaderH25_03), h25Record()));
    // The upper-case extension shows that the search ignores case, while the converted file still
    // gets the lower-case .t131.
    writeFile(QStringLiteral("Other.T130"), WritePriceBytes(QString::fromLatin1(kHeaderH25_12), h25Record()));
    writeFile(QStringLiteral("Current.t130"), WritePriceBytes(kCurrent, h25Record()));
    QDir(costDir()).mkpath(QStringLiteral("folder.t130"));

    // The folder with a matching name is listed too, so the conversion must cope with an entry
    // that is no file. It comes last because the order is case-sensitive: "f" sorts after "C", "O"
    // and "T".
    EXPECT_EQ(clsFrmOut::ListFilesByExt(costDir(), QStringLiteral(".t130")),
              (QStringList{QStringLiteral("Current.t130"), QStringLiteral("Other.T130"), QStringLiteral("Tanka.t130"),
                           QStringLiteral("folder.t130")}));
    clsFrmOut out;
    out.ConvertLoadTankaVer13();
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Current.t131")));
    ASSERT_TRUE(QFile::exists(costDir() + QStringLiteral("Other.t131")));
    ASSERT_TRUE(QFile::exists(costDir() + QStringLiteral("Tanka.t131")));

    ASSERT_EQ(LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
    const PriceInfoRecord& r = state().priceInfo;
    EXPECT_EQ(r.PriceHistory[0], QStringLiteral("2026/03/01 初期読込み時変更"));
    // This row is not in the source file, so the upgrade must have added it. If it had not, the
    // look-up would give 0 and the check would read spare row 0 instead of going out of bounds.
    EXPECT_EQ(r.Price[FindPriceIndex(89, 1, 4)].Price[1], 1268);
    EXPECT_EQ(r.Price[FindPriceIndex(29, 4, 0)].Price[1], 105000);
    EXPECT_EQ(r.Price[FindPriceIndex(30, 0, 0)].Price[1], 777);
    EXPECT_EQ(r.Price[FindPriceIndex(76, 1, 25)].Price[1], 378000);
    EXPECT_EQ(FindStddIndex(76, 1, 24), 24);
    EXPECT_EQ(r.Stdd[28].MtCode, 89); // the row behind the panel standards moved down by four
    EXPECT_EQ(GetPartsNum(63), 18);
    EXPECT_EQ(r.Parts[FindPartsIndex(63, 12)].PartsPrintName, QStringLiteral("ベルコート"));
    EXPECT_EQ(r.Parts[19].MtCode, 64);
    EXPECT_EQ(FindExtraIndex(63, 1, 2), 0);
    EXPECT_EQ(r.ZaiInfo[FindZaiInfoIndex(63, 0, 0, 1)].Value[2], 1.5f);
    EXPECT_EQ(r.ZaiInfo[FindZaiInfoIndex(63, 5, 0, 0)].Value[3], 0.5f);
    EXPECT_EQ(r.Mt[FindMtIndex(72)].MtPrintName, QStringLiteral("拡孔損耗材料(SSL永久アンカー)"));

    ASSERT_EQ(LoadPriceFile(QStringLiteral("Other.t131")), 0);
    EXPECT_EQ(state().priceInfo.Price[FindPriceIndex(29, 4, 0)].Price[1], 10500); // only H25_03 files

    // A second start-up leaves both files as they are.
    const QByteArray once = readFile(QStringLiteral("Tanka.t131"));
    // Moves the date on, so a second conversion would write a different history line and the byte
    // comparison would catch it.
    pinDate(2026, 4, 1);
    out.ConvertLoadTankaVer13();
    EXPECT_EQ(readFile(QStringLiteral("Tanka.t131")), once);
}

TEST_F(PriceFile, UpgradeStopsWithoutWritingWhenARowIsMissing)
{
    PriceInfoRecord r = h25Record();
    // The index counts the spare row 0, so it can be added to begin() directly. The upgrade needs
    // this row (29, 4, 0) and must give up as a whole, returning false and leaving the name and
    // the folder as they were.
    r.Price.erase(r.Price.begin() + FindPriceIndex(r, 29, 4, 0));
    writeFile(QStringLiteral("Short.t130"), WritePriceBytes(QString::fromLatin1(kHeaderH25_03), r));
    QString name = QStringLiteral("Short.t130");
    EXPECT_FALSE(UpgradePriceFileH25(name));
    EXPECT_EQ(name, QStringLiteral("Short.t130"));
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Short.t131")));

    // So does a price the unit-price editor could not hold (whole yen from 0).
    r = h25Record();
    r.Price[FindPriceIndex(r, 30, 0, 0)].Price[1] = -3;
    writeFile(QStringLiteral("Wide.t130"), WritePriceBytes(QString::fromLatin1(kHeaderH25_12), r));
    name = QStringLiteral("Wide.t130");
    EXPECT_FALSE(UpgradePriceFileH25(name));
    EXPECT_EQ(name, QStringLiteral("Wide.t130"));
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Wide.t131")));
}

TEST_F(PriceFile, ConversionOfH22FilesMergesTheNewRows)
{
    PriceInfoRecord old;
    for (int16_t m = 1; m <= 60; ++m)
        old.Mt.push_back({m, QStringLiteral("旧%1").arg(m), QStringLiteral("旧%1").arg(m)});
    for (int16_t k = 1; k <= 28; ++k)
        old.Price.push_back(priceRowPricefile(11, 1, k, 100 + k));
    for (int16_t k = 1; k <= 20; ++k)
        old.Price.push_back(priceRowPricefile(12, 1, k, 200 + k));
    PriceTables merge;
    // Materials 61 to 90 follow on from the 60 in the old file, which gives the 90 expected after
    // the merge.
    for (int16_t m = 61; m <= 90; ++m)
        merge.Mt.push_back({m, QStringLiteral("新"), QStringLiteral("新")});
    // The merged prices are 0 and get the old prices of another material: (11, 1, k) goes to (85,
    // 1, k) and (12, 1, k) to (86, 1, k). So (85, 1, 28) becomes 100 + 28 = 128 and (86, 1, 1)
    // becomes 200 + 1 = 201.
    for (int16_t k = 1; k <= 28; ++k)
        merge.Price.push_back(priceRowPricefile(85, 1, k, 0));
    for (int16_t k = 1; k <= 20; ++k)
        merge.Price.push_back(priceRowPricefile(86, 1, k, 0));
    writeFile(QStringLiteral("Old.t22"), WritePriceBytes(QString::fromLatin1(kHeaderH22), old));

    EXPECT_EQ(ConvertPriceFileH22(QStringLiteral("Old.t22"), QStringLiteral("New.t131")), 2); // no merge file
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("New.t131")));

    writeFile(QStringLiteral("AddTankaV1102.tnk"), WritePriceTablesBytes(merge));
    ASSERT_EQ(ConvertPriceFileH22(QStringLiteral("Old.t22"), QStringLiteral("New.t131")), 0);
    ASSERT_EQ(LoadPriceFile(QStringLiteral("New.t131")), 0);
    const PriceInfoRecord& r = state().priceInfo;
    EXPECT_EQ(r.MtCount(), 90);
    EXPECT_EQ(r.Mt[29].MtName, QStringLiteral("削孔損耗材料"));
    EXPECT_EQ(r.Mt[79].MtPrintName, QStringLiteral("繰り返し注入損耗材料(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ)"));
    EXPECT_EQ(r.Price[FindPriceIndex(85, 1, 28)].Price[1], 128);
    EXPECT_EQ(r.Price[FindPriceIndex(86, 1, 1)].Price[1], 201);
    EXPECT_EQ(r.PriceHistory[0], QStringLiteral("2026/03/01 データ変換による変更"));

    // New.t131 already has the current header, and this conversion takes only H22 files, so it
    // returns -1. A source that does not exist returns 1.
    EXPECT_EQ(ConvertPriceFileH22(QStringLiteral("New.t131"), QStringLiteral("X.t131")), -1);
    EXPECT_EQ(ConvertPriceFileH22(QStringLiteral("None.t22"), QStringLiteral("X.t131")), 1);

    // A converted price the unit-price editor could not hold writes nothing
    // and leaves the record in memory as it was.
    const PriceInfoRecord before = state().priceInfo;
    old.Price[3].Price[2] = -5; // (11, 1, 3)
    writeFile(QStringLiteral("Bad.t22"), WritePriceBytes(QString::fromLatin1(kHeaderH22), old));
    QString error;
    EXPECT_EQ(ConvertPriceFileH22(QStringLiteral("Bad.t22"), QStringLiteral("Bad.t131"), &error), -1);
    EXPECT_TRUE(error.startsWith(QStringLiteral("単価ファイル「Bad.t22」：「単価設定」の「旧11」")) && error.contains(QStringLiteral("「-5」")))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(costDir() + QStringLiteral("Bad.t131")));
    PriceInfoRecord now = state().priceInfo;
    now.HeaderRead = before.HeaderRead;
    EXPECT_EQ(now, before);
}

} // namespace

} // namespace qost
