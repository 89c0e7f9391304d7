#include "numeric/commonevent.h"

#include "numeric/fixedpoint.h"
#include "vb/vbnum.h"

#include <cmath>

namespace CommonEvent {

namespace {

constexpr double kTolerance = 1E-6;

} // namespace

bool IsNearlyEqual(double a, double b, double tolerance)
{
    const double diff = std::fabs(a - b);
    return diff < tolerance;
}

bool CompareByOperator(double a, const QString& op, double b)
{
    if (op == QLatin1String("<="))
        return a < b || IsNearlyEqual(a, b, kTolerance);
    if (op == QLatin1String(">="))
        return a > b || IsNearlyEqual(a, b, kTolerance);
    if (op == QLatin1String(">"))
        return a > b && !IsNearlyEqual(a, b, kTolerance);
    if (op == QLatin1String("<"))
        return a < b && !IsNearlyEqual(a, b, kTolerance);
    if (op == QLatin1String("="))
        return IsNearlyEqual(a, b, kTolerance);
    return false;
}

// Both roundings work on four-decimal fixed point so that the representation
// error of a Single (0.1 is a little above 0.1) never pushes a value over a
// grid line.
float RoundUpDigits(float x, int16_t n)
{
    const float p = vb::CSng(std::pow(10.0, n));
    const int64_t X = vb::ToCurrency(x);
    const int64_t P = vb::ToCurrency(p);
    const int64_t XP = numeric::fixedMul(X, P);
    const int64_t q = x >= 0 ? numeric::fixedNeg(numeric::fixedFloor(numeric::fixedNeg(XP)))
                             : numeric::fixedFloor(XP);
    return vb::CSng(vb::Div(vb::FromCurrency(q), static_cast<double>(p)));
}

float RoundDownDigits(float x, int16_t n)
{
    const double p = std::pow(10.0, n);
    const int64_t X = vb::ToCurrency(x);
    const int64_t P = vb::ToCurrency(p);
    const int64_t XP = numeric::fixedMul(X, P);
    const int64_t q = x >= 0 ? numeric::fixedFloor(XP)
                             : numeric::fixedNeg(numeric::fixedFloor(numeric::fixedNeg(XP)));
    return vb::CSng(vb::Div(vb::FromCurrency(q), p));
}

} // namespace CommonEvent
