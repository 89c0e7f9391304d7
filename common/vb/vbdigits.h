#pragma once
// The fast form of the simplest number patterns: digit places ("0", "#") and
// at most one point, such as "0", "#0.0", "##0.00" or "0.000". Under such a
// pattern a value prints as Format prints it (a Single taken at 7 significant
// digits, a Double at 15, then rounded at the pattern's decimals with a 5
// going away from zero), and only the number of decimals matters for the
// value read back. These give the same digits as vb::Format without its
// general pattern machinery, so calculations that round hundreds of stored
// values, and loaders that round thousands of points, stay fast.
// vb::RoundByFormat takes this route by itself for such patterns.

#include <QString>

namespace vb {

// The decimals of a pattern made only of "0", "#" and at most one "."
// (the digit places after the point); -1 for any other pattern, also for an
// empty one.
int DigitPatternPlaces(const QString& pattern);

// The value that Format(value, "0.00…") with `places` decimals prints, read
// back as a Double; a value that prints as zero reads back as 0 (never -0).
// Infinity and NaN read back as their general text does (NaN gives 0,
// infinity raises TypeMismatch). A negative `places` raises
// InvalidProcedureCall.
double RoundByDigits(double value, int places);
double RoundByDigits(float value, int places);

// The text Format(value, "0.00…") gives with `places` decimals: at least one
// whole digit, exactly `places` decimals, a minus sign in front of a negative
// value also when it prints as zero ("-0.00"). Infinity and NaN give their
// general text. A negative `places` raises InvalidProcedureCall.
QString FormatDigits(double value, int places);
QString FormatDigits(float value, int places);

} // namespace vb
