#pragma once
// clsDevoBase: the state every estimator of the cost library shares and the
// one place where cost lines are numbered and appended. Each estimator holds
// one (DevoEstimator::base()); the estimator's own Devo() calls the base's
// Devo() first, which loads the unit-price and labour-rate files when the
// library's records count as not loaded.

#include "cost/engine/amount.h"
#include "cost/records/condrecords.h"

#include <QString>

#include <cstdint>

namespace qost {

class clsDevoBase {
public:
    clsDevoBase();

    // --- state items read and written by the estimators
    uint8_t DevoKind = 0;          // 1-6 anchor families, 7-27 structure kinds, 28 maintenance
    int16_t AncIndex = 0;          // material row of the current anchor product
    int16_t AncStddIndex = 0;      // standards row of product and standards
    int16_t AncPriceIndex = 0;     // unit-price row of product and standards
    int16_t PourPriceIndex = 0;    // unit-price row (30, 0, 0)
    int16_t RoumuPriceIndex = 0;   // unit-price row (28, 0, 0)
    int16_t SonmoPriceIndex = 0;   // unit-price row (29, diameter kind, 0)
    int16_t AncInfoCommIndex = 0;  // material-information row common to all standards
    int16_t AncInfoStddIndex = 0;  // material-information row of the standards
    int16_t AncPartsNum = 0;       // highest part number of the product
    uint8_t DevoYear = 0;          // carried, not used by the estimate
    uint8_t WithItem = 0;          // 0 totals only, otherwise build the cost lines

    // --- the kept conditions
    uint8_t BroadKind() const { return comm_.bytBroadKind; }
    uint8_t SI() const { return comm_.bytSI; }
    uint8_t unit() const { return comm_.bytUnit; }
    int16_t StepNo() const { return comm_.intStepNo; }
    uint8_t MethodANC() const { return choice_.bytMethodANC; }
    uint8_t DevoAssembleType() const { return choice_.bytAssembleType; }
    uint8_t DigTypeANC() const { return choice_.bytDigTypeANC; }
    QString FileNameT() const { return choice_.strFileNameT; }
    QString FileNameB() const { return choice_.strFileNameB; }
    const typCOND_CHOICE& choice() const { return choice_; }
    const typCOND_COMM& comm() const { return comm_; }

    // The stage given to the lines that follow.
    void curstep(uint8_t stage);
    // The calendar-day conversion rate of the kept choices.
    float ExchangeRate() const;
    // Unit price of the whole work: amount / quantity of the last line.
    int32_t KoujiTanka() const;

    void SetCondChoice(const typCOND_CHOICE& choice);
    // Rewrites negative stage counts and stage number of the caller's record
    // to -1, then keeps a copy.
    void SetCondComm(typCOND_COMM& comm);
    // Creates the start-index table: 0 for the anchor stages, 1 for the
    // structure rows, 2 for one stage.
    void SetAmountColStep(uint8_t ancOrFrame);

    // Appends one computed cost line and returns its amount; -9999999 and no
    // line while WithItem is 0 or the name is empty. additem is the level:
    // 0 roll-up, 1 general, 2 item, 3 class. construct is not used.
    int32_t AddAmt(uint8_t additem, uint8_t zappi, const QString& name, const QString& kikaku,
                   const QString& tani, float suryo, int32_t tanka, int32_t kingaku,
                   const QString& bikou, float day, float construct, int16_t geo, uint8_t kouhi);
    // Appends one line whose values are taken as given.
    int32_t AddAmtGene(uint8_t additem, uint8_t zappi, const QString& name, const QString& kikaku,
                       const QString& tani, float suryo, int32_t tanka, int32_t kingaku,
                       const QString& bikou, float day, float construct, float calenderday,
                       int16_t geo, uint8_t kouhi);

    AmountColPtr GetAmtCol() const { return lines_; }
    int32_t GetSubTotal(uint8_t zp, AmountPtr& amount) const { return lines_->SubTotal(zp, amount); }
    float GetSubConstructTotal(uint8_t zp, AmountPtr& amount) const { return lines_->SubConstructDayTotal(zp, amount); }
    float GetSubConstructCalenderTotal(uint8_t zp, AmountPtr& amount) const { return lines_->SubConstructCalenderTotal(zp, amount); }
    int32_t GetStepTotal() const { return lines_->StepTotal(); }
    float GetStepConstructTotal() const { return lines_->StepConstructDayTotal(); }
    float GetStepConstructCalenderTotal() const { return lines_->StepConstructCalenderTotal(); }

    // Price-record rows of a product, of its standards, of a drilling-diameter kind.
    void PriceInfoIndexMt(int16_t mtcode);
    void PriceInfoIndexStdd(int16_t mtcode, int16_t stddcode1, int16_t stddcode2);
    void PriceInfoIndexFai(uint8_t faiKind);

    // Loads the unit-price and labour-rate files of the kept choices unless
    // the library's records hold them; 0 when both are usable, 1 otherwise.
    uint8_t Devo();

private:
    int32_t append(bool compute, uint8_t additem, uint8_t zappi, const QString& name,
                   const QString& kikaku, const QString& tani, float suryo, int32_t tanka,
                   int32_t kingaku, const QString& bikou, float day, float construct,
                   float calenderday, int16_t geo, uint8_t kouhi);

    uint8_t newStage_ = 0;
    uint8_t curStage_ = 0;
    AmountColPtr lines_;
    typCOND_CHOICE choice_;
    typCOND_COMM comm_;
};

} // namespace qost
