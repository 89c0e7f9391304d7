// Pricing of the result rows: the rules of the amounts and days by error
// code, and a small store of three rows priced through the glue and the
// estimate driver, with the run without rows and an estimate that fails.

#include "main/autodesign/patternpricing.h"
#include "main/tests/gluefixtures.h"

#include "testsupport/vberrorof.h"

#include "common/vb/vberror.h"
#include "cost/records/costmarkers.h"

#include <gtest/gtest.h>

namespace tervan::autodesign {

using gluetest::GlueReset;
using gluetest::RecordingCostHost;
using gluetest::TestGaisanHost;

namespace {

constexpr float kUnset = qost::kSglUnset;

qost::typDEVO_RESULT anchorResult(int32_t yen, float days)
{
    qost::typDEVO_RESULT r;
    r.lngSumAnc = yen;
    r.sglSumAncDay = days;
    return r;
}

qost::typDEVO_RESULT frameResult(int32_t yen, float days, float quantity = 0)
{
    qost::typDEVO_RESULT r;
    r.lngSumFrame = yen;
    r.sglSumFrameDay = days;
    r.sglSuryoFrame = quantity;
    return r;
}

qost::typDEVO_RESULT ijiResult(int32_t yen)
{
    qost::typDEVO_RESULT r;
    r.lngSumIjikanri = yen;
    return r;
}

} // namespace

TEST(PatternPricing, AmountsAndDaysByErrorCode)
{
    struct Case {
        const char* what;
        int16_t errNo;
        int32_t ancYen;
        float ancDays;
        int32_t hanYen;
        float hanDays;
        int32_t ijiYen;
        bool ijikanri;
        int32_t ancK, hanK, ijiK;
        float ancN, hanN, sumN;
    };
    const Case cases[] = {
        {"no error: thousands rounded down", 0, 123999, 2.5f, 45678, 4.0f, 0, false, 123, 45, -1, 2.5f, 4.0f, 6.5f},
        {"maintenance 2500 yen: halves to even", 0, 1000, 1, 1000, 1, 2500, true, 1, 1, 2, 1, 1, 2},
        {"maintenance 3500 yen", 0, 1000, 1, 1000, 1, 3500, true, 1, 1, 4, 1, 1, 2},
        {"maintenance 3499 yen", 0, 1000, 1, 1000, 1, 3499, true, 1, 1, 3, 1, 1, 2},
        {"maintenance not computed", 0, 1000, 1, 1000, 1, qost::kLngUnset, true, 1, 1, -1, 1, 1, 2},
        {"maintenance off", 0, 1000, 1, 1000, 1, 9000, false, 1, 1, -1, 1, 1, 2},
        {"reaction error keeps the anchor cost", 8, 5000, 2.5f, 7000, 3, 0, false, 5, -1, -1, 2.5f, -1, 5.5f},
        {"code 7 also", 7, 5000, 2.5f, 7000, 3, 0, false, 5, -1, -1, 2.5f, -1, 5.5f},
        {"anchor error prices nothing", 3, 5000, 2.5f, 7000, 3, 0, false, -1, -1, -1, -1, -1, kUnset},
        {"anchor not computed", 0, qost::kLngUnset, kUnset, 7000, 3, 0, false, -1, 7, -1, kUnset, 3, kUnset},
        {"anchor days not given", 0, 5000, -1, 7000, 3, 0, false, 5, 7, -1, -1, 3, kUnset},
        {"anchor error, days undefined", 1, 5000, kUnset, 7000, 3, 0, false, -1, -1, -1, kUnset, -1, kUnset},
        {"structure days not given", 0, 5000, 2, 7000, -1, 0, false, 5, 7, -1, 2, -1, kUnset},
        {"structure not computed", 0, 5000, 2, qost::kLngUnset, 0, 0, false, 5, -1, -1, 2, 0, 2},
    };
    typPatternSum lengths;
    lengths.SumJiyuutyou = 30;
    lengths.SumZentyou = 45;
    for (const Case& c : cases) {
        const typPatternSum s = pricedRow(lengths, c.errNo, anchorResult(c.ancYen, c.ancDays),
                                          frameResult(c.hanYen, c.hanDays, 12.5f), ijiResult(c.ijiYen), c.ijikanri);
        EXPECT_EQ(s.AncKingaku, c.ancK) << c.what;
        EXPECT_EQ(s.HanKingaku, c.hanK) << c.what;
        EXPECT_EQ(s.IjiKingaku, c.ijiK) << c.what;
        EXPECT_FLOAT_EQ(s.AncNissu, c.ancN) << c.what;
        EXPECT_FLOAT_EQ(s.HanNissu, c.hanN) << c.what;
        EXPECT_FLOAT_EQ(s.SumNissu, c.sumN) << c.what;
        EXPECT_FLOAT_EQ(s.HanSuuryou, 12.5f) << c.what;
        EXPECT_EQ(s.SumJiyuutyou, 30) << c.what << ": the run's lengths stay";
        EXPECT_EQ(s.SumZentyou, 45) << c.what;
    }
}

namespace {

// Three result rows of one-tendon patterns with the codes given: five stages
// at 2.5 m, two ranges in use with range 1 left out between them.
void storeRows(const std::vector<int16_t>& codes)
{
    auto& s = prj::project().AutoResults;
    const auto rows = codes.size();
    s.AutoKekka.assign(rows + 1, {});
    s.AutoKekkaCopy.assign(rows + 1, {});
    s.AutoPatternSum.assign(rows + 1, {});
    s.AutoPatternSumCopy.assign(rows + 1, {});
    s.AutoJiyuutyou.assign(rows + 1, {});
    s.AutoSakukou.assign(rows + 1, {});
    s.AutoHanniKekka.assign(rows + 1, {});
    for (size_t k = 0; k < rows; ++k) {
        glue::state().DorEred.DorEredList[k] = gluetest::designRecord(5, 2.5f);
        s.AutoKekka[k].ErrNo = codes[k];
        s.AutoKekka[k].Kankaku = 2.5f;
        s.AutoKekkaCopy[k] = s.AutoKekka[k];
        s.AutoPatternSum[k].SumJiyuutyou = 20 + double(k);
        s.AutoHanniAncCount[k] = {3, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1};
        for (size_t st = 0; st < 5; ++st)
            s.AutoJiyuutyou[k][st] = 4 + double(k) + double(st) / 10;
    }
    s.AutoKekkaNum = int16_t(rows);
    s.AutoKekkaSaveNum = int16_t(rows);
    s.KekkaPriceFlag = 1;
}

} // namespace

TEST(PatternPricing, EveryRowIsPricedThroughTheGlueAndKeptInTheCopy)
{
    GlueReset reset;
    TestGaisanHost host;
    host.hanType = 1;
    RecordingCostHost costs;
    storeRows({0, 8, 3});
    auto& g = glue::state().Gaisan;
    g.gDevoResultIji.lngSumIjikanri = 4321; // left from an earlier estimate

    PriceResultRows();

    // Two estimates a row, each over the five stages and the two ranges in use.
    ASSERT_EQ(costs.calls.size(), 6u);
    for (const gluetest::EstimateCall& c : costs.calls) {
        EXPECT_EQ(c.ancRows, 5);
        EXPECT_EQ(c.frameRows, 2);
    }
    // The free lengths of the last row reached the conditions.
    EXPECT_FLOAT_EQ(g.gCondAnc[5].sglFreeL, 6.4f);

    // The test estimators: anchor work 1000 yen and 0.5 days a stage, the
    // structure 500 yen and 1 day a frame step, quantity 2.5.
    const auto& s = prj::project().AutoResults;
    struct Expect {
        int32_t ancK, hanK;
        float ancN, hanN, sumN;
    };
    const Expect expected[] = {
        {5, 1, 2.5f, 2.0f, 4.5f},     // code 0
        {5, -1, 2.5f, -1.0f, 4.5f},   // code 8: anchor cost only
        {-1, -1, -1.0f, -1.0f, kUnset}, // code 3: nothing
    };
    for (size_t k = 0; k < 3; ++k) {
        const typPatternSum& p = s.AutoPatternSum[k];
        EXPECT_EQ(p.AncKingaku, expected[k].ancK) << "row " << k;
        EXPECT_EQ(p.HanKingaku, expected[k].hanK) << "row " << k;
        EXPECT_EQ(p.IjiKingaku, -1) << "row " << k << ": maintenance off";
        EXPECT_FLOAT_EQ(p.AncNissu, expected[k].ancN) << "row " << k;
        EXPECT_FLOAT_EQ(p.HanNissu, expected[k].hanN) << "row " << k;
        EXPECT_FLOAT_EQ(p.SumNissu, expected[k].sumN) << "row " << k;
        EXPECT_FLOAT_EQ(p.HanSuuryou, 2.5f) << "row " << k;
        EXPECT_EQ(p.SumJiyuutyou, 20 + double(k)) << "row " << k;
        EXPECT_EQ(s.AutoPatternSumCopy[k], p) << "row " << k;
    }
    EXPECT_EQ(s.AutoPatternSum[3], typPatternSum{}) << "the spare slot";
    EXPECT_EQ(s.KekkaPriceFlag, 0);
    EXPECT_FALSE(g.gDevoCalc) << "released";
}

TEST(PatternPricing, ARunWithoutRowsPricesNothingAndAFailedEstimateReleasesTheObject)
{
    GlueReset reset;
    TestGaisanHost host;
    RecordingCostHost costs;

    auto& s = prj::project().AutoResults;
    s.KekkaPriceFlag = 1;
    PriceResultRows();
    EXPECT_TRUE(costs.calls.empty());
    EXPECT_EQ(s.KekkaPriceFlag, 0);
    EXPECT_FALSE(glue::state().Gaisan.gDevoCalc);

    // More rows counted than stored (two rows and the spare slot): the fourth
    // is refused after the others were priced; the object is released and
    // the rows wait for pricing.
    storeRows({0, 0});
    s.AutoKekkaNum = 4;
    const int err = testsupport::errorOf([] { PriceResultRows(); });
    EXPECT_EQ(err, int(vb::ErrNo::SubscriptOutOfRange));
    EXPECT_EQ(s.AutoPatternSumCopy[1].AncKingaku, 5);
    EXPECT_EQ(s.KekkaPriceFlag, 1);
    EXPECT_FALSE(glue::state().Gaisan.gDevoCalc);
}

} // namespace tervan::autodesign
