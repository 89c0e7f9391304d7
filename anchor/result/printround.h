#pragma once
// Fast forms of the number patterns the result rows use most ("0", "#0.0",
// "##0.00", ... : digit places and a point only): a Single rounded as Format
// prints it (7 significant digits, then half away from zero at the pattern's
// decimals) and read back, and the text Format gives. The same digits as
// vb::Format without its general pattern machinery; every pattern-based
// rounding of a result row goes through here, so a calculation of several
// hundred patterns stays fast. Values too large for the fast path go through
// vb::Format itself.

#include <QString>

namespace lumo::printed {

// The value of Format(v, pattern) read back as a Double, for a pattern with
// `places` decimals and at least one "0" before the point.
double Rounded(float v, int places);

// Format(v, pattern) for such a pattern.
QString Text(float v, int places);

} // namespace lumo::printed
