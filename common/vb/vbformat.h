#pragma once
// VB's Format function for the numeric patterns the system uses: "0", "#",
// ".", "," (thousands grouping), literal texts, percent, and two or three
// sections separated by ";". Rounding is half away from zero on the decimal
// digits the value prints with: a Single is taken at 7 significant digits and a
// Double at 15, as VB does, so 2.45! formats to "2.5" at one decimal.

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
float RoundByFormat(float value, const QString& pattern);
double RoundByFormat(double value, const QString& pattern);

} // namespace vb
