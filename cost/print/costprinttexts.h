#pragma once
// Texts shared by the paper and the document cost tables: the kind word of
// the title (which also fixes the library's sub-title for some kinds), the
// per-quantity text of a breakdown heading, and the number texts of the
// table cells with their ranges.

#include "cost/engine/amount.h"

#include <QString>

#include <cstdint>

namespace qost::printtexts {

// The total row's name: six half-width spaces, 合, an ideographic space, 計.
extern const QString kTotalName;

// The title's kind word ("アンカー工 ", "維持管理工 ", "反力体工 ") of an
// estimate kind; sets state().devoSubTitle for the kinds whose sub-title is
// fixed and leaves it for the anchor kinds 1, 2, 5 and 6.
QString KindTitle(int16_t devoKind);

// The stage suffix "(d段/t段)".
QString StageSuffix(int16_t curDan, int16_t totalDan);

// "(" + the quantity as plain text + the unit of a heading's last line; with
// unitAsSquare, "m^2" reads "㎡".
QString AtariText(const clsAmount& last, bool unitAsSquare);

// Quantity: empty when undefined; -999.999 to 9999.999 as "###0.000";
// outside, outOfRange.
QString Quantity(float value, const QString& outOfRange);
// The paper's quantity: right-aligned to 8 characters, "####.###" outside.
QString PaperQuantity(float value);
// Unit price: -999999 to 9999999 as "#,###,##0", outside "#,###,###".
QString UnitPrice(int32_t value);
// Amount: empty when undefined, otherwise "###,###,##0" (a total of a
// billion yen and more in full, "1,234,567,890").
QString Amount(int32_t value);
// A day value: empty when undefined, none for -1 (no days for the line),
// otherwise with the pattern.
QString DayText(float value, const QString& pattern, const QString& none);

} // namespace qost::printtexts
