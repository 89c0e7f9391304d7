#pragma once
// The estimator interface (clsDevoBase as the driver sees an estimator): the
// estimator runs its estimate with Devo() and keeps its shared state and cost
// lines in its own clsDevoBase, reached through base(). The anchor-work and
// reaction-structure estimators add what the driver reads of them.

#include "cost/engine/devobase.h"
#include "cost/engine/suuryou.h"

#include <memory>
#include <vector>

namespace qost {

class DevoEstimator {
public:
    DevoEstimator() = default;
    DevoEstimator(const DevoEstimator&) = delete;
    DevoEstimator& operator=(const DevoEstimator&) = delete;
    virtual ~DevoEstimator() = default;

    // Runs the estimate; the estimators always return 0.
    virtual uint8_t Devo() = 0;
    // Reading the assembly type also stores it in the library state for the
    // summary window (anchor work and maintenance).
    virtual uint8_t DevoAssembleType();
    virtual void PriceInfoIndexFai(uint8_t faiKind) { base_.PriceInfoIndexFai(faiKind); }

    uint8_t DevoKind() const { return base_.DevoKind; }
    AmountColPtr GetAmtCol() const { return base_.GetAmtCol(); }
    clsDevoBase& base() { return base_; }
    const clsDevoBase& base() const { return base_; }

protected:
    clsDevoBase base_;
};

// Rows are 1-based: element 0 of a row vector is a spare.
using AncRows = std::vector<typCOND_ANC>;
using FrameRows = std::vector<typCOND_FRAME>;

class AnchorEstimator : public DevoEstimator {
public:
    // Settings written by the driver before Devo().
    bool IsIsetu = false;
    double IsetuEntyou = 0;
    bool IsAshiba = false;
    double AshibaHaba = 0;

    // The RSI settings are library-wide values (shared with DataKeeperForDevoDll).
    int16_t InjectionType() const;
    void setInjectionType(int16_t v);
    int16_t RepeatPourNum() const;
    void setRepeatPourNum(int16_t v);

    virtual void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem) = 0;
    virtual int32_t TotalKingaku() const = 0;
    virtual float TotalDay() const = 0;
    virtual int32_t StepKingaku(uint8_t step) const = 0;
    virtual float StepDay(uint8_t step) const = 0;
    virtual float sglFreeTyo() const = 0;
    // Fills the quantity list of the anchor work, one group per stage row.
    virtual void MakeListAncSuuryou(AncRows& anc, clsSuuryouList& list) = 0;

    uint8_t DevoAssembleType() override;

protected:
    // The estimate's own reads of the assembly type go through here, so the
    // summary window names the assembly the estimate was priced with.
    uint8_t ReadAssembleType() const;
};

class FrameEstimator : public DevoEstimator {
public:
    virtual void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows& frame, uint8_t withItem) = 0;
    virtual int32_t TotalKingaku() const = 0;
    virtual float TotalDay() const = 0;
    virtual int32_t StepKingaku(uint8_t step) const = 0;
    virtual float StepDay(uint8_t step) const = 0;
    virtual int32_t lngKingakuKobari() const = 0;
    virtual int32_t lngKingakuIn() const = 0;
    virtual float sglFrameSuryo() const = 0;
};

} // namespace qost
