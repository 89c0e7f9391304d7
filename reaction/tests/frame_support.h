#pragma once
// Shared set-up of the frame-calculation tests: a fresh library state in the
// chosen unit system with the SS400 allowable stresses of the delivered table,
// and small records of the structure kinds.

#include "reaction/record/haninf.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/state/modulestate.h"

#include <gtest/gtest.h>

namespace kovo {

namespace frametest {

inline void freshState(int16_t siUnit)
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = siUnit;
    auto& ss400 = st.Kikaku.KozaiSS400Table;
    ss400[1] = {1400, 2100, 140, 210};
    ss400[2] = {800, 1200, 80, 120};
}

// A record of the given kind with the working defaults and the frame shape
// (spans n and l, arms la and lb per direction).
inline typHanInf record(int16_t kind, float n1, float l1, float la1, float lb1, float n2, float l2, float la2,
                        float lb2)
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    r.Type_Han = kind;
    r.WakuKeijou(1, 1) = n1;
    r.WakuKeijou(1, 2) = l1;
    r.WakuKeijou(1, 3) = la1;
    r.WakuKeijou(1, 4) = lb1;
    r.WakuKeijou(2, 1) = n2;
    r.WakuKeijou(2, 2) = l2;
    r.WakuKeijou(2, 3) = la2;
    r.WakuKeijou(2, 4) = lb2;
    return r;
}

inline void setSection(typHanInf& r, int d, float b, float h, float deff)
{
    r.DanmenKeijou(d, 1) = b;
    r.DanmenKeijou(d, 2) = h;
    r.DanmenKeijou(d, 3) = deff;
}

// Runs f and expects VB's "division by zero" (11), or its "overflow" (6),
// which VB reports for 0 / 0.
template <class F>
void expectDivisionByZero(F f, int number = 11)
{
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), number);
    }
}

} // namespace frametest

} // namespace kovo
