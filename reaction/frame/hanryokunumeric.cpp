/*
 * Binds the library's unit flag to the shared numeric routines; the correction receives the flag
 * on each call, and the record's stored Td' follows Td unchanged unless Hosei is exactly 1.
 */
#include "reaction/frame/hanryokunumeric.h"

#include "reaction/record/haninf.h"
#include "reaction/state/modulestate.h"

#include "common/numeric/roundhalfup.h"

namespace kovo {

namespace mSubHanryoku {

float RoundHalfUp(float x, int16_t n)
{
    return numeric::RoundHalfUp(x, n);
}

float CalcHoseiAnchor(float sekkeiAnchor, float hoseiH, float hoseiV)
{
    return numeric::CalcHoseiAnchor(sekkeiAnchor, hoseiH, hoseiV, state().SIunit);
}

void UpdateHoseiAnchor(typHanInf& r)
{
    r.HoseiAnchor = r.Hosei == 1 ? CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V) : r.SekkeiAnchor;
}

} // namespace mSubHanryoku

} // namespace kovo
