#pragma once
// The steel branch works in SI whatever the library's unit flag; the shared
// helpers it calls (the waler's weight in the bracket load above all) read
// that flag, so a steel calculation sets it for its call and puts it back.

#include "reaction/state/modulestate.h"

#include <cstdint>

namespace kovo::steel {

class SIUnitScope {
public:
    SIUnitScope() : saved_(mSubHanryoku::state().SIunit) { mSubHanryoku::state().SIunit = 1; }
    ~SIUnitScope() { mSubHanryoku::state().SIunit = saved_; }
    SIUnitScope(const SIUnitScope&) = delete;
    SIUnitScope& operator=(const SIUnitScope&) = delete;

private:
    int16_t saved_;
};

} // namespace kovo::steel
