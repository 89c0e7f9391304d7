#pragma once
// Small shared pieces of the section data and result classes: the unset
// markers they start from and the error raised for a missing held object.

#include <climits>
#include <cstdint>
#include <memory>

#include "common/vb/vbnum.h"

namespace section {

// A 32-bit whole-number field that has not been given (section sizes).
inline constexpr int32_t UnsetLong = INT32_MIN;

// VB's error 91: an object property that holds no object was used.
[[noreturn]] void raiseMissingObject();

// The held object, or error 91 when the reference is empty.
template <class T>
T& need(const std::shared_ptr<T>& p)
{
    if (!p)
        raiseMissingObject();
    return *p;
}

// A list count as the 16-bit Integer the lists report; more than 32767
// items raise Overflow.
int16_t listCount(std::size_t size);

// The 0-based position of the 1-based Index in a list of size items; an
// Index outside 1..size raises "Subscript out of range".
std::size_t listPosition(int16_t Index, std::size_t size);

} // namespace section
