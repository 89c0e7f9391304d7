#pragma once
// The VB run-time error a call raises, for tests that expect one.

#include "common/vb/vberror.h"

#include <functional>

namespace testsupport {

// The number of the vb::VbError that call raises; 0 when it raises none.
inline int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace testsupport
