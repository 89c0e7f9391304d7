// The cost files a load parsed are kept: an unchanged file is not read again,
// an edited one is, a fresh file is not kept until its times have settled,
// and a missing or damaged file still gives its error every time.

#include "cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/files/parsedfiles.h"
#include "cost/files/pricefile.h"

#include <QDateTime>
#include <QFile>

namespace qost {

namespace {

class ParsedCostFiles : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        state().parsedSettleMs = 0;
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
        QFile f(costDir() + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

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
    age(kPrices);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 1u);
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
    edited.Price[1].Price[1] = prices.Price[1].Price[1] ^ 1; // the last binary digit: as many decimals
    QByteArray bytes = priceBytes(edited);
    ASSERT_EQ(bytes.size(), priceBytes(prices).size()) << "the fixture must keep the size";
    writeFile(kPrices, bytes);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 1u);
    EXPECT_EQ(state().priceInfo.Price[1].Price[1], edited.Price[1].Price[1]);
}

TEST_F(ParsedCostFiles, FreshFileIsNotKeptUntilItsTimesSettle)
{
    state().parsedSettleMs = 60 * 60 * 1000;
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0);
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0); }), 1u);
}

TEST_F(ParsedCostFiles, DamagedAndMissingFilesGiveTheirErrorsEveryTime)
{
    const QString name = QStringLiteral("Cut.t131");
    const QByteArray good = priceBytes(prices);
    writeFile(name, good.left(good.size() * 2 / 3));
    age(name);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_PRICE::LoadPriceFile(name), -1); }), 1u) << i;
        EXPECT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("None.t131")), 1) << i;
    }
    // A good parse kept before the file was damaged is not handed out after.
    age(kPrices);
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kPrices), 0);
    writeFile(kPrices, good.left(good.size() / 2));
    EXPECT_EQ(basF_PRICE::LoadPriceFile(kPrices), -1);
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
    state().bugaData.BugaA1.usrDig.intNum = 0;
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0); }), 0u);
    EXPECT_EQ(state().bugaData.BugaA1.usrDig.intNum, first.BugaA1.usrDig.intNum);

    std::array<QString, 10> history;
    history[0] = QStringLiteral("2026/02/01 編集");
    writeFile(name, basF_BUGA::WriteBugaBytes(header, history, record));
    EXPECT_EQ(readsOf([&] { EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0); }), 1u);
    EXPECT_EQ(basF_BUGA::GetLatestHistory(), history[0]);

    writeFile(name, QByteArray("damaged"));
    EXPECT_EQ(basF_BUGA::LoadBugaFile(name), -1);
}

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
    edited.modified = 9;
    EXPECT_EQ(store.find(edited), nullptr);
    store.keep(edited, 4); // replaces the older parse of the same path
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(*store.find(edited), 4);
}

} // namespace

} // namespace qost
