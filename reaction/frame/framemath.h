#pragma once
// Shorthands of the frame calculation: the three roundings at n decimals, the
// constants the calculations share, and a division that raises VB's
// "division by zero" (11) where the rules leave the divisor unguarded, so that
// no infinity or NaN reaches a result.

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/state/modulestate.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbnum.h"

#include <cstdint>

namespace kovo {

namespace mSubHanryoku::calc {

inline constexpr double Pi = 3.1415926535897;
inline constexpr double E = 2.71828182846;

inline float halfUp(double x, int n) { return RoundHalfUp(float(x), int16_t(n)); }
inline float up(double x, int n) { return CommonEvent::RoundUpDigits(float(x), int16_t(n)); }
inline float down(double x, int n) { return CommonEvent::RoundDownDigits(float(x), int16_t(n)); }
inline double div(double a, double b) { return vb::Div(a, b); }

inline bool isSI() { return state().SIunit == 1; }

// The anchor force a step works with: Td' when the reduction applies, else
// Td. Recomputes HoseiAnchor whenever Hosei is not 0.
inline float anchorForce(typHanInf& r, bool onlyWhenHoseiIsOne)
{
    if (r.Hosei != 0)
        r.HoseiAnchor = CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V);
    const bool reduced = onlyWhenHoseiIsOne ? r.Hosei == 1 : r.Hosei != 0;
    return reduced ? r.HoseiAnchor : r.SekkeiAnchor;
}

} // namespace mSubHanryoku::calc

} // namespace kovo
