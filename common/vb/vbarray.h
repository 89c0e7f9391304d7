#pragma once
// Fixed arrays with the index bounds the records declare, so that code reads
// rec.Mmax[0], rec.WakuKeijou(2, 1) or Zahyou(p, k) with the same numbers the
// calculation rules use. Elements lie inline in storage order, which is the
// order the record files hold them in; an index outside the bounds raises
// VB's "subscript out of range" (9).

#include "common/vb/vberror.h"

#include <array>
#include <cstddef>

namespace vb {

// One-dimensional array (Lo To Hi).
template <class T, int Lo, int Hi>
struct Array {
    static_assert(Hi >= Lo);
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);
    using value_type = T;

    std::array<T, count> items{};

    T& operator[](int i) { return items[at(i)]; }
    const T& operator[](int i) const { return items[at(i)]; }
    void fill(const T& value) { items.fill(value); }

    bool operator==(const Array&) const = default;

private:
    static std::size_t at(int i)
    {
        if (i < Lo || i > Hi)
            vb::raise(ErrNo::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - Lo);
    }
};

// Two-dimensional array indexed (direction, item), both from 1, stored
// direction by direction: the Items values of direction 1, then direction 2 ...
template <class T, int Dirs, int Items>
struct Matrix {
    static_assert(Dirs > 0 && Items > 0);
    static constexpr std::size_t count = static_cast<std::size_t>(Dirs * Items);
    using value_type = T;

    std::array<T, count> items{};

    T& operator()(int d, int k) { return items[at(d, k)]; }
    const T& operator()(int d, int k) const { return items[at(d, k)]; }
    void fill(const T& value) { items.fill(value); }

    bool operator==(const Matrix&) const = default;

private:
    static std::size_t at(int d, int k)
    {
        if (d < 1 || d > Dirs || k < 1 || k > Items)
            vb::raise(ErrNo::SubscriptOutOfRange);
        return static_cast<std::size_t>((d - 1) * Items + (k - 1));
    }
};

// Two-dimensional array with two zero-based indices, a(0 To N1 - 1, 0 To
// N2 - 1), stored as VB lays such an array out: the first index runs fastest.
template <class T, int N1, int N2>
struct Grid {
    static_assert(N1 > 0 && N2 > 0);
    static constexpr int extent1 = N1;
    static constexpr int extent2 = N2;
    static constexpr std::size_t count = static_cast<std::size_t>(N1) * static_cast<std::size_t>(N2);
    using value_type = T;

    // Element (i, j) is items[i + j * N1].
    std::array<T, count> items{};

    T& operator()(int i, int j) { return items[at(i, j)]; }
    const T& operator()(int i, int j) const { return items[at(i, j)]; }
    void fill(const T& value) { items.fill(value); }

    bool operator==(const Grid&) const = default;

private:
    static std::size_t at(int i, int j)
    {
        if (i < 0 || i >= N1 || j < 0 || j >= N2)
            vb::raise(ErrNo::SubscriptOutOfRange);
        return static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * static_cast<std::size_t>(N1);
    }
};

} // namespace vb
