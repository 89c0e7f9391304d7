// The output facade's summary of a case: the stage check, the drilling
// lengths asked through the drilling-length window (or not, in DDE mode), the
// stage count and unit that the answer leaves in the caller's records, and
// what the summary window is given.

#include "cost_support.h"

#include "cost/engine/costhost.h"
#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmout.h"
#include "cost/output/diglform.h"

#include <optional>

namespace qost {

namespace {

// What the driver handed to the anchor estimator.
struct SeenAnchor {
    // Empty until SetCond runs, so a test can tell an estimator that was never reached from one
    // that was handed zero values.
    std::optional<typCOND_COMM> comm;
    AncRows anc;
};

// Gives fixed figures in place of a real estimate. What it was handed goes into a SeenAnchor owned
// by the fixture, because the estimator itself belongs to the caller once makeAnchorEstimator has
// returned it.
class RecordingAnchorEstimator : public AnchorEstimator {
public:
    explicit RecordingAnchorEstimator(SeenAnchor& seen) : seen_(seen) {}
    void SetCond(const typCOND_CHOICE&, typCOND_COMM& comm, AncRows& anc, uint8_t) override
    {
        // Copied at the moment of the call, so later changes to the caller's records don't show
        // here and the tests see what was set before estimating began.
        seen_.comm = comm;
        seen_.anc = anc;
    }
    uint8_t Devo() override
    {
        base().DevoKind = 2;
        return 0;
    }
    int32_t TotalKingaku() const override { return 250000; }
    float TotalDay() const override { return 1; }
    int32_t StepKingaku(uint8_t) const override { return 250000; }
    float StepDay(uint8_t) const override { return 1; }
    float sglFreeTyo() const override { return 0; }
    void MakeListAncSuuryou(AncRows&, clsSuuryouList&) override {}

private:
    SeenAnchor& seen_;
};

// Keeps the summaries in a list instead of opening a window; an empty list means that none was
// asked for.
class SummaryRecordingHost : public HeadlessCostHost {
public:
    explicit SummaryRecordingHost(SeenAnchor& seen) : seen_(seen) {}
    std::vector<SoukatuInputs> summaries;
    void ShowSoukatu(const SoukatuInputs& in) override { summaries.push_back(in); }
    std::unique_ptr<AnchorEstimator> makeAnchorEstimator() override
    {
        return std::make_unique<RecordingAnchorEstimator>(seen_);
    }

private:
    SeenAnchor& seen_;
};

class SoukatsuShow : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        // The host is registered by address, so TearDown has to take it out again before host_ is
        // destroyed.
        setCostHost(&host_);
        comm_.bytBroadKind = 0;
        comm_.intStepNumAnc = 3;
        comm_.bytUnit = 0;
        // Stages count from 1, so three stages need four elements.
        anc_.resize(4);
        for (int d = 1; d <= 3; ++d) {
            // Stages 1 to 3 get 6, 7 and 8, so a length read back tells which stage it came from.
            anc_[size_t(d)].usrDigL.sglLength[3] = 5.0f + float(d);
            anc_[size_t(d)].usrDigL.sglLength[0] = 99;
            anc_[size_t(d)].sglFixL = 6.0f;
            anc_[size_t(d)].AshibaArea = 12.5;
        }
        frame_.resize(2);
        choice_.IsDayConstruct = true;
        // 30 calendar days over 20 working days give the exchange rate 1.5 expected in the
        // summary.
        choice_.CalendarDay = 30;
        choice_.WorkDay = 20;
    }
    void TearDown() override
    {
        // The window function refers to the fixture or to a test's local variables, so it must not
        // outlive the test.
        setDigLWindow({});
        setCostHost(nullptr);
        CostFixture::TearDown();
    }
    // The drilling-length window answers with ok and ancUnit, after letting
    // change edit the form; asked counts its showings.
    void answerDigL(bool ok, int16_t unit, std::function<void(DigLForm&)> change = {})
    {
        setDigLWindow([this, ok, unit, change](DigLForm& form, int16_t& ancUnit) {
            ++asked_;
            // Read before change runs: shown_ holds the lengths of stage 2 as the window received
            // them, not as edited.
            shown_ = form.GetDigL(2);
            if (change)
                change(form);
            ancUnit = ok ? unit : 0;
            return ok;
        });
    }

    // Declared before host_, which keeps a reference to it, so it is built first and destroyed
    // last.
    SeenAnchor seen_;
    SummaryRecordingHost host_{seen_};
    clsFrmOut out_;
    typCOND_CHOICE choice_;
    typCOND_COMM comm_;
    AncRows anc_;
    FrameRows frame_;
    int asked_ = 0;
    DigLengths shown_{};
};

} // namespace

TEST_F(SoukatsuShow, StageCountZeroIsRefusedForItsKindOnly)
{
    comm_.intStepNumAnc = 0;
    typDEVO_RESULT r = out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("施工段数が0になっています。1以上の値を入れてください。"));
    EXPECT_EQ(r.bytDevoKind, 0);
    EXPECT_EQ(r.lngSumAnc, 0);
    EXPECT_TRUE(host_.summaries.empty());

    // A structure estimate checks its own stage count.
    msgs_->clear();
    // The anchor count is still 0 here, so a single message shows that the anchor check does not
    // add its own.
    comm_.bytBroadKind = 1;
    comm_.intStepNumFrame = 0;
    out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    EXPECT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(asked_, 0);
}

TEST_F(SoukatsuShow, ACancelledDrillingLengthWindowShowsNoSummary)
{
    answerDigL(false, 0);
    const typDEVO_RESULT r = out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    EXPECT_EQ(asked_, 1);
    EXPECT_EQ(r.lngSumAnc, 0);
    EXPECT_TRUE(r.lngSumAncStep.empty());
    EXPECT_FALSE(seen_.comm.has_value());
    EXPECT_TRUE(host_.summaries.empty());
    EXPECT_EQ(comm_.intStepNumAnc, 3);
}

TEST_F(SoukatsuShow, LengthsForOneAnchorEstimateOneStage)
{
    answerDigL(true, 1, [](DigLForm& f) { f.lengths(1)[5] = 2.5f; });
    const typDEVO_RESULT r = out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    EXPECT_EQ(shown_[3], 7.0f); // the window was given the stages' lengths
    EXPECT_EQ(comm_.intStepNumAnc, 1);
    EXPECT_EQ(comm_.bytUnit, 0);
    ASSERT_TRUE(seen_.comm.has_value());
    // The count must already be down to 1 when the estimator receives it, not just after the call
    // returns.
    EXPECT_EQ(seen_.comm->intStepNumAnc, 1);
    EXPECT_EQ(anc_[1].usrDigL.sglLength[5], 2.5f);
    EXPECT_EQ(anc_[1].usrDigL.sglLength[0], 99.0f); // element 0 stays
    EXPECT_EQ(r.lngSumAnc, 250000);
    ASSERT_EQ(host_.summaries.size(), 1u);
    EXPECT_EQ(host_.summaries[0].DevoKind, 2);
    EXPECT_FLOAT_EQ(host_.summaries[0].ExchangeRate, 1.5f);
    EXPECT_TRUE(host_.summaries[0].IsDayConstruct);
}

TEST_F(SoukatsuShow, AllStagesTurnsTheOneAnchorBasisIntoTheSection)
{
    // Unit 2 keeps all three stages, and bytUnit moves from 0 to 2 both in the caller's record and
    // in the summary.
    answerDigL(true, 2);
    out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    EXPECT_EQ(comm_.intStepNumAnc, 3);
    EXPECT_EQ(comm_.bytUnit, 2);
    ASSERT_EQ(host_.summaries.size(), 1u);
    EXPECT_EQ(host_.summaries[0].bytUnit, 2);
}

TEST_F(SoukatsuShow, DdeModeAsksNothingAndEstimatesOneStage)
{
    // This answer would keep three stages if it were used; the count of 1 below shows that it was
    // not.
    answerDigL(true, 2);
    state().ddeSwitch = true;
    out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    EXPECT_EQ(asked_, 0);
    EXPECT_EQ(comm_.intStepNumAnc, 1);
    ASSERT_TRUE(seen_.comm.has_value());
    EXPECT_EQ(seen_.comm->intStepNumAnc, 1);
    EXPECT_EQ(host_.summaries.size(), 1u);
}

TEST_F(SoukatsuShow, TheScaffoldGroupFollowsTheKeptChoiceAndNoWorkingDaysGiveNoRate)
{
    // Starts as true so that the check for false fails if the window is never shown.
    bool ashiba = true;
    setDigLWindow([&](DigLForm& form, int16_t& unit) {
        ashiba = form.isAshiba();
        unit = 2;
        return true;
    });
    choice_.IsAshiba = true; // the case's choice; the kept one has none
    choice_.WorkDay = 0;
    out_.Soukatsu_Show(choice_, comm_, anc_, frame_);
    EXPECT_FALSE(ashiba);
    ASSERT_EQ(host_.summaries.size(), 1u);
    EXPECT_EQ(host_.summaries[0].ExchangeRate, kSglUnset);
}

} // namespace qost
