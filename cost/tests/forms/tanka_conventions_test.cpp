// The delivered unit-price file against the row conventions the unit-price
// editor relies on, and the editor's look-up of a material's rows on tables
// that break them.

#include "cost/files/pricefile.h"
#include "cost/forms/tankakinds.h"
#include "cost/tests/cost_support.h"

#include <set>

namespace qost {
namespace {

class DeliveredPriceFile : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Tanka.t131"));
        ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
    }
};

// Each table in ascending material code, each material's rows together.
template <class Row>
void expectGroupedAscending(const std::vector<Row>& table, const char* name)
{
    for (std::size_t r = 2; r < table.size(); ++r)
        EXPECT_LE(table[r - 1].MtCode, table[r].MtCode) << name << " row " << r;
}

TEST_F(DeliveredPriceFile, TablesAreInMaterialOrder)
{
    const PriceInfoRecord& p = state().priceInfo;
    expectGroupedAscending(p.Mt, "Mt");
    expectGroupedAscending(p.Stdd, "Stdd");
    expectGroupedAscending(p.Parts, "Parts");
    expectGroupedAscending(p.Price, "Price");
    expectGroupedAscending(p.ZaiInfo, "ZaiInfo");
}

TEST_F(DeliveredPriceFile, EveryCategoryHasItsRowsAndItsStandardsDescribeItsPrices)
{
    const PriceInfoRecord& p = state().priceInfo;
    for (const tanka::Kind& k : tanka::kinds()) {
        SCOPED_TRACE(k.mtCode);
        EXPECT_GT(basF_PRICE::FindMtIndex(p, k.mtCode), 0);
        const tanka::MaterialRows r = tanka::materialRows(p, k.mtCode);
        if (k.mtCode == 31)
            continue; // the machine page has rows of its own
        EXPECT_GT(r.firstPrice, 0);
        EXPECT_GT(r.partsCount, 0);
        // The i-th standard names the i-th price row: same key, one each.
        if (r.stddCount > 0) {
            EXPECT_EQ(r.stddCount, r.priceCount);
            for (int i = 0; i < std::min(r.stddCount, r.priceCount); ++i) {
                const typPRICE_STDD& s = p.Stdd[std::size_t(r.firstStdd + i)];
                const typPRICE_UNIT& u = p.Price[std::size_t(r.firstPrice + i)];
                EXPECT_EQ(s.StddCode1, u.StddCode1) << i;
                EXPECT_EQ(s.StddCode2, u.StddCode2) << i;
            }
        } else {
            EXPECT_EQ(r.priceCount, 1) << "a material without standards edits one price row";
        }
        // Parts run 1..n.
        for (int k2 = 0; k2 < r.partsCount; ++k2)
            EXPECT_EQ(p.Parts[std::size_t(r.firstParts + k2)].PartsNo, k2 + 1);
    }
    // Every drilling-diameter class of the drilling tools can be edited.
    const tanka::MaterialRows drill = tanka::materialRows(p, 29);
    EXPECT_EQ(drill.stddCount, 6);
    EXPECT_EQ(p.Stdd[std::size_t(drill.firstStdd)].StddName, QStringLiteral("φ90"));
    EXPECT_EQ(p.Stdd[std::size_t(drill.firstStdd + 5)].StddName, QStringLiteral("φ999"));
    // GRASP keeps at least one grid row beside its five base plates.
    EXPECT_GE(tanka::materialRows(p, 27).partsCount, 6);
}

TEST_F(DeliveredPriceFile, MachineAndBackFillRowsExist)
{
    const PriceInfoRecord& p = state().priceInfo;
    for (const tanka::MachineRow& m : tanka::machineRows()) {
        SCOPED_TRACE(testing::Message() << m.mtCode << "/" << m.offset);
        const int16_t pr = tanka::machinePriceRow(p, m);
        const int16_t sd = tanka::machineStddRow(p, m);
        ASSERT_GT(pr, 0);
        ASSERT_GT(sd, 0);
        EXPECT_NE(p.Price[std::size_t(pr)].Price[std::size_t(m.priceNo)], kLngUnset);
    }
    const tanka::MaterialRows z = tanka::materialRows(p, 87);
    EXPECT_LE(z.partsCount, 8);
    for (int f = 0; f < 3; ++f) {
        const std::vector<int16_t> sizes = tanka::zabutonOffsets(p, f);
        EXPECT_GE(sizes.size(), 1u) << f;
        EXPECT_LE(sizes.size(), 5u) << f;
    }
}

// A material's rows are counted while they keep its code: a material that
// lacks rows shows what it has, never the next material's.
TEST(TankaMaterialRows, CountsOnlyTheMaterialsOwnRows)
{
    PriceTables t;
    auto stdd = [&](int16_t mt, int16_t a, int16_t b) { t.Stdd.push_back({mt, a, b, QStringLiteral("s"), {}}); };
    auto price = [&](int16_t mt, int16_t a, int16_t b) {
        typPRICE_UNIT u;
        u.MtCode = mt;
        u.StddCode1 = a;
        u.StddCode2 = b;
        t.Price.push_back(u);
    };
    auto part = [&](int16_t mt, int16_t no) { t.Parts.push_back({mt, no, {}, {}, {}}); };
    // 17: two standards; 19 (first standard looked up as (0, 0)) has a
    // standard (1, 0) that no look-up finds; 20: one standard but no price
    // row for it; 29: price rows without standards.
    stdd(17, 1, 1);
    stdd(17, 1, 2);
    stdd(19, 1, 0);
    stdd(20, 1, 0);
    price(17, 1, 1);
    price(17, 1, 2);
    price(19, 1, 0);
    price(29, 1, 0);
    price(29, 2, 0);
    part(17, 1);
    part(17, 2);
    part(19, 1);
    part(29, 1);

    struct Case {
        int16_t mt;
        int16_t stdd, price, parts, columns;
    };
    for (const Case& c : {Case{17, 2, 2, 2, 2}, Case{19, 0, 1, 1, 1}, Case{20, 1, 0, 0, 0}, Case{29, 0, 2, 1, 1},
                          Case{64, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.mt);
        const tanka::MaterialRows r = tanka::materialRows(t, c.mt);
        EXPECT_EQ(r.stddCount, c.stdd);
        EXPECT_EQ(r.priceCount, c.price);
        EXPECT_EQ(r.partsCount, c.parts);
        EXPECT_EQ(tanka::priceColumns(r), c.columns);
    }
}

} // namespace
} // namespace qost
