#pragma once
// The input rules of the steel waler conditions: the check "計算" runs
// before the waler check, and the spacings the concentrated load derives
// from the span and the left spacing.

#include "reaction/record/haninf.h"

#include <QString>

namespace kovo {

namespace steel {

// The first failing rule as its message, or an empty text when the input is
// complete. The single-member record is not a failure (see below).
QString WalerInputError(const typHanInf& rec);

// A record stored with a single waler member is calculated as a pair: the
// warning shown before the calculation goes on.
QString SingleMemberWarning();

// Concentrated load: right spacing = max(0, l - left spacing), unset when
// either is unset, and bracket spacing = l. Uniform load: nothing changes.
void SetLoadCaseValues(const typHanInf& rec, typHan2Inf& rec2);

} // namespace steel

} // namespace kovo
