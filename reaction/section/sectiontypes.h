#pragma once
// Small shared pieces of the section data and result classes: the unset
// markers they start from and the error raised for a missing held object.

#include <climits>
#include <cstdint>

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace section {

// A 32-bit whole-number field that has not been given (section sizes).
inline constexpr int32_t UnsetLong = INT32_MIN;

// VB's error 91: an object property that holds no object was used.
[[noreturn]] void raiseMissingObject();

// The held object, or error 91 when the reference is empty.
using vb::need;

} // namespace section

} // namespace kovo
