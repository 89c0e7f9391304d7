// The estimate driver over estimators written for the tests: the result
// record per kind, the per-stage arrays, the kept cost lines, the loading of
// the cost files through the estimator base, and the kept dialog settings.

#include "cost_support.h"

#include "cost/engine/basmath.h"
#include "cost/engine/costhost.h"
#include "cost/engine/devocalc.h"
#include "cost/engine/devoijikanri.h"
#include "cost/entry/clsfrmout.h"
#include "cost/files/bugafile.h"
#include "cost/files/pricefile.h"
#include "cost/records/condchoice.h"

#include "common/vb/vberror.h"

#include <QFile>

namespace qost {

using namespace qost;

namespace {

// Prices one general line per worked stage: quantity = anchors of the stage,
// unit price = the daily wage of 特殊作業員, days = 0.5 per anchor; then one
// roll-up line over the stages.
class TestAnchorEstimator : public AnchorEstimator {
public:
    // Copies elements 0 to the stage count, which keeps the rows counted from 1; the caller's
    // array must hold at least one element more than the count. With a count of zero or less
    // nothing is copied, and a new estimator then reports a total of 0.
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem) override
    {
        if (comm.intStepNumAnc > 0)
            rows_.assign(anc.begin(), anc.begin() + comm.intStepNumAnc + 1);
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem = withItem;
    }
    // Works in a fixed order: set the results to undefined, load the cost files through the base,
    // then price the stages and add the roll-up. It returns 0 on each path, so a failure shows
    // only in the amounts left undefined.
    uint8_t Devo() override
    {
        const int n = static_cast<int>(rows_.size()) - 1;
        if (n <= 0) {
            total_ = 0;
            return 0;
        }
        // Sized before the load, so that the per-stage getters still find an element for each
        // stage when the load fails and return the undefined value instead of throwing.
        step_.assign(static_cast<std::size_t>(n) + 1, kLngUnset);
        day_.assign(static_cast<std::size_t>(n) + 1, kSglUnset);
        total_ = kLngUnset;
        totalDay_ = kSglUnset;
        // A non-zero result means a cost file could not be loaded. Leaving here keeps the totals
        // undefined and adds no lines.
        if (base_.Devo() != 0)
            return 0;
        base_.SetAmountColStep(0);
        const PriceInfoRecord& p = state().priceInfo;
        // Must follow the base's Devo, which sets RoumuPriceIndex while loading; before that the
        // index does not point at the labour row.
        const int32_t wage = p.Price[static_cast<std::size_t>(base_.RoumuPriceIndex)].Price[2];
        int32_t total = 0;
        float days = 0;
        for (int i = 1; i <= n; ++i) {
            // The current stage is set before the line is added, so that the line belongs to stage
            // i. The cast to a Byte loses nothing, as the driver refuses counts beyond 254.
            base_.curstep(static_cast<uint8_t>(i));
            base_.DevoKind = 1;
            const float q = rows_[static_cast<std::size_t>(i)].usrComm.sglAncNum;
            base_.AddAmt(1, 1, QStringLiteral("テスト工"), QString(), QStringLiteral("本"), q, wage, kLngUnset,
                         QString(), 0.5f, kSglUnset, -1, 1);
            // Computed here from the same quantity and wage as the line, so that stage amounts and
            // lines agree: stage 3 has 3 anchors, 3 x 30700 = 92100, and 3 x 0.5 = 1.5 days.
            step_[static_cast<std::size_t>(i)] = basMath::GetKingaku(q, wage);
            day_[static_cast<std::size_t>(i)] = basMath::GetConstructDay(q, 0.5f, 0.1f);
            total += step_[static_cast<std::size_t>(i)];
            days += day_[static_cast<std::size_t>(i)];
        }
        // The roll-up passes the finished sum as its amount and leaves the unit price unset. It is
        // one line on top of the stage lines, so three stages give four.
        base_.AddAmtGene(0, 0, QStringLiteral("テスト工"), QString(), QString(), 1, kLngUnset, total, QString(),
                         kSglUnset, days, kSglUnset, -1, 1);
        total_ = total;
        totalDay_ = days;
        return 0;
    }
    int32_t TotalKingaku() const override { return total_; }
    float TotalDay() const override { return totalDay_; }
    // The at() calls throw for a stage outside the arrays, which also covers a stage asked for
    // before Devo has sized them.
    int32_t StepKingaku(uint8_t s) const override { return step_.at(s); }
    float StepDay(uint8_t s) const override { return day_.at(s); }
    float sglFreeTyo() const override { return 7.5f; }
    // Reads the rows it is handed and not the copy kept by SetCond, so it gives one group per
    // element from 1 on, whatever stage count was set. The injection type is passed on to the list
    // so that a test can see it arrive.
    void MakeListAncSuuryou(AncRows& anc, clsSuuryouList& list) override
    {
        for (std::size_t i = 1; i < anc.size(); ++i) {
            auto item = list.AddNew()->AddNew();
            item->Koumoku = QStringLiteral("テスト");
            item->Suryou = anc[i].usrComm.sglAncNum;
        }
        list.SakukouType = InjectionType();
    }

private:
    AncRows rows_;
    std::vector<int32_t> step_;
    std::vector<float> day_;
    int32_t total_ = 0;
    float totalDay_ = 0;
};

// Loads no files and returns fixed figures, all different where the result record could mix them
// up, so each field filled by the driver can be traced to its getter.
class TestFrameEstimator : public FrameEstimator {
public:
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows&, uint8_t withItem) override
    {
        // A negative row count is held at 0, so the totals cannot become negative.
        n_ = std::max<int>(comm.intStepNumFrame, 0);
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem = withItem;
    }
    uint8_t Devo() override
    {
        // This value comes back as bytDevoKind of the result, which lets a test tell a structure
        // estimate (12) from an anchor estimate (1).
        base_.DevoKind = 12;
        return 0;
    }
    int32_t TotalKingaku() const override { return 1000 * n_; }
    float TotalDay() const override { return 1.5f * static_cast<float>(n_); }
    int32_t StepKingaku(uint8_t) const override { return 1000; }
    float StepDay(uint8_t) const override { return 1.5f; }
    int32_t lngKingakuKobari() const override { return 11; }
    int32_t lngKingakuIn() const override { return 22; }
    float sglFrameSuryo() const override { return 3.0f; }

private:
    int n_ = 0;
};

// Hands the driver the two test estimators.
class TestEstimators : public HeadlessCostHost {
public:
    // Both factories hand over a new object that the caller owns, so no rows or totals pass from
    // one estimator to another.
    std::unique_ptr<AnchorEstimator> makeAnchorEstimator() override { return std::make_unique<TestAnchorEstimator>(); }
    std::unique_ptr<FrameEstimator> makeFrameEstimator() override { return std::make_unique<TestFrameEstimator>(); }
};

class Driver : public costtest::CostFixture {
protected:
    // The host is replaced here, before a test body builds its driver, so that the driver asks for
    // the test estimators. It is given as a plain pointer to a fixture member and must not be used
    // after the fixture is gone.
    void SetUp() override
    {
        CostFixture::SetUp();
        useSmallFiles(choice);
        setCostHost(&estimators);
        setStages(3);
    }
    // Stage i gets i anchors, so each stage has a different amount and a swapped index is noticed.
    // Three stages hold 1 + 2 + 3 = 6 anchors, the 6 in the expected totals; element 0 is unused.
    void setStages(int n)
    {
        comm.intStepNumAnc = static_cast<int16_t>(n);
        anc.assign(static_cast<std::size_t>(n) + 1, typCOND_ANC{});
        for (int i = 1; i <= n; ++i)
            anc[static_cast<std::size_t>(i)].usrComm.sglAncNum = static_cast<float>(i);
    }

    TestEstimators estimators;
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    AncRows anc;
    FrameRows frame;
};

TEST_F(Driver, AnchorKindFillsTotalsStagesAndLines)
{
    clsDevoCalc calc;
    typDEVO_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_EQ(r.bytDevoKind, 1);
    EXPECT_EQ(r.lngSumAnc, 6 * 30700);
    // Element 0 belongs to no stage and stays 0, while a stage that could not be priced would hold
    // the undefined value.
    EXPECT_EQ(r.lngSumAncStep, (std::vector<int32_t>{0, 30700, 61400, 92100}));
    EXPECT_EQ(r.sglSumAncStepDay, (std::vector<float>{0, 0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(r.sglSumAncDay, 3.0f);
    EXPECT_EQ(r.sglFreeL, 7.5f);
    EXPECT_EQ(r.lngSumFrame, kLngUnset);
    ASSERT_TRUE(calc.GetDorEredAmtCol());
    EXPECT_EQ(calc.GetDorEredAmtCol()->count(), 4);
    EXPECT_EQ(calc.GetDorEredAmtCol()->Item(2)->sglConstruct, 1.0f);
    // The structure lines are a null pointer after an anchor estimate, unlike the empty collection
    // that a totals-only run gives for the anchor lines.
    EXPECT_EQ(calc.GetFrameDevoAmtCol(), nullptr);
}

TEST_F(Driver, TotalsOnlyKeepNoLines)
{
    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan(choice, comm, anc, frame, 0);
    EXPECT_EQ(r.lngSumAnc, 6 * 30700);
    EXPECT_EQ(r.lngSumAncStep[3], 92100);
    // The last argument 0 suppresses the lines only: the collection exists but is empty, and the
    // amounts above are the same as with lines.
    EXPECT_EQ(calc.GetDorEredAmtCol()->count(), 0);
}

TEST_F(Driver, StructureKindAndOtherKinds)
{
    clsDevoCalc calc;
    // An anchor estimate runs first on the same driver, so that the structure estimate after it
    // shows which fields are reset and which arrays survive.
    typDEVO_RESULT first = calc.Keisan(choice, comm, anc, frame, 1);
    ASSERT_EQ(first.lngSumAncStep.size(), 4u);

    comm.bytBroadKind = 1;
    comm.intStepNumFrame = 0;
    typDEVO_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_EQ(r.bytDevoKind, 12);
    EXPECT_EQ(r.lngSumFrame, 0);
    // The scalar anchor fields go back to undefined for a structure estimate, whereas the
    // structure total is a real 0 for zero rows.
    EXPECT_EQ(r.lngSumAnc, kLngUnset);
    EXPECT_EQ(r.sglSumAncDay, kSglUnset);
    EXPECT_TRUE(r.lngSumFrameStep.empty()); // not created for 0 rows
    EXPECT_EQ(r.lngSumAncStep.size(), 4u);  // kept from the earlier call

    comm.intStepNumFrame = 2;
    r = calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_EQ(r.lngSumFrameStep, (std::vector<int32_t>{0, 1000, 1000}));
    EXPECT_EQ(r.lngSumFHari, 11);
    EXPECT_EQ(r.lngSumFIn, 22);
    EXPECT_EQ(r.sglSuryoFrame, 3.0f);

    // Kind 3 is neither anchor nor structure here. The call must leave the scalars as
    // InitDevoResult sets them, so a freshly initialised record serves as the expected value.
    comm.bytBroadKind = 3;
    typDEVO_RESULT none;
    calc.InitDevoResult(none);
    r = calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_EQ(r.bytDevoKind, 0);
    EXPECT_EQ(r.lngSumAnc, none.lngSumAnc);
    EXPECT_EQ(r.sglSumFrameDay, none.sglSumFrameDay);
}

TEST_F(Driver, ArraysFollowEachCallsCount)
{
    clsDevoCalc calc;
    EXPECT_EQ(calc.Keisan(choice, comm, anc, frame, 0).lngSumAncStep.size(), 4u);
    setStages(5);
    EXPECT_EQ(calc.Keisan(choice, comm, anc, frame, 0).lngSumAncStep.size(), 6u);
    // 255 would fit a Byte, yet it is refused: 254 is the largest count the driver accepts.
    setStages(255);
    EXPECT_THROW(calc.Keisan(choice, comm, anc, frame, 0), vb::VbError);
}

TEST_F(Driver, MissingLabourFileIsRetriedPriceFileIsNot)
{
    choice.strFileNameB = QStringLiteral("Missing.b130");
    clsDevoCalc calc;
    // Two estimators with the same choice share the loaded records through the state, so what the
    // first one loads or fails to load decides what the second one still has to read.
    clsDevoIjikanri a, b;
    a.base().SetCondChoice(choice);
    b.base().SetCondChoice(choice);
    // The labour file is missing and the result is 1, yet the price file has been read, as the
    // status 0 and the filled price record show.
    EXPECT_EQ(a.base().Devo(), 1);
    EXPECT_EQ(state().priceLoadStatus, 0);
    EXPECT_GT(state().priceInfo.MtCount(), 0);

    QFile::remove(costDir() + QStringLiteral("Small.t131")); // loaded already: not read again
    // The missing name now gets a valid labour file, so the same choice can succeed on the second
    // attempt.
    writeFile(QStringLiteral("Missing.b130"), readFile(QStringLiteral("Small.b130")));
    EXPECT_EQ(b.base().Devo(), 0);
    // Index 0 means not found, so a non-zero index proves that the retry also looked up its prices
    // in the records.
    EXPECT_NE(b.base().RoumuPriceIndex, 0);
    EXPECT_NE(b.base().PourPriceIndex, 0);

    clsDevoCalc fresh; // marks both records as not loaded
    EXPECT_EQ(state().priceInfo.MtCount(), 0);
    EXPECT_EQ(state().bugaData.BugaA1.usrDig.intNum, 0);
}

TEST_F(Driver, AnUnloadableFileLeavesTheAnchorEstimateUndefined)
{
    choice.strFileNameT = QStringLiteral("Missing.t131");
    clsDevoCalc calc;
    const typDEVO_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_EQ(r.lngSumAnc, kLngUnset);
    // The element exists although nothing was priced, because the estimator sizes its stage arrays
    // before it loads the files.
    EXPECT_EQ(r.lngSumAncStep[2], kLngUnset);
    EXPECT_EQ(calc.GetDorEredAmtCol()->count(), 0);
}

TEST_F(Driver, QuantityListAndOutputFacade)
{
    clsDevoCalc calc;
    // The 2 is the injection type. It travels through the shared state to the estimator, which
    // writes it into the list, so the checks below look at both ends.
    auto list = calc.Keisan2(choice, comm, anc, 2, 0);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->Item(3)->Item(1)->Suryou, 3.0f);
    EXPECT_EQ(list->SakukouType, 2);
    EXPECT_EQ(state().rsiInjectionType, 2);

    clsFrmOut out;
    // The output object runs the estimate itself with lines kept, hence three stage lines and the
    // roll-up, and holds the result record for later reading.
    AmountColPtr lines = out.Soukatsu_lstAmCol(choice, comm, anc, frame);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->count(), 4);
    EXPECT_EQ(out.usrDevoResult().lngSumAnc, 6 * 30700);
}

TEST(DataKeeper, KeptSettings)
{
    // The settings are kept in the shared state and outlive a DataKeeperForDevoDll object, so the
    // test clears them at its start and again at its end.
    resetState();
    DataKeeperForDevoDll k;
    k.setAshibaAreaValue(12.5);
    DataKeeperForDevoDll::setAshibaAreaBasis(1);
    k.SetTargetRangeOfAnchorForAutoCalc();
    EXPECT_EQ(DataKeeperForDevoDll::ancTarget(), 1);
    // Puts area value, area basis and target back together; the area value becomes undefined, the
    // other two become 0.
    k.SetDefault_frmDigLData();
    EXPECT_EQ(k.AshibaAreaValue(), kDblUnset);
    EXPECT_EQ(DataKeeperForDevoDll::ancTarget(), 0);
    EXPECT_EQ(DataKeeperForDevoDll::ashibaAreaBasis(), 0);
    k.setRSIRepeatPourNum(3);
    DataKeeperForDevoDll other;
    // Written through one object and read through another, and read twice to show that reading
    // does not use up the value.
    EXPECT_EQ(other.RSIRepeatPourNum(), 3);
    EXPECT_EQ(other.RSIRepeatPourNum(), 3);
    k.setOnerFormtype(2);
    EXPECT_EQ(other.OnerFormtype(), 2);
    resetState();
}

} // namespace

namespace {

TEST(QuantityLists, CopyCloneAndCompare)
{
    clsSuuryouList two, three;
    two.AddNew();
    two.AddNew();
    for (int g = 0; g < 3; ++g) {
        auto group = three.AddNew();
        group->Title = QStringLiteral("段%1").arg(g + 1);
        auto item = group->AddNew();
        item->Koumoku = QStringLiteral("PC鋼より線");
        item->Suryou = 1.5f;
    }
    three.Fai = 135;
    three.SakukouType = 1;
    // Copy appends and does not replace: 2 groups plus 3 give 5, and the first copied group lands
    // at position 3.
    two.Copy(three);
    EXPECT_EQ(two.count(), 5);
    EXPECT_EQ(two.Item(3)->Title, QStringLiteral("段1"));
    const auto clone = three.GetClone();
    EXPECT_EQ(clone->count(), 3);
    EXPECT_EQ(clone->Fai, 135);
    EXPECT_EQ(clone->SakukouType, 1);
    EXPECT_FALSE(clone->CheckModify(three));
    // The clone has its own items, so changing one leaves the source alone and the two now differ.
    // A change of 0.00001 is well above the float spacing near 1.5, and the comparison has to
    // report it.
    clone->Item(2)->Item(1)->Suryou = 1.50001f;
    EXPECT_TRUE(clone->CheckModify(three));
    // Groups are counted from 1 to 3, so 4 is the first position past the end.
    EXPECT_THROW(three.Item(4), vb::VbError);

    clsSuuryouCollect a, b;
    // Two new groups count as equal, and setting the anchor number alone is enough to make them
    // differ.
    EXPECT_FALSE(a.CheckModify(b));
    b.AncNum = QStringLiteral("4本");
    EXPECT_TRUE(a.CheckModify(b));

    clsSuuryouList empty;
    empty.Clear();
    EXPECT_EQ(empty.count(), 0);
    // Add shares the object with whoever added it.
    auto shared = std::make_shared<clsSuuryouCollect>();
    empty.Add(shared);
    shared->Title = QStringLiteral("共有");
    EXPECT_EQ(empty.Item(1)->Title, QStringLiteral("共有"));
}

} // namespace

} // namespace qost
