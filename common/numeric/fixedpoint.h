#pragma once
// Arithmetic on four-decimal fixed-point values (VB's Currency: a 64-bit count
// of ten-thousandths, made with vb::ToCurrency). A result outside the range
// raises VbError Overflow.

#include <cstdint>

namespace numeric {

// a × b, the product's fifth and later decimals rounded half to even.
int64_t fixedMul(int64_t a, int64_t b);
// The largest whole number not above c (as a fixed-point value).
int64_t fixedFloor(int64_t c);
// -c.
int64_t fixedNeg(int64_t c);

} // namespace numeric
