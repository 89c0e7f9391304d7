#pragma once
// A fixed two-dimensional array with two zero-based indices (a(0 To N1 - 1,
// 0 To N2 - 1)), stored with the first index running fastest, as the section
// and slope-range arrays are declared. Code reads a(i, j) with the same
// numbers the drawing and the engine use; an index outside the bounds raises
// VB's "subscript out of range" (9).

#include "common/vb/vberror.h"

#include <array>
#include <cstddef>

namespace section {

template <class T, int N1, int N2>
struct Grid2 {
    static_assert(N1 > 0 && N2 > 0);
    static constexpr int extent1 = N1;
    static constexpr int extent2 = N2;
    static constexpr std::size_t count = static_cast<std::size_t>(N1) * static_cast<std::size_t>(N2);
    using value_type = T;

    // Element (i, j) is items[i + j * N1].
    std::array<T, count> items{};

    T& operator()(int i, int j)
    {
        if (i < 0 || i >= N1 || j < 0 || j >= N2)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        return items[static_cast<std::size_t>(i + j * N1)];
    }
    const T& operator()(int i, int j) const
    {
        if (i < 0 || i >= N1 || j < 0 || j >= N2)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        return items[static_cast<std::size_t>(i + j * N1)];
    }
    void fill(const T& value) { items.fill(value); }

    bool operator==(const Grid2&) const = default;
};

} // namespace section
