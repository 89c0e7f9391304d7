/*
 * Puts the global library state into a known condition around each test and builds the small price
 * and labour-rate records the tests calculate with. SetUp makes the temporary folder the main
 * path, and writeFile, readFile and copyDefault then work in one data folder below it.
 * useSmallFiles passes the two records through the library's own writers into that folder and
 * names the files in the choice. The state is global, so it is reset on both sides of a test.
 */
#include "cost_support.h"

#include "cost/engine/costhost.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"

#include "reaction/products/nijisheet.h"

#include <QDir>
#include <QFile>

namespace qost {

namespace costtest {

void CostFixture::SetUp()
{
    // A failed assertion here leaves SetUp at once; the test body is then skipped, but TearDown
    // still runs.
    ASSERT_TRUE(tree_.ok());
    // QFile does not create missing folders, so without this writeFile could not open anything.
    QDir(tree_.root()).mkpath(QStringLiteral("DorEred"));
    // The reset has to come before the path and the pinned date, because both are written into the
    // state it resets.
    qost::resetState();
    qost::state().mainExePath = tree_.root();
    // As the program does: product names through the reaction-structure
    // library's reader of its product tables.
    qost::basF_PRICE::setProductTableReader(&kovo::ProductTableNames);
    pinDate(2026, 3, 1);
    msgs_ = std::make_unique<msg::ScriptedResponder>();
}

void CostFixture::TearDown()
{
    msgs_.reset();
    qost::resetState();
    // The host is held by plain pointer, so one owned by a test would dangle after that test.
    qost::setCostHost(nullptr);
}

QString CostFixture::basePath() const
{
    return tree_.root();
}

QString CostFixture::costDir() const
{
    return tree_.path(QStringLiteral("DorEred/"));
}

void CostFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    // An existing file is truncated. The file closes when f leaves scope, so the bytes are on disk
    // before a caller reads them back. A failed open ends only this helper, not the calling test.
    QFile f(costDir() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void CostFixture::useSmallFiles(typCOND_CHOICE& choice) const
{
    writeFile(QStringLiteral("Small.t131"),
              basF_PRICE::WritePriceBytes(QString::fromLatin1(basF_PRICE::kHeader), smallPriceRecord()));
    writeFile(QStringLiteral("Small.b130"),
              basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, smallBugaRecord()));
    // The defaults go in first so that they cannot replace the two file names set below.
    FillDefaultCondChoice(choice, false);
    choice.strFileNameT = QStringLiteral("Small.t131");
    choice.strFileNameB = QStringLiteral("Small.b130");
}

QByteArray CostFixture::readFile(const QString& name) const
{
    QFile f(costDir() + name);
    // A file that cannot be opened and an empty file both give an empty array; a test that must
    // tell them apart has to check existence itself.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void CostFixture::copyDefault(const QString& name) const
{
    const QString src = binDir() + QStringLiteral("/DorEred/Default/") + name;
    ASSERT_TRUE(QFile::exists(src)) << src.toStdString();
    // QFile::copy refuses to overwrite, so an earlier copy of the same name is removed first.
    QFile::remove(costDir() + name);
    ASSERT_TRUE(QFile::copy(src, costDir() + name));
}

void CostFixture::pinDate(int y, int m, int d)
{
    const QDate date(y, m, d);
    // The lambda holds the date by value, so it stays valid after this function returns. A later
    // call replaces the pinned date.
    qost::state().today = [date] { return date; };
}

typBUGA_ROW makeRow(int n, std::initializer_list<std::pair<int, float>> values)
{
    typBUGA_ROW r;
    r.intNum = static_cast<int16_t>(n);
    // Indexes run from 0 to n, hence n + 1 elements: makeRow(14, ...) has 15, and the pair {2, 2}
    // puts 2 at index 2. The given indexes must lie within 0 .. n.
    r.sglVal.redim({static_cast<std::size_t>(n) + 1});
    for (const auto& [i, v] : values)
        r.sglVal(i) = v;
    return r;
}

PriceInfoRecord smallPriceRecord()
{
    PriceInfoRecord rec;
    rec.PriceHistory[0] = QStringLiteral("2026/01/05 試験用");
    // Paired with the wages below by position: entry k becomes part k + 1. For k = 2 that is part
    // 3 with a price of 25000. Adding or moving a trade means changing both arrays and the loop
    // bounds together.
    const char* trades[15] = {"世話役", "特殊作業員", "普通作業員", "助手", "アンカー工(A)", "アンカー工(B)",
                              "機電工", "法面工", "とび工", "ブロック工", "特殊運転工", "一般運転工", "鉄筋工",
                              "技師B", "技術員"};
    rec.Mt.push_back({1, QStringLiteral("仮設アンカー"), QStringLiteral("仮設アンカー")});
    rec.Mt.push_back({28, QStringLiteral("労務費"), QStringLiteral("労務費")});
    rec.Mt.push_back({30, QStringLiteral("コンクリート・モルタル等"), QStringLiteral("コンクリート・モルタル等")});
    rec.Stdd.push_back({1, 1, 1, QStringLiteral("試験鋼材1"), QStringLiteral("試験鋼材1")});
    rec.Parts.push_back({1, 1, QStringLiteral("PC鋼より線※1"), QStringLiteral("PC鋼より線"), QStringLiteral("m")});
    for (int k = 0; k < 15; ++k) {
        const QString name = QString::fromUtf8(trades[k]);
        rec.Parts.push_back({28, static_cast<int16_t>(k + 1), name, name, QStringLiteral("人")});
    }
    typPRICE_UNIT labour;
    labour.MtCode = 28;
    // Every slot starts as unset so that a missing price differs from a price of 0; slot 0 alone
    // is then set to 0.
    labour.Price.fill(qost::kLngUnset);
    labour.Price[0] = 0;
    const int32_t wages[15] = {34400, 30700, 25000, 20000, 32000, 29000, 31000, 31500,
                               33100, 32400, 31100, 27000, 33800, 40000, 30000};
    for (int k = 0; k < 15; ++k)
        labour.Price[static_cast<std::size_t>(k + 1)] = wages[k];
    typPRICE_UNIT product;
    product.MtCode = 1;
    // The three codes 1, 1, 1 match the row put into Stdd, and slot 1 holds the price for part 1
    // of material 1.
    product.StddCode1 = 1;
    product.StddCode2 = 1;
    product.Price.fill(qost::kLngUnset);
    product.Price[0] = 0;
    product.Price[1] = 520;
    typPRICE_UNIT pour;
    pour.MtCode = 30;
    pour.Price.fill(qost::kLngUnset);
    pour.Price[0] = 0;
    pour.Price[5] = 18000;
    rec.Price.push_back(product);
    rec.Price.push_back(labour);
    rec.Price.push_back(pour);
    typPRICE_ZAIINFO zai;
    zai.IsComm = 1;
    zai.MtCode = 1;
    zai.Value.fill(qost::kSglUnset);
    zai.Value[0] = 0;
    zai.Value[1] = 1.0f;
    rec.ZaiInfo.push_back(zai);
    return rec;
}

typBUGA smallBugaRecord()
{
    typBUGA b;
    b.BugaA1.usrDig.intNum = 6;
    // Sized one above intNum, since the rows are indexed 0 .. 6.
    b.BugaA1.usrDig.usrRow.redim({7});
    b.BugaA1.usrDig.usrRowPair.redim({7, 2});

    // Fills one work block; both calls share it so their shapes agree. Taking days as a reference
    // to a 5 by 3 array makes the compiler reject a table of another size.
    auto work = [](typBUGA_WORK04& w, std::initializer_list<std::pair<int, float>> crew, const float (&days)[5][3],
                   uint8_t base, float rate) {
        w.intNum = 0;
        w.usrRow.redim({1});
        w.usrRow(0) = makeRow(14, crew);
        // The two numbers are the highest indexes, not counts: 4 and 2 need a table of 5 by 3, and
        // the loops below include both ends.
        w.intNum1 = 4;
        w.intNum2 = 2;
        w.sglTable.redim({5, 3});
        for (int g = 0; g <= 4; ++g)
            for (int k = 0; k <= 2; ++k)
                w.sglTable(g, k) = days[g][k];
        w.usrZappi = {base, rate};
        w.usrUnit = {1, QStringLiteral("本")};
    };
    const float liftoff[5][3] = {{0, 0.04f, 0.05f}, {0, 0.05f, 0.06f}, {0, 0.08f, 0.1f}, {0, 0.1f, 0.12f},
                                 {0, 0.12f, 0.15f}};
    const float fixing[5][3] = {{0, 0.06f, 0.08f}, {0, 0.08f, 0.1f}, {0, 0.12f, 0.15f}, {0, 0.15f, 0.18f},
                                {0, 0.18f, 0.2f}};
    // Both works use the same crew, with 1 at indexes 0, 1 and 14 and 2 at index 2; they differ
    // only in their days tables.
    work(b.BugaIji.usrLiftoff, {{0, 1}, {1, 1}, {2, 2}, {14, 1}}, liftoff, 1, 5.0f);
    work(b.BugaIji.usrFixing, {{0, 1}, {1, 1}, {2, 2}, {14, 1}}, fixing, 1, 5.0f);
    b.BugaIji.usrZappiIji = {7, 10.0f};
    return b;
}

} // namespace costtest

} // namespace qost
