// A structure handed over by the reaction-structure library through
// "~HanRes.tmp" and priced by the library's own structure estimator on the
// delivered default cost files, as the main program wires them: defined
// money and days, and a summary that ends in a defined total.

#include "cost_support.h"

#include "cost/engine/costhost.h"
#include "cost/entry/clsfrmout.h"

#include "reaction/entry/clshanryoku.h"
#include "reaction/handover/hanresfile.h"
#include "reaction/state/modulestate.h"

#include <memory>
#include <vector>

namespace qost {

namespace {

// The headless host with its own structure estimator; only the summary window
// is replaced by a recorder.
class FrameHandoverHost : public HeadlessCostHost {
public:
    std::vector<SoukatuInputs> summaries;
    void ShowSoukatu(const SoukatuInputs& in) override { summaries.push_back(in); }
};

class FrameHandover : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(QStringLiteral("Bugakari.b130"));
        copyDefault(QStringLiteral("Tanka.t131"));
        tree_.copyDelivered(QStringLiteral("HanData"));
        kovo::mSubHanryoku::resetState();
        out = std::make_shared<clsFrmOut>();
        out->setMainEXEPath(basePath());
        han.clsGaisan = out;
        han.setMainEXEPath(basePath());
        han.setDataPath(basePath() + QStringLiteral("HanData/"));
        kovo::typHanInf rec;
        kovo::typHan2Inf rec2;
        han.DataInit(rec, rec2);
        msgs_->clear();

        typCOND_CHOICE choice;
        choice.strFileNameT = QStringLiteral("Tanka.t131");
        choice.strFileNameB = QStringLiteral("Bugakari.b130");
        choice.CalendarDay = 30;
        choice.WorkDay = 22; // 1.364 calendar days a working day
        out->SetChoice(choice);
        setCostHost(&host);
    }
    void TearDown() override
    {
        kovo::mSubHanryoku::resetState();
        CostFixture::TearDown();
    }

    kovo::clsHanryoku han;
    std::shared_ptr<clsFrmOut> out;
    FrameHandoverHost host;
};

// A cast-in-place slope frame (SI) of one grid cell: spans 2.5 m and 2.25 m,
// members 0.40 m wide and 0.45 m high, no small beams.
kovo::typGaisanCond frameHandoverSlopeFrame()
{
    kovo::typGaisanCond c;
    c.bytSI = 1;
    c.intNo = 1;
    c.intStdd1 = 1;
    c.sglColNum = 4;
    c.intSpanNum = 3;
    c.sglSpanL1 = 2.5f;
    c.sglSpanL2 = 2.25f;
    c.sglTopHari1 = 0.5f;
    c.sglTopHari2 = 0.75f;
    c.sglBtmHari1 = 0.625f;
    c.sglBtmHari2 = 0.375f;
    c.sglWidth = 0.4f;
    c.sglHeight = 0.45f;
    c.sglAncNum = 1;
    c.sglTd = 312.5f;
    return c;
}

// A sprayed frame 0.25 m x 0.25 m of a 2 m x 2 m cell; the hand-over reader
// gives it the section class 3 (up to 300 x 300).
kovo::typGaisanCond frameHandoverSprayedFrame()
{
    kovo::typGaisanCond c;
    c.bytSI = 0;
    c.intNo = 2;
    c.intStdd1 = 2;
    c.sglColNum = 3;
    c.intSpanNum = 2;
    c.sglSpanL1 = 2;
    c.sglSpanL2 = 2;
    c.sglWidth = 0.25f;
    c.sglHeight = 0.25f;
    c.sglAncNum = 1;
    c.sglTd = 31.8f;
    return c;
}

// Priced by hand from the delivered files, one cell (unit 0):
//  slope frame: frame 2.5 + (2.25 - 0.4) = 4.35 m; formwork
//   (4.35 - 0.4) x 2 x 0.45 + 4.35 x 0.4 = 5.295 m2, 1.217 m2 a metre;
//   a metre: concrete 0.18 m3 x 32000 = 5760, formwork 1.217 x 9800 = 11927,
//   rebar 0.014 t x 168000 = 2352: 20039 yen; days 0.015 + 0.040 + 0.012 =
//   0.067. 4.35 m: 87170 yen; 0.29 days to 0.3, x 1.364 = 0.4 calendar days.
//   Misc expense 5 % of 87170 = 4358.5, to the even 4358. Total 91528.
//  sprayed frame: 2 + (2 - 0.25) = 3.75 m at 16200 yen (class 300 x 300):
//   60750 yen; 3 % misc 1822.5 to 1822; total 62572. A section of 250 mm has
//   no daily output of its own: no days.
TEST_F(FrameHandover, AHandedOverFrameIsPriced)
{
    struct Case {
        const char* what;
        kovo::typGaisanCond cond;
        uint8_t kind;
        int32_t item1;
        int32_t total;
        float days;
        float quantity;
    };
    const Case cases[] = {
        {"slope frame", frameHandoverSlopeFrame(), 7, 87170, 91528, 0.4f, 4.35f},
        {"sprayed frame", frameHandoverSprayedFrame(), 8, 60750, 62572, 0.0f, 3.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kovo::mSubHanryoku::ModuleState& st = kovo::mSubHanryoku::state();
        st.GaisanCond = c.cond;
        st.CurUragome = std::make_shared<kovo::CDataUragome>();
        host.summaries.clear();
        ASSERT_TRUE(kovo::mSubHanryoku::ShowGaisanSoukatsu());
        EXPECT_TRUE(msgs_->messages().isEmpty());

        const typDEVO_RESULT& r = out->usrDevoResult();
        EXPECT_EQ(r.bytDevoKind, c.kind);
        EXPECT_EQ(r.lngSumFrame, c.total);
        ASSERT_EQ(r.lngSumFrameStep.size(), 2u);
        EXPECT_EQ(r.lngSumFrameStep[1], c.total);
        EXPECT_FLOAT_EQ(r.sglSumFrameDay, c.days);
        EXPECT_FLOAT_EQ(r.sglSuryoFrame, c.quantity);

        ASSERT_EQ(host.summaries.size(), 1u);
        const SoukatuInputs& s = host.summaries[0];
        EXPECT_EQ(s.DevoKind, c.kind);
        ASSERT_TRUE(s.SoukatuAmountCol);
        const clsAmountCol& col = *s.SoukatuAmountCol;
        const AmountPtr item1 = col.SearchGeneGeoItem(1, 1, -1);
        ASSERT_TRUE(item1);
        EXPECT_FLOAT_EQ(item1->sglSuryo, c.quantity);
        EXPECT_EQ(item1->lngKingaku, c.item1);
        const AmountPtr last = col.LastItem();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->strName, QStringLiteral("      合　計"));
        EXPECT_EQ(last->intStepCode, 0);
        EXPECT_EQ(last->lngKingaku, c.total);
    }
}

} // namespace

} // namespace qost
