#pragma once
// Helpers of the anchor-work estimator that the other estimators use too:
// cleaning an anchor row of values that count as not entered, and whether a
// line kind counts in the base of a miscellaneous-expense setting.

#include "cost/files/bugarecord.h"
#include "cost/records/condrecords.h"

namespace qost::devoanc {

// Integers below 0 become -1; lengths, counts, spacings and forces below 0
// become -9E10; a free length of 0 or below becomes -9E10 (to be derived).
void NormalizeCondAnc(typCOND_ANC& row);

// 1 when a line of kind lineKind (1 labour, 2 machine and wear, 3 material)
// counts in the base of the setting: the same kind, base 7 (all), base 4 with
// 1 or 2, base 5 with 1 or 3, base 6 with 2 or 3; otherwise 0.
uint8_t CheckZappiBase(const typBUGA_ZAPPI& setting, uint8_t lineKind);

} // namespace qost::devoanc
