// The calculation driver over in-memory catalogue tables: records per
// inclination and tendon, no-standard records, the Td limit of the automatic
// design, the row walk across standards, sort keys and the step to larger
// tendons.

#include "anchor/calc/resultsession.h"
#include "anchor/calc/tendonwalk.h"
#include "anchor/entry/anchorstate.h"
#include "calc_support.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::calctest;

namespace {

// Tus `tus` t; Tys generous. The fixture's factors allow 0.65 Tus.
typTENDON common(int16_t st, int16_t num, int32_t tus, const char* flg = "1")
{
    typTENDON t = tendonRow(1, 1, st, num, 100, tus, tus * 10, tus, tus * 10);
    t.TD_FLG = QString::fromLatin1(flg);
    return t;
}

struct DriverTest : ::testing::Test {
    Fixture f;
    ResultSession session{f.tendons, f.tmst};
    int fills = 0;

    void SetUp() override
    {
        resetState();
        state().pintUnit = 0;
        f.tmst.rows = {tmstRow(1, 0), tmstRow(1, 1, 2, "0", "0")};
        // Td 12.19 t at 30 degrees: 15 t fails (9.75 t allowed), 30 t passes.
        f.tendons.rows = {common(0, 0, 15000), common(0, 1, 30000, "0"), common(0, 2, 30000),
                          common(0, 3, 40000), common(1, 0, 50000)};
        ResultSession::Hooks hooks;
        hooks.fillResultTable = [this] { ++fills; };
        session.setHooks(hooks);
    }

    int16_t run()
    {
        state().criteria = f.criteria;
        return session.subCalc(f.anc);
    }

    const typCALINF& record(int i) const { return state().calc.usrCalInf[static_cast<size_t>(i)]; }
};

} // namespace

TEST_F(DriverTest, RecordsInInclinationMajorOrderAndSkippedInclinations)
{
    addTendon(f.anc, 1, 1, 0);
    addTendon(f.anc, 1, 1, 1);
    f.anc.sngGIncLow = 20;
    f.anc.sngGIncUpp = 40;
    f.anc.sngGIncInt = 10;
    ASSERT_EQ(run(), 6);
    EXPECT_EQ(fills, 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(record(i).intIncNo, i / 2);
        EXPECT_EQ(record(i).usrTendon.intStaNo, i % 2);
        EXPECT_EQ(record(i).intStdFlag, 0);
    }
    // The weak row fails, the row with TD_FLG 0 is never tried.
    EXPECT_EQ(record(0).intTdNum, 2);
    EXPECT_EQ(record(1).intTdNum, 0);

    // Earth-retaining anchors at 70, 80 and 90 degrees: the last is unusable.
    resetState();
    f.anc.bytExtType = 1;
    f.anc.sngIncLow = 70;
    f.anc.sngIncUpp = 90;
    f.anc.sngIncInt = 10;
    f.anc.usrHor[0] = {1, 3.0f};
    ASSERT_EQ(run(), 4);
    EXPECT_EQ(record(3).intIncNo, 1);
}

TEST_F(DriverTest, NoStandardRecordAndItsSortKey)
{
    addTendon(f.anc, 1, 1, 0);
    f.tendons.rows = {common(0, 0, 15000)}; // nothing carries the force
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(record(0).intStdFlag, -1);
    EXPECT_EQ(record(0).usrLa.intErr, 1);
    EXPECT_EQ(record(0).usrLa.sngLaFin, 0.0f);
    ASSERT_EQ(state().calc.lstSort.size(), 1u);
    EXPECT_EQ(state().calc.lstSort[0], QStringLiteral("00100100") + QStringLiteral("9999:0000"));

    // A standard without any row gives the same verdict without a walk.
    resetState();
    f.anc.usrTENDON[0].intStaNo = 5;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(record(0).intStdFlag, -1);
}

TEST_F(DriverTest, WalkIntoTheNextStandardOnlyWhenTheMethodAllowsIt)
{
    addTendon(f.anc, 1, 1, 0);
    f.tendons.rows = {common(0, 0, 15000), common(1, 0, 50000)};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(record(0).intStdFlag, -1);

    resetState();
    f.tmst.rows[1] = tmstRow(1, 1, 2, "0", "1");
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(record(0).intStdFlag, 0);
    EXPECT_EQ(record(0).usrTendon.intStaNo, 1);
    EXPECT_EQ(record(0).intTdNum, 0);
}

TEST_F(DriverTest, TdLimitStopsTheAutomaticDesignAfterItsInclination)
{
    addTendon(f.anc, 1, 1, 0);
    f.anc.sngGIncLow = 10;
    f.anc.sngGIncUpp = 50;
    f.anc.sngGIncInt = 10;
    f.anc.IsTdLimit = true;
    // Td grows with the inclination: 11.01 t at 10 degrees, 11.39 t at 20.
    f.anc.sngTdLimit = 11.2f;
    state().calc.intAutoCalc = 1;
    ASSERT_EQ(run(), 2);
    EXPECT_EQ(state().calc.intResErrorNumber, 1);
    EXPECT_EQ(record(1).intIncNo, 1);
}

TEST_F(DriverTest, ThirtyThreeTendonsGrowTheRecordArray)
{
    for (int i = 0; i < 33; ++i)
        addTendon(f.anc, 1, 1, 0);
    ASSERT_EQ(run(), 33);
    EXPECT_EQ(state().calc.usrCalInf.size(), 81u);
    EXPECT_EQ(state().calc.lstSort.size(), 33u);
}

TEST_F(DriverTest, SortKeysGiveTheAnchorKindOrder)
{
    addTendon(f.anc, 1, 1, 1);
    addTendon(f.anc, 1, 1, 0);
    f.anc.sngGIncLow = 20;
    f.anc.sngGIncUpp = 30;
    f.anc.sngGIncInt = 10;
    ASSERT_EQ(run(), 4);
    const auto& keys = state().calc.lstSort;
    ASSERT_EQ(keys.size(), 4u);
    // material "001", method "001", standard "00", TD_NUM "0000", ":", record "0000"
    EXPECT_EQ(keys[0], QStringLiteral("001001000002:0001"));
    EXPECT_EQ(keys[1], QStringLiteral("001001000002:0003"));
    EXPECT_EQ(keys[2], QStringLiteral("001001010000:0000"));
    EXPECT_EQ(keys[3], QStringLiteral("001001010000:0002"));
    EXPECT_EQ(basCal::GetResultIndex(0, 3), 2);
    EXPECT_EQ(basCal::GetResultIndex(1, 1), 1);
    EXPECT_EQ(basCal::GetResultIndex(1, 2), 3);
    EXPECT_EQ(basCal::GetResultIndex(1, 3), 0);
    EXPECT_EQ(basCal::GetResultIndex(1, 4), 2);
    EXPECT_EQ(basCal::GetResultIndex(5, 4), 0);
}

TEST_F(DriverTest, FailuresEndTheCalculation)
{
    addTendon(f.anc, 1, 1, 0);
    f.tendons.openResult = false;
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(session.Tag, QStringLiteral("END"));

    f.tendons.openResult = true;
    f.tmst.rows.pop_back(); // the method row is missing
    ResultSession other{f.tendons, f.tmst};
    state().criteria = f.criteria;
    EXPECT_EQ(other.subCalc(f.anc), -1);

    // An empty inclination range.
    ResultSession third{f.tendons, f.tmst};
    f.anc.sngGIncLow = 40;
    f.anc.sngGIncUpp = 30;
    EXPECT_EQ(third.subCalc(f.anc), -1);
    EXPECT_EQ(fills, 0);
}

TEST_F(DriverTest, NoTendonsGiveNoRecords)
{
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(session.Tag, QStringLiteral("END"));
    EXPECT_EQ(fills, 0);
}

TEST_F(DriverTest, StepToTheNextLargerTendon)
{
    addTendon(f.anc, 1, 1, 0);
    addTendon(f.anc, 1, 1, 5); // no rows: no standard
    ASSERT_EQ(run(), 2);
    ASSERT_EQ(record(0).intTdNum, 2);

    ASSERT_EQ(session.StepTendons(f.anc, 0), 0);
    EXPECT_EQ(record(0).intTdNum, 3);
    EXPECT_EQ(record(0).intChgCnt, 1);
    EXPECT_EQ(record(0).intStdFlag, 0);
    EXPECT_EQ(record(1).intStdFlag, -1);
    EXPECT_EQ(state().calc.lstSort.size(), 2u);

    // The last tendon of the last standard the method may use: it stays and
    // is marked as the largest.
    ASSERT_EQ(session.StepTendons(f.anc, 0), 0);
    EXPECT_EQ(record(0).intTdNum, 3);
    EXPECT_EQ(record(0).intStdFlag, 1);
    EXPECT_EQ(record(0).intChgCnt, 1);
    EXPECT_EQ(fills, 3);

    f.tendons.openResult = false;
    EXPECT_EQ(session.StepTendons(f.anc, 0), 1);
}

TEST_F(DriverTest, StepTwiceAcrossStandards)
{
    f.tmst.rows[1] = tmstRow(1, 1, 2, "0", "1");
    addTendon(f.anc, 1, 1, 0);
    ASSERT_EQ(run(), 1);
    ASSERT_EQ(session.StepTendons(f.anc, 0), 0);
    ASSERT_EQ(session.StepTendons(f.anc, 0), 0);
    EXPECT_EQ(record(0).usrTendon.intStaNo, 1);
    EXPECT_EQ(record(0).intTdNum, 0);
    EXPECT_EQ(record(0).intChgCnt, 2);
}

TEST_F(DriverTest, ReportTwinKeepsNoStandardRecordsAsTheyAre)
{
    addTendon(f.anc, 1, 1, 5);
    f.anc.IsFixTd = true;
    f.anc.sngFixTd = 12.0f;
    f.anc.sngGIncLow = 20;
    f.anc.sngGIncUpp = 30;
    f.anc.sngGIncInt = 10;
    state().calc.intResErrorNumber = 7;
    state().criteria = f.criteria;
    ASSERT_EQ(session.subCalcSTB3D(f.anc), 2); // the fixed force does not narrow the range
    EXPECT_EQ(record(0).intStdFlag, 0);
    EXPECT_EQ(state().calc.lstSort.size(), 0u);
    EXPECT_EQ(state().calc.intResErrorNumber, 7);
}

TEST_F(DriverTest, NoStandardRecordNeverPointsBeforeTheFirstCachedRow)
{
    // Standard 0 has no rows; the first row read belongs to standard 1, which
    // the method may not enter. The record keeps a row it can be shown with.
    addTendon(f.anc, 1, 1, 0);
    f.tendons.rows = {common(1, 0, 50000)};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(record(0).intStdFlag, -1);
    EXPECT_EQ(record(0).intTenRow, 0);
    EXPECT_EQ(state().calc.intTendonCacheCount, 1);
}
