// The product names of the price catalogue come from the saved product tables
// of the reaction-structure library: a table renamed by the user reaches the
// standards of its material at the next load of a unit-price file.

#include "cost_support.h"

#include "cost/files/pricefile.h"

#include "reaction/products/nijisheet.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

namespace qost {

using namespace qost;
using namespace qost::basF_PRICE;

namespace {

class ProductNames : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        // The delivered tendon catalogue: without it no catalogue is applied.
        QDir(basePath()).mkpath(QStringLiteral("AnchorData/AncDB01"));
        ASSERT_TRUE(QFile::copy(costtest::binDir() + QStringLiteral("/AnchorData/Default/dbTENDON.mdb"),
                                basePath() + QStringLiteral("AnchorData/AncDB01/dbTENDON.mdb")));
        state().ancDbDataPath = QStringLiteral("AnchorData\\AncDB01\\");
        QDir(basePath()).mkpath(QStringLiteral("HanData"));

        // The delivered unit prices with three standards of every product
        // material, under names the tables do not hold.
        copyDefault(QStringLiteral("Tanka.t131"));
        ASSERT_EQ(LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
        PriceInfoRecord rec = state().priceInfo;
        const std::vector<int16_t> products{58, 22, 23, 26, 57, 65, 66, 67, 68, 69, 75, 76};
        // The delivered standards of these materials give way to the three.
        std::erase_if(rec.Stdd, [&](const typPRICE_STDD& s) {
            return std::ranges::find(products, s.MtCode) != products.end();
        });
        for (int16_t mt : products) {
            for (int16_t k = 1; k <= 3; ++k) {
                const QString name = QStringLiteral("保存名%1-%2").arg(mt).arg(k);
                rec.Stdd.push_back({mt, 1, k, name, name});
            }
        }
        writeFile(QStringLiteral("Products.t131"), WritePriceBytes(QString::fromLatin1(kHeader), rec));
    }

    // A delivered product table in the fixture's HanData, with the text of
    // cell (1, 1) replaced when first is given.
    void putTable(const QString& name, const QString& first = QString())
    {
        QFile in(costtest::binDir() + QStringLiteral("/HanData/") + name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(in.readAll());
        if (!first.isEmpty()) {
            const QStringList lines = text.split(QLatin1Char('\n'));
            // The first data row follows the signature, the notes and the
            // heading rows (two in the product tables).
            int headings = 0;
            for (int i = 1; i < lines.size(); ++i) {
                if (lines[i].startsWith(QLatin1Char('#')))
                    continue;
                if (++headings == 3) {
                    const int tab = lines[i].indexOf(QLatin1Char('\t'));
                    text.replace(lines[i], first + lines[i].mid(tab));
                    break;
                }
            }
        }
        QFile out(basePath() + QStringLiteral("HanData/") + name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }

    QString stddName(int16_t mt, int16_t k) const
    {
        const int16_t r = FindStddIndex(mt, 1, k);
        return r > 0 ? state().priceInfo.Stdd[std::size_t(r)].StddPrintName : QString();
    }
};

} // namespace

TEST_F(ProductNames, ARenamedProductTableReachesTheCatalogue)
{
    putTable(QStringLiteral("NijiPC.dat"), QStringLiteral("PC-改名120"));
    putTable(QStringLiteral("NijiAPL.dat"));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Products.t131")), 0);

    EXPECT_EQ(stddName(58, 1), QStringLiteral("PC-改名120"));
    EXPECT_EQ(stddName(58, 2), QStringLiteral("PC-C120-300"));
    EXPECT_EQ(stddName(58, 3), QStringLiteral("PC-C120-450"));
    const int16_t r = FindStddIndex(58, 1, 1);
    EXPECT_EQ(state().priceInfo.Stdd[std::size_t(r)].StddName, QStringLiteral("PC-改名120"));
    // The table holds more rows than the material has standards: the walk
    // stops at the next material.
    EXPECT_EQ(stddName(22, 1), QStringLiteral("保存名22-1"));
    // A material whose table is not there keeps its stored names.
    EXPECT_EQ(stddName(23, 2), QStringLiteral("保存名23-2"));
    EXPECT_FALSE(stddName(76, 1).startsWith(QStringLiteral("保存名")));

    // Renamed again, loaded again: the new name is taken.
    putTable(QStringLiteral("NijiPC.dat"), QStringLiteral("PC-再改名"));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Products.t131")), 0);
    EXPECT_EQ(stddName(58, 1), QStringLiteral("PC-再改名"));
}

TEST_F(ProductNames, AnUnreadableTableKeepsTheStoredNames)
{
    QFile bad(basePath() + QStringLiteral("HanData/NijiPC.dat"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a table\n");
    bad.close();
    putTable(QStringLiteral("NijiPUC.dat"));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Products.t131")), 0);
    EXPECT_EQ(stddName(58, 1), QStringLiteral("保存名58-1"));
    EXPECT_FALSE(stddName(22, 1).startsWith(QStringLiteral("保存名")));
}

// The names come through the reaction-structure library's reader of its
// product tables: a table holding a value that library's cells would not
// keep (a product of area 0) gives no names, even where its names are
// fine, and without the reader handed over no table is read at all.
TEST_F(ProductNames, ATableTheReactionLibraryRefusesGivesNoNames)
{
    putTable(QStringLiteral("NijiPC.dat"), QStringLiteral("PC-改名120"));
    QFile f(basePath() + QStringLiteral("HanData/NijiPC.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QString row2 = QStringLiteral("PC-C120-300\t120\t120\t\t15\t0.605\t");
    ASSERT_TRUE(text.contains(row2));
    text.replace(row2, QStringLiteral("PC-C120-300\t120\t120\t\t15\t0\t"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    putTable(QStringLiteral("NijiAPL.dat"), QStringLiteral("AP-改名"));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Products.t131")), 0);
    EXPECT_EQ(stddName(58, 1), QStringLiteral("保存名58-1"));
    EXPECT_EQ(stddName(58, 2), QStringLiteral("保存名58-2"));
    EXPECT_EQ(stddName(76, 1), QStringLiteral("AP-改名"));

    setProductTableReader(nullptr);
    putTable(QStringLiteral("NijiFIT.dat"), QStringLiteral("FIT-改名"));
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Products.t131")), 0);
    EXPECT_EQ(stddName(23, 1), QStringLiteral("保存名23-1"));
    setProductTableReader(&kovo::ProductTableNames);
}

} // namespace qost
