#pragma once
// Tolerant comparison and directed roundings shared by every calculation.
// The roundings first take the value to four decimals (Currency), so the
// representation error of a Single never pushes a value over a grid line.
// A value outside the Currency range raises VbError Overflow.

#include <QString>
#include <cstdint>

namespace CommonEvent {

bool CompareByOperator(double a, const QString& op, double b);
bool IsNearlyEqual(double a, double b, double tolerance);
float RoundUpDigits(float x, int16_t n);   // away from zero onto n decimals
float RoundDownDigits(float x, int16_t n); // toward zero onto n decimals

} // namespace CommonEvent
