// The delivered default cost files: they load, save byte for byte as they
// were (with the clock on the date of their newest history line), hold every
// row the estimates look up by fixed code, and agree with the delivered
// anchor catalogue: every tendon the catalogue offers has its standard, price
// and parts rows, under the catalogue's own name.

#include "cost_support.h"

#include "cost/engine/amount.h"
#include "cost/engine/devocalc.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>

#include <map>

namespace qost {

using namespace qost;

namespace {

const QString kBuga = QStringLiteral("Bugakari.b130");
const QString kTanka = QStringLiteral("Tanka.t131");

class DefaultFiles : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kBuga);
        copyDefault(kTanka);
        // The delivered catalogue as the program's catalogue folder.
        QDir(basePath()).mkpath(QStringLiteral("AnchorData/AncDB01"));
        QFile::copy(costtest::binDir() + QStringLiteral("/AnchorData/Default/dbTENDON.mdb"),
                    basePath() + QStringLiteral("AnchorData/AncDB01/dbTENDON.mdb"));
        state().ancDbDataPath = QStringLiteral("AnchorData\\AncDB01\\");
    }
};

TEST_F(DefaultFiles, LabourRateFileSavesAsItWas)
{
    const QByteArray original = readFile(kBuga);
    ASSERT_EQ(basF_BUGA::LoadBugaFile(kBuga), 0);
    EXPECT_EQ(basF_BUGA::GetLatestHistory(), QStringLiteral("2026/03/01 既定値作成から保存"));
    ASSERT_EQ(basF_BUGA::SaveBugaFile(kBuga, QStringLiteral("既定値作成")), 0);
    EXPECT_EQ(readFile(kBuga), original);
    const typBUGA first = state().bugaData;
    ASSERT_EQ(basF_BUGA::LoadBugaFile(kBuga), 0);
    EXPECT_EQ(state().bugaData, first);
}

TEST_F(DefaultFiles, UnitPriceFileSavesAsItWasAfterTheCatalogueNames)
{
    const QByteArray original = readFile(kTanka);
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kTanka), 0);
    ASSERT_EQ(basF_PRICE::SavePriceFile(kTanka, QStringLiteral("既定値作成")), 0);
    // The names the catalogue rebuild gave are those the file holds.
    EXPECT_EQ(readFile(kTanka), original);

    // A stale standard name comes back from the catalogue on the next load.
    QByteArray stale = original;
    stale.replace("\"T12.7-3\",\"T12.7-3\"", "\"old-3\",\"old-3\"");
    ASSERT_NE(stale, original);
    writeFile(kTanka, stale);
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kTanka), 0);
    EXPECT_EQ(state().priceInfo.Stdd[basF_PRICE::FindStddIndex(1, 1, 3)].StddName, QStringLiteral("T12.7-3"));
}

TEST_F(DefaultFiles, RowsLookedUpByFixedCodeExist)
{
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kTanka), 0);
    const PriceInfoRecord& p = state().priceInfo;
    const int16_t labour = basF_PRICE::FindPriceIndex(28, 0, 0);
    ASSERT_GT(labour, 0);
    const int16_t firstTrade = basF_PRICE::FindPartsIndex(28, 1);
    ASSERT_GT(firstTrade, 0);
    for (int k = 0; k < 15; ++k) {
        EXPECT_GT(p.Price[labour].Price[k + 1], 0) << "labour category " << k;
        EXPECT_EQ(p.Parts[firstTrade + k].PartsNo, k + 1); // consecutive rows by trade
        EXPECT_EQ(p.Parts[firstTrade + k].MtCode, 28);
    }
    EXPECT_EQ(p.Parts[firstTrade].PartsName, QStringLiteral("世話役"));
    EXPECT_EQ(p.Parts[firstTrade + 14].PartsName, QStringLiteral("技術員"));
    const int16_t pour = basF_PRICE::FindPriceIndex(30, 0, 0);
    ASSERT_GT(pour, 0);
    EXPECT_GT(p.Price[pour].Price[5], 0); // cement
    EXPECT_GT(p.Price[pour].Price[6], 0); // admixture
    for (int16_t fai = 1; fai <= 6; ++fai)
        EXPECT_GT(basF_PRICE::FindPriceIndex(29, fai, 0), 0) << fai;
    EXPECT_EQ(p.Price[basF_PRICE::FindPriceIndex(29, 4, 0)].Price[1], 105000);
    EXPECT_GE(basF_PRICE::GetPartsNum(29), 11);
    EXPECT_GT(basF_PRICE::FindPriceIndex(72, 1, 0), 0);
    EXPECT_GT(basF_PRICE::FindPriceIndex(79, 0, 0), 0);
    for (int16_t rank = 0; rank <= 5; ++rank)
        EXPECT_GT(basF_PRICE::FindPriceIndex(37, rank, 0), 0) << rank;
    const std::pair<int16_t, int16_t> machines[] = {{31, 1}, {45, 3}, {32, 1}, {32, 3}, {34, 1}, {35, 1}, {35, 2},
                                                   {35, 4}, {35, 5}, {36, 1}, {36, 2}, {41, 1}, {42, 1}, {44, 1},
                                                   {73, 1}, {74, 1}, {80, 1}, {81, 1}, {82, 1}, {83, 1}};
    for (const auto& [code, stdd] : machines) {
        EXPECT_GT(basF_PRICE::FindMtIndex(code), 0) << code;
        EXPECT_GT(basF_PRICE::FindStddIndex(code, stdd, 0), 0) << code;
        EXPECT_GT(basF_PRICE::FindPriceIndex(code, stdd, 0), 0) << code;
    }

    ASSERT_EQ(basF_BUGA::LoadBugaFile(kBuga), 0);
    const typBUGA& b = state().bugaData;
    EXPECT_NE(b.BugaA1.usrDig.intNum, 0); // the loaded marker
    for (const typBUGA_WORK04* w : {&b.BugaIji.usrLiftoff, &b.BugaIji.usrFixing}) {
        ASSERT_FALSE(w->usrRow.empty());
        EXPECT_EQ(w->usrRow(0).intNum, 14);
        EXPECT_GT(w->usrRow(0).sglVal(0), 0.0f);
        EXPECT_GE(w->intNum1, 4);
        EXPECT_GE(w->intNum2, 2);
        for (int g = 1; g <= 4; ++g)
            for (int k = 1; k <= 2; ++k)
                EXPECT_GT(w->sglTable(g, k), 0.0f) << g << "," << k;
        EXPECT_GT(w->usrUnit.intAtari, 0);
    }
    // The counts cover what the editors address: diameters 1..6, soils up to
    // 10, products up to 33, tools 0..11, length classes 1..4.
    EXPECT_EQ(b.BugaA1.usrDig.intNum, 6);
    EXPECT_EQ(b.BugaA1.usrDig.usrRowPair(6, 1).intNum, 10);
    EXPECT_EQ(b.BugaA1.usrDig.usrTables.usrTable(0).intNum, 11);
    EXPECT_EQ(b.BugaA1.usrProc.intNum2, 33);
    EXPECT_EQ(b.BugaA1.usrProc.sglTable(1, 30), 2.2f);
    EXPECT_EQ(b.BugaA2.usrDig.usrTables.intNum, 4);
    EXPECT_EQ(b.BugaH.usrGRASP.usrWork6.usrRow.sglVal(7), 0.0f);
}

// The product number and standard codes the cost glue of the main program
// gives a tendon of the catalogue (material, method, standard group, number).
struct CostKey {
    int16_t no, s1, s2;
};

bool costKey(int code, int method, int group, int num, CostKey& key)
{
    static const std::map<std::pair<int, int>, int16_t> material1 = {
        {{1, 1}, 1},   {{1, 2}, 2},   {{1, 6}, 4},   {{1, 7}, 5},   {{1, 5}, 7},   {{1, 8}, 55},
        {{1, 9}, 56},  {{1, 10}, 59}, {{1, 13}, 63}, {{1, 14}, 64}, {{1, 15}, 70}, {{1, 16}, 71},
        {{1, 18}, 84}, {{1, 19}, 88}, {{1, 20}, 89}, {{4, 1}, 17},
    };
    const int16_t s = static_cast<int16_t>(group + 1);
    const int16_t n = static_cast<int16_t>(num + 1);
    if (code == 1 && method == 17) {
        key = {static_cast<int16_t>(group == 0 ? 77 : 78), 1, n};
        return group <= 1;
    }
    if (code == 2 && method == 1) {
        const int16_t nos[] = {8, 9, 85, 86};
        key = {nos[group], n, static_cast<int16_t>(group >= 2 ? 1 : 0)};
        return true;
    }
    const auto it = material1.find({code, method});
    if (it == material1.end())
        return false;
    const bool numberOnly = code == 1 && (method == 4 || method == 5 || method == 10 || method == 13);
    key = numberOnly ? CostKey{it->second, n, 0} : CostKey{it->second, s, n};
    return true;
}

TEST_F(DefaultFiles, EveryOfferedTendonHasItsPriceRows)
{
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kTanka), 0);
    const PriceInfoRecord& p = state().priceInfo;
    db::Database tmst;
    tmst.open(costtest::binDir() + QStringLiteral("/AnchorData/Default/dbTMST.mdb"), db::Share::Shared);
    db::Database tendon;
    tendon.open(basePath() + QStringLiteral("AnchorData/AncDB01/dbTENDON.mdb"), db::Share::Shared);
    int offered = 0;
    for (db::Cursor m = tmst.query(QStringLiteral(
             "SELECT MT_CODE, MT_MECODE FROM TMST WHERE MT_MECODE > 0 AND MT_DLTFLG = '0' ORDER BY MT_CODE, MT_MECODE"));
         !m.eof(); m.moveNext()) {
        const int code = m.int32(QStringLiteral("MT_CODE"));
        const int method = m.int32(QStringLiteral("MT_MECODE"));
        if (code == 9)
            continue; // the users' own registrations
        db::Cursor t = tendon.query(QStringLiteral("SELECT TD_STCODE, TD_NUM, TD_NAME FROM TENDON WHERE TD_CODE = ? "
                                                   "AND TD_MECODE = ? ORDER BY TD_STCODE, TD_NUM"),
                                    {code, method});
        ASSERT_FALSE(t.eof()) << code << "-" << method;
        for (; !t.eof(); t.moveNext()) {
            CostKey k{};
            ASSERT_TRUE(costKey(code, method, t.int32(QStringLiteral("TD_STCODE")), t.int32(QStringLiteral("TD_NUM")), k))
                << code << "-" << method;
            const QString name = t.text(QStringLiteral("TD_NAME"));
            const int16_t stdd = basF_PRICE::FindStddIndex(k.no, k.s1, k.s2);
            ASSERT_GT(stdd, 0) << name.toStdString();
            EXPECT_EQ(p.Stdd[stdd].StddPrintName, name);
            const int16_t price = basF_PRICE::FindPriceIndex(k.no, k.s1, k.s2);
            ASSERT_GT(price, 0) << name.toStdString();
            const uint8_t parts = basF_PRICE::GetPartsNum(k.no);
            ASSERT_GT(parts, 0) << k.no;
            EXPECT_EQ(basF_PRICE::FindPartsIndex(k.no, parts) - basF_PRICE::FindPartsIndex(k.no, 1), parts - 1)
                << k.no; // consecutive parts rows
            EXPECT_GT(p.Price[price].Price[1], 0) << name.toStdString();
            EXPECT_GT(basF_PRICE::FindZaiInfoIndex(k.no, 0, 0, 1), 0) << k.no;
            ++offered;
        }
    }
    EXPECT_GT(offered, 150);
}

TEST_F(DefaultFiles, MaintenanceEstimateOnTheDefaultFiles)
{
    typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    choice.LiftoffCalcType = 0;
    choice.LiftoffRitu = 10;
    typCOND_COMM comm;
    comm.bytBroadKind = 2;
    comm.bytSI = 1;
    comm.bytUnit = 1;
    comm.intStepNumAnc = 1;
    comm.intStepNumFrame = 1;
    comm.Td = 600;
    AncRows anc(2);
    anc[1].intNo = 1;
    anc[1].usrComm.bytIsWork = 1;
    anc[1].usrComm.sglAncNum = 4.0f;
    anc[1].usrComm.sglHorzSpace = 2.5f;
    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan3(choice, comm, anc, 1);
    EXPECT_EQ(r.bytDevoKind, 28);
    // Load class 2 (600 kN), wedge anchorage, 4 anchors. Lift-off test, 10 %
    // of the anchors: crew 34400 + 30700 + 26500 + 32500 = 124100 a day x
    // 0.08 days = 9928, + 5 % = 10424 per anchor; 0.4 anchors give 4170.
    // Re-tensioning, every anchor: crew 34400 + 2 x 30700 + 26500 + 0.5 x
    // 43800 = 144200 a day x 0.13 days = 18746, + 5 % = 19683; 4 anchors give
    // 78732. Overall 5 % of 82902 = 4145. Total 87047.
    EXPECT_EQ(r.lngSumIjikanri, 87047);
    EXPECT_EQ(r.lngSumIjikanriStep[1], r.lngSumIjikanri);
    EXPECT_EQ(calc.GetIjikanriDevoAmtCol()->SearchItemDown(0, 4, 0, 0)->lngKingaku, r.lngSumIjikanri);
}

// Three stages of 3.33 anchors (10 m of slope at 3.0 m) give 0.333 lift-off
// tests and 3.33 re-tensionings a stage at 10,424 and 19,683 yen (load class
// 2, as above); the stages' amounts 3,471 and 65,544 add up to 10,413 and
// 196,632 (0.999 and 9.990 at those prices differ by the stages' rounding).
// The estimate's money: 3 x (3,471 + 65,544 + 5 % 3,451) = 217,398.
// Over three stages of 10/3 anchors the maintenance's all-stage lines carry
// the stages' sums, so the summary's total is the estimate's money, with the
// unit price each stage priced at.
TEST_F(DefaultFiles, MaintenanceOverStagesShowsTheStagesSums)
{
    typCOND_CHOICE choice;
    FillDefaultCondChoice(choice, false);
    choice.LiftoffCalcType = 0;
    choice.LiftoffRitu = 10;
    choice.LiftoffCount = 1;
    choice.FixCalcType = 0;
    choice.FixRitu = 100;
    choice.FixCount = 1;
    typCOND_COMM comm;
    comm.bytBroadKind = 2;
    comm.bytSI = 1;
    comm.bytUnit = 1;
    comm.intStepNumAnc = 3;
    comm.Td = 400;
    AncRows anc(4);
    for (int s = 1; s <= 3; ++s) {
        anc[size_t(s)].intNo = 1;
        anc[size_t(s)].usrComm.bytIsWork = 1;
        anc[size_t(s)].usrComm.sglAncNum = 10.0f / 3.0f;
        anc[size_t(s)].usrComm.sglHorzSpace = 3.0f;
    }
    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan3(choice, comm, anc, 1);
    EXPECT_EQ(r.lngSumIjikanri, 217398);
    const AmountColPtr lines = calc.GetIjikanriDevoAmtCol();
    const struct {
        int16_t general;
        float quantity;
        int32_t tanka;
        int32_t amount;
    } rows[] = {
        {1, 0.999f, 10424, 3 * 3471},
        {2, 9.99f, 19683, 3 * 65544},
        {3, 1.0f, kLngUnset, 3 * 3451},
        {4, kSglUnset, kLngUnset, 217398},
    };
    for (const auto& row : rows) {
        const AmountPtr a = lines->SearchItemDown(0, row.general, 0, 0);
        ASSERT_TRUE(a) << row.general;
        EXPECT_EQ(a->sglSuryo, row.quantity) << row.general;
        EXPECT_EQ(a->lngTanka, row.tanka) << row.general;
        EXPECT_EQ(a->lngKingaku, row.amount) << row.general;
    }
    EXPECT_EQ(lines->SearchItem(1, 1, 0, 0)->lngKingaku, 3471);
    EXPECT_EQ(lines->SearchItem(1, 1, 0, 0)->lngTanka, 10424);
    EXPECT_EQ(lines->SearchItem(1, 2, 0, 0)->lngKingaku, 65544);
}

} // namespace

} // namespace qost
