// The delivered merge file of the older unit-price conversion: an H22_03 file
// (materials 1 to 76 in code order, the older SEEE products 11 and 12 among
// them) converts into a current file that holds the merged materials, takes
// the renames of its categories and passes the older products' prices on.

#include "cost_support.h"

#include "cost/files/pricefile.h"

#include <QFile>

namespace qost {

using namespace qost;
using namespace qost::basF_PRICE;

namespace {

class DeliveredMerge : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        const QString merge = costtest::binDir() + QStringLiteral("/DorEred/AddTankaV1102.tnk");
        ASSERT_TRUE(QFile::exists(merge));
        ASSERT_TRUE(QFile::copy(merge, costDir() + QStringLiteral("AddTankaV1102.tnk")));
    }
};

typPRICE_UNIT priceRow(int16_t mt, int16_t s1, int32_t p1, int32_t p2)
{
    typPRICE_UNIT r;
    InitPriceRow(r);
    r.MtCode = mt;
    r.StddCode1 = s1;
    r.StddCode2 = 1;
    r.Price[1] = p1;
    r.Price[2] = p2;
    return r;
}

// An older file: one material row per code 1 to 76, the standards of the
// older SEEE products 11 (28) and 12 (20) with their prices, the labour row.
PriceInfoRecord olderFile()
{
    PriceInfoRecord r;
    for (int16_t m = 1; m <= 76; ++m)
        r.Mt.push_back({m, QStringLiteral("旧材料%1").arg(m), QStringLiteral("旧材料%1").arg(m)});
    for (int16_t k = 1; k <= 28; ++k)
        r.Price.push_back(priceRow(11, k, 1000 + k, 50 + k));
    for (int16_t k = 1; k <= 20; ++k)
        r.Price.push_back(priceRow(12, k, 2000 + k, 70 + k));
    typPRICE_UNIT labour;
    InitPriceRow(labour);
    labour.MtCode = 28;
    labour.StddCode1 = 0;
    labour.StddCode2 = 0;
    labour.Price[2] = 25000;
    r.Price.push_back(labour);
    r.PriceHistory[0] = QStringLiteral("2010/04/01 単価画面から保存");
    return r;
}

} // namespace

TEST_F(DeliveredMerge, AnOlderFileConvertsIntoACurrentOne)
{
    writeFile(QStringLiteral("Old.t22"), WritePriceBytes(QString::fromLatin1(kHeaderH22), olderFile()));
    ASSERT_EQ(ConvertPriceFileH22(QStringLiteral("Old.t22"), QStringLiteral("Old.t131")), 0);
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Old.t131")), 0);
    const PriceInfoRecord& r = state().priceInfo;

    // The merged materials follow the older ones, row = code.
    ASSERT_EQ(r.MtCount(), 86);
    for (int16_t m = 1; m <= 86; ++m)
        EXPECT_EQ(r.Mt[std::size_t(m)].MtCode, m);
    // Renames by row.
    EXPECT_EQ(r.Mt[29].MtName, QStringLiteral("削孔損耗材料"));
    EXPECT_EQ(r.Mt[72].MtName, QStringLiteral("削孔損耗材料(SSL永久アンカー)"));
    EXPECT_EQ(r.Mt[79].MtPrintName, QStringLiteral("繰り返し注入損耗材料(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ)"));
    EXPECT_EQ(r.Mt[18].MtName, QStringLiteral("アラミドFRPグラウンドアンカー"));
    EXPECT_EQ(r.Mt[85].MtName, QStringLiteral("SEEEグラウンドアンカー F-TA型"));

    // Every standard of the new SEEE products takes the prices of the older
    // product it replaces, and nothing behind them is touched.
    for (int16_t k = 1; k <= 28; ++k) {
        const auto& p = r.Price[std::size_t(FindPriceIndex(85, k, 1))];
        EXPECT_EQ(p.Price[1], 1000 + k) << k;
        EXPECT_EQ(p.Price[2], 50 + k) << k;
    }
    for (int16_t k = 1; k <= 20; ++k)
        EXPECT_EQ(r.Price[std::size_t(FindPriceIndex(86, k, 1))].Price[1], 2000 + k) << k;
    EXPECT_EQ(r.Price[std::size_t(FindPriceIndex(28, 0, 0))].Price[2], 25000);
    // The merged rows of the other materials keep their delivered prices.
    EXPECT_EQ(r.Price[std::size_t(FindPriceIndex(84, 1, 1))].Price[1], 430);
    EXPECT_EQ(r.Price[std::size_t(FindPriceIndex(80, 1, 0))].Price[1], 5890);
    // Parts and material information of the merged products.
    EXPECT_EQ(GetPartsNum(85), 14);
    EXPECT_EQ(GetPartsNum(77), 16);
    EXPECT_NE(FindZaiInfoIndex(85, 0, 0, 1), 0);
    EXPECT_NE(FindZaiInfoIndex(86, 20, 1, 0), 0);
    EXPECT_EQ(r.PriceHistory[0], QStringLiteral("2026/03/01 データ変換による変更"));
    EXPECT_EQ(r.PriceHistory[1], QStringLiteral("2010/04/01 単価画面から保存"));
}

TEST_F(DeliveredMerge, HoldsTheSixTablesOnly)
{
    PriceTables t;
    ASSERT_EQ(ReadPriceTablesBytes(readFile(QStringLiteral("AddTankaV1102.tnk")), t), 0);
    EXPECT_EQ(t.MtCount(), 10);
    EXPECT_EQ(t.ExtraCount(), 0);
    // Standards of one material lie together in code order, as the price
    // look-ups and the catalogue names walk them.
    for (int16_t mt : {85, 86}) {
        const int16_t first = FindStddIndex(t, mt, 1, 1);
        ASSERT_NE(first, 0);
        const int n = mt == 85 ? 28 : 20;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(t.Stdd[std::size_t(first + k)].StddCode1, k + 1) << mt;
    }
}

} // namespace qost
