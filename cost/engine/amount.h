#pragma once
// Cost lines. clsAmount is one coded line of an estimate (codes, name,
// size or grade (規格), unit, quantity, unit price, amount, remarks, day values);
// clsAmountCol is the ordered list of the lines of one estimate with a table
// of where each work group starts.
//
// Inside each stage the lines are written bottom-up: class lines (level 3)
// before the item line (level 2) that sums them, item lines before the
// general line (level 1). After the stages come the roll-up lines (level 0,
// stage code 0). Lines are shared objects: a caller that keeps a line or the
// whole list keeps it alive after the estimator is gone.

#include "cost/records/costmarkers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qost {

class clsAmount {
public:
    int16_t intNo = -1;           // running number within the stage (roll-up lines -1)
    int16_t intStepCode = -1;     // stage number (roll-up lines 0)
    int16_t intGeneralCode = -1;  // general (work group) 1-50; running number on roll-up lines
    int16_t intItemCode = -1;     // item within the general; 0 on a general line
    int16_t intClassCode = -1;    // class within the item; 0 on item and general lines
    int16_t intKouhiCode = -1;    // cost-kind code given by the estimator
    int16_t intItemNum = -1;      // child lines before a summary line; last stage on roll-up lines
    int16_t intGeoCode = 0;       // soil class or other index given by the estimator
    uint8_t bytZappi = 0;         // 1 = part of the base of the miscellaneous expense
    int16_t intDevoId = -1;
    QString strName;
    QString strKikaku;
    QString strTani;
    float sglSuryo = kSglUnset;
    int32_t lngTanka = kLngUnset;
    int32_t lngKingaku = kLngUnset;
    QString strBikou;
    float sglDay = kSglUnset;     // construction days per unit of quantity; -1 = no days
    float sglConstruct = kSglUnset;
    float sglCalendar = kSglUnset;
    float sglExchangeRate = kSglUnset;

    // A new line with all fields of this one.
    std::shared_ptr<clsAmount> Copy() const;
    // Computes the amount and then the day values of the line.
    void KeisanKingaku();
    // 3 class line, 2 item line, 1 general (or roll-up) line.
    uint8_t ItemKind() const;
};

using AmountPtr = std::shared_ptr<clsAmount>;

// The line of one work item over all stages carries what its stage lines add
// up to (quantities, amounts, construction and calendar days) and the unit
// price and day rate of the last stage line, as every stage is priced on its
// own. Its quantity is the sum of stage quantities kept to 0.001, so that it
// prints without the noise of adding Singles.
float RollUpQuantity(float quantity);

class clsAmountCol {
public:
    static constexpr int kGenerals = 50;

    // Inserts the line before position idx when 0 <= idx <= count (idx 0
    // raises the collection's error, as positions start at 1), otherwise
    // appends it. Returns the line.
    AmountPtr Add(const AmountPtr& line, int32_t idx = -1);
    // The line at position index (1-based); outside 1..count raises
    // "subscript out of range".
    AmountPtr Item(int32_t index) const;
    int32_t count() const { return static_cast<int32_t>(lines_.size()); }
    void Remove(int32_t index);
    // The lines in order (the collection's enumerator).
    const std::vector<AmountPtr>& lines() const { return lines_; }
    // The last line; nullptr when the list is empty.
    AmountPtr LastItem() const;

    // Running totals of the siblings of line (its level under the same parent)
    // up to and including it. A null line takes the last line and writes it
    // back. zp 1 adds only lines of the miscellaneous-expense base.
    int32_t SubTotal(uint8_t zp, AmountPtr& line) const;
    float SubConstructDayTotal(uint8_t zp, AmountPtr& line) const;
    float SubConstructCalenderTotal(uint8_t zp, AmountPtr& line) const;

    // Totals of the stages up to the stage of the last line.
    int32_t StepTotal() const;
    float StepConstructDayTotal() const;
    float StepConstructCalenderTotal() const;

    // First line with exactly these codes, searched forward / backward;
    // nullptr when absent.
    AmountPtr SearchItem(int16_t stage, int16_t general, int16_t item, int16_t cls) const;
    AmountPtr SearchItemDown(int16_t stage, int16_t general, int16_t item, int16_t cls) const;
    // Number of generals of the stage.
    int16_t GeneCount(int16_t stage) const;
    // The n-th general line of the stage whose cost kind is k.
    AmountPtr SearchItemGeneKind(int16_t stage, int16_t k, int16_t n) const;
    int16_t GeneKindCount(int16_t stage, int16_t k) const;
    // The general line of the stage with cost kind k and soil code (or index) v.
    AmountPtr SearchGeneGeoItem(int16_t stage, uint8_t k, int16_t soilCode) const;
    AmountPtr SearchGeneMakeInsItem(int16_t stage, uint8_t k, int16_t index) const;
    // Number of stages recorded in the roll-up lines.
    int16_t StepNum() const;

    // The start-index table: cell (stage, general) = position of the first
    // line of that general group, 0 when it does not exist.
    void SetStartIndex(int16_t stage, int16_t index);
    void RedimStartIndex(int16_t stages);
    void AddStartIndex(int16_t stage, int16_t general, int16_t index);
    int16_t StartIndex(int16_t stage, int16_t general) const;

private:
    enum class DayField { Construct, Calendar };

    // First and last positions of a general group; false when it does not exist.
    bool groupRange(int16_t stage, int16_t general, int32_t& first, int32_t& last) const;
    // Position of the first group that starts after (stage, general); 0 when none.
    int32_t nextGroupStart(int16_t stage, int16_t general) const;
    AmountPtr sibling(const clsAmount& line, int16_t k) const;
    float subDayTotal(uint8_t zp, AmountPtr& line, DayField field) const;
    float stepDayTotal(DayField field) const;

    std::vector<AmountPtr> lines_;
    std::vector<std::array<int16_t, kGenerals + 1>> start_; // [stage][general], both from 1
};

using AmountColPtr = std::shared_ptr<clsAmountCol>;

} // namespace qost
