#pragma once
// VB's Format function for the numeric patterns the system uses: "0", "#",
// ".", "," (thousands grouping), literal texts, percent, and two or three
// sections separated by ";". Rounding is half away from zero on the decimal
// digits the value prints with: a Single is taken at 7 significant digits and a
// Double at 15, as VB does, so 2.45! formats to "2.5" at one decimal.
//
// Places: "0" always prints a digit, "#" only a significant one (so "#.00" of
// 0.5 is ".50" and "#0.00" is "0.50"); "#" places after the point are optional
// decimals ("0.0#"). Digits the whole part has no room for go to its first
// place. "," between digit places groups thousands; commas straight after the
// last place of the whole part divide by 1000 each. "%" multiplies by 100.
// Other characters, a character after a backslash and text in double quotes
// print as they stand.
// Sections: "positive;negative;zero". With one section (or an empty negative
// section) a negative value gets a minus sign in front, also when it rounds to
// zero ("-0", "-0.00"), as VB prints it; the negative section formats the
// magnitude without a sign; the zero section serves a value that is exactly 0.
// An empty section falls back to the first. An empty pattern gives CStr's form.
// Scientific ("0.00E+00") and date patterns are not handled: their letters
// print as literal text.

#include <QString>
#include <cstdint>

namespace vb {

QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);
// Whole numbers format with all their digits (and keep calls with an int from
// being ambiguous between float and double).
QString Format(int32_t value, const QString& pattern);
QString Format(int64_t value, const QString& pattern);

// Formats with the pattern and reads the text back as a number: the stored-
// rounded convention of the calculations ("what is printed is what was computed").
// A text without any digit (a value that "#" prints as nothing) reads as 0; a
// pattern whose literal text makes the result unreadable raises TypeMismatch.
// Patterns of digit places and one point only take the fast route of
// vbdigits.h, with the same result.
float RoundByFormat(float value, const QString& pattern);
double RoundByFormat(double value, const QString& pattern);

} // namespace vb
