#pragma once
// The entry helpers of the cost library's rate and price forms (basF_BUGA):
// the range check of a typed number with its "入力エラー" message, numbers
// aligned in fixed-width text, the typed value as a Single, and emptying the
// value cells of a grid. Plain functions on texts and sheets; the boxes that
// use them are in cost/forms.

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>

namespace qost::basF_BUGA {

// Results of CheckInputRange.
inline constexpr int16_t InputOk = 0;
inline constexpr int16_t InputNotNumeric = 1;
inline constexpr int16_t InputOutOfRange = 2; // also a blank entry

// Checks an entry against minimum .. maximum (both inclusive, compared in
// single precision). 0 a number within the range; 1 not numeric; 2 blank or
// out of range. On 1 and 2 the message (item name, what is wrong, and for 2
// the range with both bounds in format) becomes the last input-error message
// and, with show 1, is shown in an exclamation box titled "入力エラー".
int16_t CheckInputRange(const QString& itemName, const QString& entry, float minimum, float maximum, int16_t show,
                        const QString& format);

// The message of the last entry CheckInputRange refused.
QString LastInputError();

// The number in fixed-width text: formatted with format, the integer part
// right-aligned in intWidth, the decimals left-aligned in decWidth (a format
// without a point gets decWidth + 1 blanks after it). Empty for a text that
// is no number, and for an integer part wider than intWidth when the text
// has a point.
QString FormatAlign(const QString& value, const QString& format, int16_t intWidth, int16_t decWidth);
QString FormatAlign(float value, const QString& format, int16_t intWidth, int16_t decWidth);

// The entry as a Single: 0 for a blank text; otherwise its number (callers
// check with CheckInputRange first; a text that is no number raises the
// type-mismatch error).
float ValSng(const QString& value);

// Empties the text of every cell from (firstCol, firstRow) to the sheet's
// last column and row; types, formats and locks stay.
void ClearSpreadCells(grid::SheetModel& sheet, int32_t firstCol, int32_t firstRow);

} // namespace qost::basF_BUGA
