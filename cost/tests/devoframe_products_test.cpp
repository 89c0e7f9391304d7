// The precast and product families of the structure estimator on the
// delivered unit-price and labour-rate files: every kind is priced, the
// product standards follow the product tables, and a row whose variant, soil
// class or size has no rate is left undefined instead of being priced from
// another table.

#include "cost_support.h"

#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"
#include "cost/structure/devoframe.h"

#include "platform/grid/sheetmodel.h"

namespace qost {

namespace {

class ProductFamilies : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Bugakari.b130"));
        copyDefault(QStringLiteral("Tanka.t131"));
        FillDefaultCondChoice(choice_, false);
        comm_.bytBroadKind = 1;
        comm_.bytSI = 1;
        comm_.bytUnit = 0;
        comm_.intStepNumFrame = 1;
    }

    // One worked row of the product type: ten plates of the first standard.
    static typCOND_FRAME productRow(int16_t type, int16_t s1, int16_t s2)
    {
        typCOND_FRAME row;
        row.intNo = type;
        row.intStdd1 = s1;
        row.intStdd2 = s2;
        row.usrComm.bytIsWork = 1;
        row.usrComm.sglAncNum = 10.0f;
        row.usrMainSize.sglVert = 1.2f;
        row.usrMainSize.sglHorz = 1.2f;
        return row;
    }

    struct Result {
        int32_t money;
        float days;
        float plates;
    };

    Result run(const typCOND_FRAME& row, uint8_t withItem = 1)
    {
        FrameRows rows(2);
        rows[1] = row;
        clsDevoFrame est;
        est.SetCond(choice_, comm_, rows, withItem);
        est.Devo();
        return {est.TotalKingaku(), est.TotalDay(), est.sglFrameSuryo()};
    }

    typCOND_CHOICE choice_;
    typCOND_COMM comm_;
};

// A GRASP plate of 1.5 m, 0.3 m thick, on a 0.5 m bearing plate 28 mm thick.
typCOND_FRAME productGraspRow(typCOND_FRAME row)
{
    row.usrMainSize.sglVert = 1.5f;
    row.usrMainSize.sglHeight = 0.3f;
    row.usrMainSize.sglHorz = 0.5f;
    row.usrMainSize.sglBP_t = 0.028f;
    row.usrMainSize.intGRASPTekkin = 8;
    row.GRASP_c = 50;
    return row;
}

TEST_F(ProductFamilies, EveryKindGivesDefinedMoneyAndDaysOnTheDeliveredFiles)
{
    struct Case {
        int16_t type, s1, s2;
    };
    const Case cases[] = {{6, 1, 1},  {6, 9, 6},  {7, 1, 1},  {7, 9, 5},  {8, 1, 1},  {8, 4, 5},  {11, 1, 5},
                          {11, 2, 3}, {12, 1, 0}, {12, 2, 0}, {13, 1, 1}, {13, 3, 15}, {13, 4, 2}, {15, 1, 13},
                          {15, 2, 13}, {16, 1, 4}, {17, 1, 1}, {17, 2, 1}, {17, 3, 6}, {18, 1, 1}, {18, 2, 12},
                          {19, 1, 1}, {19, 2, 36}, {20, 1, 1}, {20, 2, 11}, {21, 1, 1}, {21, 1, 27}};
    for (const Case& c : cases) {
        typCOND_FRAME row = productRow(c.type, c.s1, c.s2);
        if (c.type == 12)
            row = productGraspRow(row);
        row.sngKoalaUnpan = 1.2f;
        row.sngKoalaKoubai = 1.1f;
        row.sngKoalaKimenMenseki = 25.0f;
        row.sngPlateW = 0.4f;
        if (c.type == 20)
            row.usrMainSize.sglHorz = 1.75f;
        row.IsAPLSheetDevo = true;
        row.sngSheetMenseki = 2.0f;
        for (uint8_t withItem : {1, 0}) {
            const Result r = run(row, withItem);
            EXPECT_GT(r.money, 0) << "type " << c.type << " " << c.s1 << "-" << c.s2 << " lines " << int(withItem);
            EXPECT_GT(r.days, 0.0f) << "type " << c.type << " " << c.s1 << "-" << c.s2;
            EXPECT_EQ(r.plates, 10.0f) << "type " << c.type;
        }
    }
}

// The catalogue rename walks the standards of a product from its first one in
// the order of the product table: the delivered file holds one standard per
// table row, in that order, under the same name.
TEST_F(ProductFamilies, StandardsFollowTheProductTables)
{
    ASSERT_EQ(basF_PRICE::LoadPriceFile(QStringLiteral("Tanka.t131")), 0);
    const PriceInfoRecord& rec = state().priceInfo;
    const std::pair<const char*, int16_t> tables[] = {
        {"NijiPC.dat", 58},  {"NijiPUC.dat", 22}, {"NijiFIT.dat", 23}, {"NijiFFU.dat", 26},
        {"NijiKTB.dat", 57}, {"NijiACR.dat", 65}, {"NijiGET.dat", 66}, {"NijiKAL.dat", 67},
        {"NijiRCC.dat", 68}, {"NijiKIT.dat", 69}, {"NijiDSC.dat", 75}, {"NijiAPL.dat", 76},
    };
    for (const auto& [file, mt] : tables) {
        grid::SheetModel sheet;
        ASSERT_TRUE(sheet.load(costtest::binDir() + QStringLiteral("/HanData/") + QLatin1String(file))) << file;
        const int16_t first = basF_PRICE::FindStddIndex(mt, 1, 1);
        ASSERT_GT(first, 0) << file;
        int count = 0;
        for (std::size_t r = std::size_t(first); r < rec.Stdd.size() && rec.Stdd[r].MtCode == mt; ++r)
            ++count;
        ASSERT_EQ(count, sheet.rowCount()) << file;
        for (int n = 1; n <= sheet.rowCount(); ++n) {
            const std::size_t r = std::size_t(first + n - 1);
            EXPECT_EQ(rec.Stdd[r].StddName, sheet.text(1, n)) << file << " row " << n;
            EXPECT_GT(basF_PRICE::FindPriceIndex(mt, rec.Stdd[r].StddCode1, rec.Stdd[r].StddCode2), 0) << file;
        }
    }
    // GRASP: one standard per lower sheet, the first the one the table selects.
    grid::SheetModel grasp;
    ASSERT_TRUE(grasp.load(costtest::binDir() + QStringLiteral("/HanData/GRASP.dat")));
    const int16_t a = basF_PRICE::FindStddIndex(27, 1, 0);
    ASSERT_GT(a, 0);
    EXPECT_EQ(rec.Stdd[std::size_t(a)].StddName, grasp.text(7, 1));
    EXPECT_GT(basF_PRICE::FindStddIndex(27, 2, 0), 0);
}

// A Koala variant or soil class without a rate table, or a size index beyond
// an output list, leaves the row undefined instead of reading another row's
// table or past the list.
TEST_F(ProductFamilies, ARowWithoutItsRateIsUndefined)
{
    struct Case {
        const char* what;
        int16_t type, s1, s2, soil;
    };
    const Case cases[] = {
        {"Koala variant 4", 17, 4, 1, 0},
        {"Koala soil class 2", 17, 1, 1, 2},
        {"ACR size beyond the list", 15, 2, 40, 0},
        {"GET size beyond the list", 16, 1, 40, 0},
        {"PUC standard beyond the list", 7, 40, 1, 0},
    };
    for (const Case& c : cases) {
        typCOND_FRAME row = productRow(c.type, c.s1, c.s2);
        row.intKoalaDoshitu = c.soil;
        row.sngKoalaKimenMenseki = 25.0f;
        const Result r = run(row);
        EXPECT_EQ(r.money, kLngUnset) << c.what;
    }
    // The same Koala row with a table of its own is priced.
    typCOND_FRAME row = productRow(17, 1, 1);
    row.sngKoalaKimenMenseki = 25.0f;
    EXPECT_GT(run(row).money, 0);
}

} // namespace

} // namespace qost
