#pragma once
// The ground reaction coefficient of the ground under a structure from the
// loading area Av, the deformation modulus E0 and the coefficient alpha:
// Bv = sqrt(Av), kv0 = alpha * E0 / 0.3 (shown x 10^4 kN/m3) and
// k = kv0 * (Bv / 0.3)^(-3/4), each rounded half up in single precision.

#include <QString>

#include <optional>

namespace kovo::side {

struct GroundCoefValues {
    double Av = 0;
    double Bv = 0;
    double Eo = 0;
    double Alfa = 0;
    double Kvo = 0;
    double K = 0;
};

// Recomputes Bv, Kvo and K of v. Whether a step runs is decided by what the
// boxes hold (an empty box counts as 0); the arithmetic uses the stored
// values, which keep their last accepted value when a box held an entry that
// was ignored.
void Recalculate(GroundCoefValues& v, std::optional<double> avBox, std::optional<double> eoBox,
                 std::optional<double> alfaBox);

// The accepted range of the coefficient, bounds included.
inline constexpr double GroundCoefMin = 0.1;
inline constexpr double GroundCoefMax = 9999.9;
bool GroundCoefInRange(double k);
// The three-line refusal of a coefficient outside the range (lines joined by CR).
QString GroundCoefRangeMessage();

} // namespace kovo::side
