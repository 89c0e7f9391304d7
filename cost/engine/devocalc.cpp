/*
 * Runs one cost estimate per call and gathers its money, days and lines. Keisan() hands the
 * conditions to the estimators, sizes the per-stage arrays, resets the scalars and lets the
 * matching fill method run Devo() and read the totals. Keisan3() does the same for maintenance
 * with an estimator of its own, and Keisan2() only makes a quantity list. The result and the line
 * lists are members and persist between calls. The second class reads and writes the library
 * state, from which Keisan() takes the RSI options.
 */
#include "cost/engine/devocalc.h"

#include "cost/engine/costhost.h"
#include "cost/engine/coststate.h"
#include "cost/engine/devoijikanri.h"
#include "cost/records/condchoice.h"

#include "common/vb/vberror.h"

namespace qost {

namespace {

// Stage and row counts are held as Bytes and counted with a Byte: a count
// beyond 254, or a negative one (the estimators mark any negative count -1),
// overflows.
uint8_t stageCount(int16_t n)
{
    if (n < 0 || n > 254)
        vb::raise(vb::ErrNo::Overflow);
    return static_cast<uint8_t>(n);
}

} // namespace

clsDevoCalc::clsDevoCalc()
{
    CostState& s = state();
    // Leaves just the spare element 0. Both marks are library-wide: creating another object also
    // makes the estimates of existing ones read the files again.
    s.priceInfo.Mt.resize(1);
    s.bugaData.BugaA1.usrDig.intNum = 0;
}

void clsDevoCalc::InitDevoResult(typDEVO_RESULT& res) const
{
    // The qualification is needed: the plain name would find this member and recurse without end.
    qost::InitDevoResult(res);
}

void clsDevoCalc::prepareSteps(const typCOND_COMM& comm, bool anchorArrays, bool frameArrays, bool ijiArrays)
{
    // The counts stay in members because the fill methods test them before they loop. A count of 3
    // gives arrays of 4 elements, 0 to 3.
    ancCount_ = stageCount(comm.intStepNumAnc);
    // The maintenance estimate keeps only the anchor-stage count.
    if (anchorArrays || frameArrays)
        frameCount_ = stageCount(comm.intStepNumFrame);
    if (ancCount_ > 0 && anchorArrays) {
        result_.lngSumAncStep.assign(ancCount_ + 1u, 0);
        result_.sglSumAncStepDay.assign(ancCount_ + 1u, 0.0f);
    }
    if (frameCount_ > 0 && frameArrays) {
        result_.lngSumFrameStep.assign(frameCount_ + 1u, 0);
        result_.sglSumFrameStepDay.assign(frameCount_ + 1u, 0.0f);
    }
    if (ancCount_ > 0 && ijiArrays)
        result_.lngSumIjikanriStep.assign(ancCount_ + 1u, 0);
}

typDEVO_RESULT clsDevoCalc::Keisan(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc,
                                   FrameRows& frame, uint8_t withItem)
{
    // Decided before the host is asked, since the maintenance estimator is created here and not by
    // the host; frame stays unread.
    if (comm.bytBroadKind == 2)
        return Keisan3(choice, comm, anc, withItem);

    const CostState& s = state();
    std::unique_ptr<AnchorEstimator> ancEst = costHost().makeAnchorEstimator();
    std::unique_ptr<FrameEstimator> frameEst = costHost().makeFrameEstimator();
    // Both estimators get the conditions whatever the kind, though at most one runs below. One the
    // host does not supply is skipped.
    if (ancEst)
        ancEst->SetCond(choice, comm, anc, withItem);
    if (frameEst)
        frameEst->SetCond(choice, comm, frame, withItem);
    kind_ = comm.bytBroadKind;
    prepareSteps(comm, true, true, false);

    if (ancEst) {
        // These two come from the kept dialog settings, not from the choices; Keisan2() takes its
        // injection type from the caller instead.
        ancEst->setInjectionType(s.rsiInjectionType);
        ancEst->setRepeatPourNum(s.rsiRepeatPourNum);
        ancEst->IsIsetu = choice.IsIsetu;
        ancEst->IsetuEntyou = choice.IsetuEntyou;
        ancEst->IsAshiba = choice.IsAshiba;
        ancEst->AshibaHaba = choice.AshibaHaba;
    }

    // Only scalars are set, so the arrays just sized stay. They are also what the caller gets when
    // the kind is neither 0 nor 1 or its estimator is absent.
    InitDevoResult(result_);
    if (kind_ == 0 && ancEst)
        fillAnchor(*ancEst);
    else if (kind_ == 1 && frameEst)
        fillFrame(*frameEst);
    return result_;
}

std::shared_ptr<clsSuuryouList> clsDevoCalc::Keisan2(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                                     AncRows& anc, int16_t rsiInjectionType, uint8_t withItem)
{
    auto list = std::make_shared<clsSuuryouList>();
    std::unique_ptr<AnchorEstimator> est = costHost().makeAnchorEstimator();
    // The caller gets an empty list, not a null pointer. result_ and the kept cost lines are not
    // touched by this method.
    if (!est)
        return list;
    est->SetCond(choice, comm, anc, withItem);
    est->setInjectionType(rsiInjectionType);
    est->MakeListAncSuuryou(anc, *list);
    return list;
}

typDEVO_RESULT clsDevoCalc::Keisan3(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc,
                                    uint8_t withItem)
{
    clsDevoIjikanri est;
    est.SetCond(choice, comm, anc, withItem);
    kind_ = comm.bytBroadKind;
    prepareSteps(comm, false, false, true);
    InitDevoResult(result_);
    // A direct call with another kind in comm returns the initial scalars without running the
    // estimate.
    if (kind_ == 2)
        fillIji(est);
    return result_;
}

void clsDevoCalc::fillAnchor(AnchorEstimator& est)
{
    // The totals are results of Devo(), so it runs first. The shared pointer keeps the lines
    // reachable once Keisan() has destroyed the estimator.
    est.Devo();
    ancLines_ = est.GetAmtCol();
    result_.bytDevoKind = est.DevoKind();
    result_.lngSumAnc = est.TotalKingaku();
    result_.sglSumAncDay = est.TotalDay();
    if (ancCount_ > 0) {
        // The size is ancCount_ + 1, at most 255, so the index fits the Byte cast.
        for (std::size_t i = 1; i < result_.lngSumAncStep.size(); ++i) {
            result_.lngSumAncStep[i] = est.StepKingaku(static_cast<uint8_t>(i));
            result_.sglSumAncStepDay[i] = est.StepDay(static_cast<uint8_t>(i));
        }
    }
    result_.sglFreeL = est.sglFreeTyo();
}

void clsDevoCalc::fillFrame(FrameEstimator& est)
{
    est.Devo();
    frameLines_ = est.GetAmtCol();
    result_.bytDevoKind = est.DevoKind();
    result_.lngSumFrame = est.TotalKingaku();
    result_.sglSumFrameDay = est.TotalDay();
    if (frameCount_ > 0) {
        for (std::size_t i = 1; i < result_.lngSumFrameStep.size(); ++i) {
            result_.lngSumFrameStep[i] = est.StepKingaku(static_cast<uint8_t>(i));
            result_.sglSumFrameStepDay[i] = est.StepDay(static_cast<uint8_t>(i));
        }
    }
    result_.lngSumFHari = est.lngKingakuKobari();
    result_.lngSumFIn = est.lngKingakuIn();
    result_.sglSuryoFrame = est.sglFrameSuryo();
}

void clsDevoCalc::fillIji(clsDevoIjikanri& est)
{
    est.Devo();
    ijiLines_ = est.GetAmtCol();
    result_.bytDevoKind = est.DevoKind();
    result_.lngSumIjikanri = est.TotalKingaku();
    // Maintenance yields money but no days. The array and the estimator's stage money are both
    // sized from the anchor-stage count, so StepKingaku() stays within its range.
    if (ancCount_ > 0) {
        for (std::size_t i = 1; i < result_.lngSumIjikanriStep.size(); ++i)
            result_.lngSumIjikanriStep[i] = est.StepKingaku(static_cast<int>(i));
    }
}

// --- DataKeeperForDevoDll

void DataKeeperForDevoDll::SetDefault_frmDigLData()
{
    // Only these three values go back; the owner form type and the RSI options stay as they were
    // set.
    CostState& s = state();
    s.ancTarget = 0;
    s.ashibaAreaBasis = 0;
    s.ashibaArea = kDblUnset;
}

void DataKeeperForDevoDll::SetTargetRangeOfAnchorForAutoCalc()
{
    state().ancTarget = 1;
}

void DataKeeperForDevoDll::setOnerFormtype(int16_t v) { state().ownerFormType = v; }
// The state holds 32 bits but the setter takes 16, so a value set there comes back unchanged.
int16_t DataKeeperForDevoDll::OnerFormtype() const { return static_cast<int16_t>(state().ownerFormType); }
void DataKeeperForDevoDll::setRSIInjectionType(int16_t v) { state().rsiInjectionType = v; }
int16_t DataKeeperForDevoDll::RSIInjectionType() const { return state().rsiInjectionType; }
void DataKeeperForDevoDll::setRSIRepeatPourNum(int16_t v) { state().rsiRepeatPourNum = v; }
int16_t DataKeeperForDevoDll::RSIRepeatPourNum() const { return state().rsiRepeatPourNum; }
void DataKeeperForDevoDll::setAshibaAreaValue(double v) { state().ashibaArea = v; }
double DataKeeperForDevoDll::AshibaAreaValue() const { return state().ashibaArea; }
int32_t DataKeeperForDevoDll::ancTarget() { return state().ancTarget; }
void DataKeeperForDevoDll::setAncTarget(int32_t v) { state().ancTarget = v; }
int32_t DataKeeperForDevoDll::ashibaAreaBasis() { return state().ashibaAreaBasis; }
void DataKeeperForDevoDll::setAshibaAreaBasis(int32_t v) { state().ashibaAreaBasis = v; }

} // namespace qost
