/*
 * Computes the load position and the three member heights from the drawing dimensions in closed
 * form, rejecting unusable input first and unusable results before rounding. It keeps no state.
 */
#include "reaction/steel/pedestaldims.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace kovo {

namespace steel {

namespace {

// Negative values pass here; DaizaDims::assignable later sorts out results that are not positive.
bool usable(float x)
{
    return x != 0 && x != vb::UnsetSingle && std::isfinite(x);
}

} // namespace

std::optional<DaizaDims> CalcDaizaDims(const DaizaDimsInput& in)
{
    for (float x : {in.G1, in.G2, in.E1, in.E2, in.D})
        if (!usable(x))
            return std::nullopt;
    if (!std::isfinite(in.n) || !std::isfinite(in.m) || !std::isfinite(in.alfa))
        return std::nullopt;
    const float theta = float(in.alfa * 3.1415926535897 / 180);
    const double s = std::sin(double(theta));
    const double c = std::cos(double(theta));
    const double t = std::tan(double(theta));
    const double n = in.n, m = in.m, G1 = in.G1, G2 = in.G2, E1 = in.E1, E2 = in.E2, D = in.D;

    // At alpha 0 the formulas reduce to h1 = h3 = E1 and a = n, a quick test after a change.
    const double den2 = n + G1 + m + G2 - D * c;
    const double den3 = t * s + 2 * c;
    // cos(theta) of 0 (alpha 90 degrees) leaves tan without meaning.
    if (den2 == 0 || den3 == 0 || std::abs(c) < 1e-12)
        return std::nullopt;
    const double h1 = G1 * t + E1;
    const double h2 = ((n + G1 + m) * E2 - E2 * D * c + (D * s + E1) * G2) / den2;
    const double h3 = (2 * (n + G1) * s + 2 * E1 * c) / den3;
    const double a = ((2 * n - E1 * t) * c - G1 * s * t) / den3;
    // The bound also keeps a within the range of a VB Long, which CLng needs.
    for (double v : {h1, h2, h3, a})
        if (!std::isfinite(v) || std::abs(v) > 1e9)
            return std::nullopt;

    const QString pattern = in.rounding == 0 ? QStringLiteral("0") : QStringLiteral("0.0");
    DaizaDims r;
    r.h1 = vb::RoundByFormat(float(h1), pattern);
    r.h2 = vb::RoundByFormat(float(h2), pattern);
    r.h3 = vb::RoundByFormat(float(h3), pattern);
    // Whole millimetres whatever the rounding choice, which affects only the heights.
    r.a = float(vb::CLng(a));
    return r;
}

} // namespace steel

} // namespace kovo
