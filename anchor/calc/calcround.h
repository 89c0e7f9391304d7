#pragma once
// The roundings of the anchor calculation. Every value is rounded the way a
// fixed-decimal number format shows it (halves away from zero) and read back
// as a Single, so the stored number is the shown one. Which overload runs
// follows the type of the expression, as in the formulas: a Single expression
// is taken at 7 significant digits, one that involves a Double (pi, 0.004)
// at 15.

#include <cstdint>

namespace lumo {

struct CalcContext;

namespace basCal {

// pi as the formulas write it.
inline constexpr double kPi = 3.1415926535897;
// kgf to N: a force in tf times this is kN, a stress in kgf/cm2 times
// this / 100 is N/mm2.
inline constexpr double kGravity = 9.80665;

// A gravitational value in SI units (a force in tf as kN, a stress in
// kgf/cm2 as N/mm2); an SI value (si true) passes through.
inline float ForceInKN(float value, bool si)
{
    return si ? value : static_cast<float>(value * kGravity);
}
inline float StressInNmm2(float value, bool si)
{
    return si ? value : static_cast<float>(value * kGravity / 100);
}

// x rounded to d decimals (0 to 4), halves away from zero.
float R(float x, int d);
float R(double x, int d);

// Rounding with halves to the even neighbour at d decimals (VB's Round).
double RoundEven(double x, int d);

// A length in metres rounded up onto two decimals: R(x + 0.004, 2), plus 0.01
// when x is still above it. x is taken as the Single it is stored in, so a
// length already on a whole centimetre (3.10 m) stays as it is and never
// gains 0.01 from the binary form of its decimals.
float RoundUpCenti(float x);

// Whole centimetres (unit 0: rounded up) or whole millimetres (unit 1:
// nearest) of a length l given in that unit. False when l is not a finite
// number that fits a Long.
bool WholeLength(float l, int16_t unit, int32_t& n);
bool WholeLength(double l, int16_t unit, int32_t& n);

// Rounded up to a multiple of step: c = Int(x / step), one more when x - c
// step is not zero at four decimals, then R(c step, 2). A step that is not
// positive returns x.
float RoundUpTo(float x, float step);

// La rounded up to the rounding unit of the record's standard (usrCond
// element bytAssType); x itself when that unit is not positive.
float RoundUpLa(const CalcContext& ctx, float x);

} // namespace basCal
} // namespace lumo
