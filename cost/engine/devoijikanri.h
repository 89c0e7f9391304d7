#pragma once
// clsDevoIjikanri: the estimator of the maintenance work. For every anchor
// stage it prices the lift-off test "リフトオフ試験工" and the re-tensioning
// "再緊張定着工" on a share of the stage's anchors, adds the overall
// miscellaneous expense "諸雑費" and returns the money per stage and in all;
// on request it writes the priced breakdown as cost lines, followed by one
// roll-up line per work item over all stages. The maintenance estimate has no
// construction days.

#include "cost/engine/estimator.h"
#include "cost/files/bugarecord.h"

#include <array>

namespace qost {

class clsDevoIjikanri : public DevoEstimator {
public:
    clsDevoIjikanri() = default;

    // Takes the conditions for the next Devo(); the caller's stage rows are
    // cleaned in place.
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem);
    // Takes the stage rows: nothing when stepNum is below 1.
    void SetCondAnc(AncRows& anc, int16_t stepNum, int16_t dan);

    uint8_t Devo() override;
    uint8_t DevoAssembleType() override;
    // The maintenance estimate has no drilling diameter: nothing to set.
    void PriceInfoIndexFai(uint8_t) override {}

    // Money of stage step (1 to the stage count) after Devo(); another stage
    // raises "subscript out of range".
    int32_t StepKingaku(int step) const;
    int32_t TotalKingaku() const { return totalMoney_; }

    const typCOND_IJI& conditions() const { return iji_; }

private:
    using Amounts = std::array<int32_t, 31>;

    void buildItemTable();
    void priceWorkItem(uint8_t item);
    int32_t breakdown(uint8_t item, float quantityBasis);
    int32_t crew(const typBUGA_WORK04& work);
    void miscLine(uint8_t level, const typBUGA_ZAPPI& setting, uint8_t kouhi, int32_t money);
    void totalLine(uint8_t level, const QString& unit, float quantity, uint8_t kouhi);
    void rollUp();
    int16_t loadClass() const;

    typCOND_IJI iji_;
    AncRows rows_;
    typCOND_ANC cur_;
    int16_t stageCount_ = -1;
    int16_t stagesForRatio_ = 0;
    float ancNum_ = 0;

    std::array<QString, 5> itemName_;
    std::array<QString, 5> itemUnit_;
    std::array<int16_t, 5> itemBasis_{};
    uint8_t curItem_ = 0;
    std::array<uint8_t, 15> labourFlag_{};

    Amounts stageAmt_{};
    Amounts itemAmt_{};
    Amounts labourAmt_{};
    std::vector<int32_t> stepMoney_;  // (1 To stage count)
    int32_t totalMoney_ = 0;
};

} // namespace qost
