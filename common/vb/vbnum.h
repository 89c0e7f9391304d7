#pragma once
// VB's number semantics, used everywhere the system converts, rounds or prints
// a number: Int, Fix, CInt/CLng (halves to even), CSng with overflow, Val,
// Currency scaling (four decimals), the printed forms of Single and Double,
// and the markers the system uses for "not set".

#include <QString>
#include <cstdint>

namespace vb {

// Markers for "not set" / "not computed".
inline constexpr float UnsetSingle = -1E+38f;
inline constexpr double UnsetDouble = -1E+308;
inline constexpr int16_t UnsetInteger = -32768;
inline constexpr double Unset9E10 = -9E10;
inline constexpr int UnsetMinusOne = -1;
inline constexpr int32_t NotComputed = -9999999;

// Int: floor. Fix: truncation toward zero. NaN or infinity raise Overflow.
double Int(double x);
double Fix(double x);

// CInt / CLng / CByte: round half to even; a result out of range (or NaN) raises
// VbError Overflow (6).
int16_t CInt(double x);
int32_t CLng(double x);
uint8_t CByte(double x);
// CSng / CDbl of a double: overflow (beyond the Single range, NaN, inf) raises 6.
float CSng(double x);
double CDbl(double x); // checks finiteness only

// Checked arithmetic for the places where VB would raise Overflow / Division by
// zero instead of producing inf or a wrapped integer.
// Div: b == 0 raises DivisionByZero (11), 0 / 0 raises Overflow (6) as in VB;
// a quotient beyond the Double range raises Overflow.
double Div(double a, double b);
int16_t AddInt(int32_t a, int32_t b); // result checked against Integer range

// Val: the leading number of a text (blanks, tabs and line feeds skipped
// wherever they stand, "&H"/"&O" prefixes, exponent with E or D, "." as the
// only decimal point, so "1,000" gives 1); 0 when there is none. A number
// beyond the Double range raises Overflow.
double Val(const QString& text);

// Is the text a number the way VB's IsNumeric sees it (blanks around allowed,
// sign, decimal point, exponent, thousands commas)?
bool IsNumeric(const QString& text);
// Converts like CDbl on a text; raises TypeMismatch (13) when not numeric.
double CDblText(const QString& text);

// Currency: the value times 10 000 rounded half to even into a 64-bit integer;
// a value out of range raises Overflow.
int64_t ToCurrency(double x);
double FromCurrency(int64_t c);

// The text VB's CStr/Str give: Single with at most 7 significant digits, Double
// with at most 15, no trailing zeros, exponent form from 1E+07 (Single) or
// 1E+15 (Double) up and below 1E-04, written as VB writes it ("1E+38",
// "1.5E-07"). CStr has no leading blank and keeps the zero before the point
// ("0.5"); Str puts a blank before a non-negative number and drops that zero
// (" .5", "-.5").
QString CStr(float x);
QString CStr(double x);
QString Str(float x);
QString Str(double x);
// Whole numbers print all their digits (these overloads keep calls with an
// int from being ambiguous between float and double).
QString CStr(int32_t x);
QString CStr(int64_t x);
QString Str(int32_t x);
QString Str(int64_t x);

} // namespace vb
