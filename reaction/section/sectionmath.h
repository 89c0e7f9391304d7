#pragma once
// Arithmetic of the section design with VB's failures instead of inf or NaN:
// a zero divisor raises "Division by zero", a square root or fractional power
// of a negative number "Invalid procedure call", a value beyond the Single
// range on storing "Overflow".

#include <QString>

namespace kovo {

namespace section {

double Div(double a, double b);            // raises 11 when b is 0
double Sqr(double x);                      // raises 5 when x < 0
double Pow(double base, double exponent);  // raises 5 for a negative base with a fractional exponent
// The value that formatting v with the pattern (digits "0", "#" and one ".")
// and reading the text back gives, as a Single: the stored-rounded convention
// of the section results. A Double is printed with 15 significant digits, a
// Single with 7, as VB prints each type.
float Rounded(double v, const QString& pattern);
float Rounded(float v, const QString& pattern);

} // namespace section

} // namespace kovo
