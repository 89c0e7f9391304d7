#pragma once
// VB's Format function for the numeric patterns the system uses: "0", "#",
// ".", "," (thousands grouping), literal texts, percent, and two or three
// sections separated by ";". Rounding is half away from zero on the decimal
// digits the value prints with: a Single is taken at 7 significant digits and a
// Double at 15, as VB does, so 2.45! formats to "2.5" at one decimal.

#include <QString>

namespace vb {

QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);

// Formats with the pattern and reads the text back as a number: the stored-
// rounded convention of the calculations ("what is printed is what was computed").
float RoundByFormat(float value, const QString& pattern);
double RoundByFormat(double value, const QString& pattern);

} // namespace vb
