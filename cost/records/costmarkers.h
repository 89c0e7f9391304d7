#pragma once
// Markers of the cost library for a value that was not entered or not
// computed. Totals carry them on: one undefined part makes the total undefined.

#include <cstdint>

namespace qost {

// Single quantity, length, day value or rate not defined (the Single nearest
// to -9E10; a file holds it as "-9E+10").
inline constexpr float kSglUnset = -9E10f;
// Long amount or unit price not defined, also an amount that was not computed.
inline constexpr int32_t kLngUnset = -9999999;
// Integer code or index not entered.
inline constexpr int16_t kIntUnset = -1;
// Integer count not entered (maintenance settings).
inline constexpr int16_t kCountUnset = -32768;
// Double setting not entered.
inline constexpr double kDblUnset = -1E+308;
// Single setting not entered (ExchangeRate only).
inline constexpr float kRateUnset = -1E+38f;
// Single day value: construction days are not supported for this item.
inline constexpr float kDayNone = -1.0f;

// A product above this many yen is not computed.
inline constexpr double kMaxKingaku = 999999999.0;

} // namespace qost
