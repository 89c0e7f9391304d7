#include "reaction/side/groundcoef.h"

#include "reaction/frame/hanryokunumeric.h"

#include <cmath>

namespace kovo::side {

namespace {
bool nonZero(std::optional<double> box) { return box && *box != 0; }
} // namespace

void Recalculate(GroundCoefValues& v, std::optional<double> avBox, std::optional<double> eoBox,
                 std::optional<double> alfaBox)
{
    using mSubHanryoku::RoundHalfUp;
    v.Bv = nonZero(avBox) ? RoundHalfUp(float(std::sqrt(v.Av)), 4) : 0.0;
    v.Kvo = nonZero(alfaBox) && nonZero(eoBox) ? RoundHalfUp(float(v.Alfa * v.Eo / 0.3 / 1e4), 2) : 0.0;
    v.K = v.Bv != 0 && v.Kvo != 0 ? RoundHalfUp(float(std::pow(v.Bv / 0.3, -0.75) * v.Kvo), 1) : 0.0;
}

bool GroundCoefInRange(double k)
{
    // The value is a single-precision result held as a double: compare as the
    // box shows it, so 0.1 itself is inside.
    return float(k) >= float(GroundCoefMin) && float(k) <= float(GroundCoefMax);
}

QString GroundCoefRangeMessage()
{
    return QStringLiteral("算出された地盤反力係数 K が入力範囲を越えました。\r"
                          "入力制限 ： 0.1～9999.9 (kN/m3)\r\r"
                          "値を見直してください。");
}

} // namespace kovo::side
