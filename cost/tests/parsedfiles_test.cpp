// The cost files a load parsed are kept: an unchanged file is not read again,
// an edited one is, a file written just now is not kept,
// and a missing or damaged file still gives its error every time.

#include "cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/files/parsedfiles.h"
#include "cost/files/pricefile.h"

#include "platform/db/database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace qost {

namespace {

// Each test starts with a small price file that SetUp has just written and checks two things: what
// a load returns or leaves in state(), and how many file reads it cost. The read count shows
// whether a kept parse was used, since a right record alone could come from either path.
class ParsedCostFiles : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        prices = costtest::smallPriceRecord();
        writeFile(kPrices, priceBytes(prices));
    }

    static QByteArray priceBytes(const PriceInfoRecord& r)
    {
        return basF_PRICE::WritePriceBytes(QString::fromLatin1(basF_PRICE::kHeader), r);
    }

    // Sets the modification time back, as of a file saved a while ago.
    void age(const QString& name) const
    {
        // The file has to be open for setFileTime to work. ReadWrite leaves its content as it is,
        // where WriteOnly would empty it. A failed ASSERT here ends only this helper, not the test
        // that called it.
        QFile f(costDir() + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    // Gives the difference of a running counter, so reads made by SetUp or by earlier loads do not
    // count. An ASSERT inside the passed lambda leaves only the lambda; the count is still
    // returned.
    template <class F> uint64_t readsOf(F load) const
    {
        const uint64_t before = fileio::loaderReads();
        load();
        return fileio::loaderReads() - before;
    }

    const QString kPrices = QStringLiteral("Prices.t131");
    PriceInfoRecord prices;
};

TEST_F(ParsedCostFiles, UnchangedPriceFileIsReadOnceAndGivesTheSameRecord)
{
    // Without this the file would count as just written, its parse would not be kept, and the
    // second load below would cost 1 read instead of 0.
    age(kPrices);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 1u);
    // A copy, not a reference: the record in state() is cut down next and then filled again by the
    // second load.
    const PriceInfoRecord first = state().priceInfo;
    // A new estimator empties the record; the next load takes the kept parse.
    state().priceInfo.Mt.resize(1);
    state().priceInfo.Price.resize(1);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 0u);
    EXPECT_EQ(state().priceInfo, first);
    EXPECT_EQ(state().priceInfo.HeaderRead, QString::fromLatin1(basF_PRICE::kHeader));
}

TEST_F(ParsedCostFiles, EditedPriceFileIsReadAgain)
{
    age(kPrices);
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0);
    // The same size, another price: only the stamp tells them apart.
    PriceInfoRecord edited = prices;
    ASSERT_GT(edited.Price.size(), 1u);
    ASSERT_GE(prices.Price[1].Price[1], 0);
    // Flipping the lowest bit turns 1234 into 1235 and 1235 into 1234, never carrying into another
    // digit. Below zero this fails, as -10 would become -9 and shorten the text, hence the check
    // for a price of at least 0.
    edited.Price[1].Price[1] = prices.Price[1].Price[1] ^ 1; // the last binary digit: as many decimals
    QByteArray bytes = priceBytes(edited);
    ASSERT_EQ(bytes.size(), priceBytes(prices).size()) << "the fixture must keep the size";
    // The file is not aged again, so its modification time is now about a minute later than that
    // of the kept parse.
    writeFile(kPrices, bytes);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 1u);
    EXPECT_EQ(state().priceInfo.Price[1].Price[1], edited.Price[1].Price[1]);
}

TEST_F(ParsedCostFiles, FreshlyWrittenFileIsNotKept)
{
    // No call of age() comes first: the file from SetUp is still new, so this load succeeds but
    // leaves nothing for the next one to reuse.
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 1u);
}

TEST_F(ParsedCostFiles, DamagedAndMissingFilesGiveTheirErrorsEveryTime)
{
    const QString name = QStringLiteral("Cut.t131");
    const QByteArray good = priceBytes(prices);
    writeFile(name, good.left(good.size() * 2 / 3));
    // The cut file is made old enough to be kept. The read in both rounds therefore comes from the
    // failed parse and not from a fresh time stamp.
    age(name);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(name), -1); }), 1u) << i;
        // The two failures stay distinct: 1 for a file that is not there, -1 for one that cannot
        // be parsed.
        EXPECT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("None.t131")), 1) << i;
    }
    // A good parse kept before the file was damaged is not handed out after.
    age(kPrices);
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0);
    writeFile(kPrices, good.left(good.size() / 2));
    EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), -1);
    // A parse of this path was kept earlier, yet a load must still notice that the file itself is
    // gone.
    QFile::remove(costDir() + kPrices);
    EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 1);
}

TEST_F(ParsedCostFiles, LabourRateFileIsKeptAndReadAgainWhenEdited)
{
    const QString name = QStringLiteral("Rates.b130");
    const QString header = QString::fromLatin1(basF_BUGA::kHeader);
    typBUGA record = costtest::smallBugaRecord();
    writeFile(name, basF_BUGA::WriteBugaBytes(header, {}, record));
    age(name);
    ASSERT_EQ(basF_BUGA::LoadBugaFile(name), 0);
    const typBUGA first = state().bugaData;
    // Spoils one value in the loaded record, so that the check after the next load proves the kept
    // parse was copied back with no read.
    state().bugaData.BugaA1.usrDig.intNum = 0;
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0); }), 0u);
    EXPECT_EQ(state().bugaData.BugaA1.usrDig.intNum, first.BugaA1.usrDig.intNum);

    std::array<QString, 10> history;
    history[0] = QStringLiteral("2026/02/01 編集");
    // The rates are the same as before and only the history differs, so the new first history line
    // shows that the file was really parsed again.
    writeFile(name, basF_BUGA::WriteBugaBytes(header, history, record));
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0); }), 1u);
    EXPECT_EQ(basF_BUGA::GetLatestHistory(), history[0]);

    writeFile(name, QByteArray("damaged"));
    EXPECT_EQ(basF_BUGA::LoadBugaFile(name), -1);
}

// The catalogue names of a load: the tendon database and the product tables
// are read once while unchanged; a changed database or table is read again.
TEST_F(ParsedCostFiles, CatalogueNamesAreReadAgainOnlyWhenTheirSourcesChange)
{
    const QString dbRel = QStringLiteral("AnchorData/AncDB01/dbTENDON.mdb");
    QDir(basePath()).mkpath(QStringLiteral("AnchorData/AncDB01"));
    // The test works on a copy because it renames a tendon in the database further down.
    ASSERT_TRUE(QFile::copy(costtest::binDir() + QStringLiteral("/AnchorData/Default/dbTENDON.mdb"), basePath() + dbRel));
    state().ancDbDataPath = QStringLiteral("AnchorData\\AncDB01\\");
    QDir(basePath()).mkpath(QStringLiteral("HanData"));
    const QString table = QStringLiteral("HanData/NijiPC.dat");
    const QStringList tables = QDir(costtest::binDir() + QStringLiteral("/HanData"))
                                   .entryList({QStringLiteral("Niji*.dat")}, QDir::Files);
    ASSERT_TRUE(tables.contains(QStringLiteral("NijiPC.dat")));
    for (const QString& t : tables)
        ASSERT_TRUE(QFile::copy(costtest::binDir() + QStringLiteral("/HanData/") + t, basePath() + QStringLiteral("HanData/") + t));
    copyDefault(QStringLiteral("Tanka.t131"));
    auto ageAt = [&](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    };
    // Every source has to be aged, the database, each table and the price file. A single fresh one
    // would be read again and spoil the count of 0 below.
    ageAt(basePath() + dbRel);
    for (const QString& t : tables)
        ageAt(basePath() + QStringLiteral("HanData/") + t);
    age(QStringLiteral("Tanka.t131"));
    // Looks the name up in the record loaded last, so its result changes with each load. An index
    // of 0 means that no standard was found and gives an empty name.
    auto name = [](int16_t mt) {
        const int16_t r = basF_PRICE::FindStddIndex(mt, 1, 1);
        return r > 0 ? state().priceInfo.Stdd[std::size_t(r)].StddName : QString();
    };

    // The price file, the database and the product tables.
    EXPECT_EQ(readsOf([&] { ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0); }),
              2u + uint64_t(tables.size()));
    const PriceInfoRecord first = state().priceInfo;
    ASSERT_FALSE(name(1).isEmpty());
    // Clears the names together with the prices, so the comparison below also covers the catalogue
    // names put back without a read.
    state().priceInfo = PriceInfoRecord{};
    EXPECT_EQ(readsOf([&] { ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0); }), 0u);
    EXPECT_EQ(state().priceInfo, first);

    {
        // The inner scope ends the exclusive connection before the next load has to open the same
        // database.
        db::Database d;
        d.open(basePath() + dbRel, db::Share::Exclusive);
        d.execute(QStringLiteral("UPDATE TENDON SET TD_NAME = ? WHERE TD_NAME = ?"), {QStringLiteral("改名鋼材"), name(1)});
    }
    QFile t(basePath() + table);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    QByteArray text = t.readAll();
    t.close();
    // Taken from the record before the reload, while it still holds the old name, and as UTF-8 to
    // match the bytes of the table.
    const QByteArray oldPc = name(58).toUtf8();
    ASSERT_FALSE(oldPc.isEmpty());
    ASSERT_TRUE(text.contains(oldPc));
    text.replace(oldPc, "PC-改名");
    // Opening with WriteOnly alone empties the file first, so nothing of the old text remains
    // behind a shorter new one.
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(text);
    t.close();
    // The 2 reads are the database and NijiPC.dat. The price file and the other tables are
    // unchanged and come from what the first load kept.
    EXPECT_EQ(readsOf([&] { ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0); }), 2u);
    EXPECT_EQ(name(1), QStringLiteral("改名鋼材"));
    EXPECT_EQ(name(58), QStringLiteral("PC-改名"));
}

// Follows a store with room for two: a and b fill it, finding a makes b the oldest, and keeping c
// drops b. A changed stamp for a then finds nothing, and keeping it takes the place of the old a,
// so the size stays 2.
TEST(ParsedFilesStore, KeepsTheMostRecentlyUsedWithinItsBound)
{
    fileio::ParsedFiles<int, 2> store;
    auto stamp = [](const char* p) { return fileio::FileStamp{QString::fromLatin1(p), 1, 2, 3}; };
    store.keep(stamp("/a"), 1);
    store.keep(stamp("/b"), 2);
    ASSERT_NE(store.find(stamp("/a")), nullptr); // /a becomes the most recent
    store.keep(stamp("/c"), 3);                  // /b falls out
    EXPECT_EQ(store.find(stamp("/b")), nullptr);
    EXPECT_EQ(*store.find(stamp("/a")), 1);
    fileio::FileStamp edited = stamp("/a");
    // Only the modification time differs from the kept stamp; the path and the other values are
    // equal, and that alone must make the look-up fail.
    edited.modified = 9;
    EXPECT_EQ(store.find(edited), nullptr);
    store.keep(edited, 4); // replaces the older parse of the same path
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(*store.find(edited), 4);
}

} // namespace

} // namespace qost
