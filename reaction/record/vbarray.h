#pragma once
// Fixed arrays of the records with the index bounds the records declare, so
// that code reads rec.Mmax[0] or rec.WakuKeijou(2, 1) with the same numbers
// the calculation rules use. Elements lie inline in storage order; an index
// outside the bounds raises VB's "subscript out of range" (9).

#include "common/vb/vberror.h"

#include <array>
#include <cstddef>

// One-dimensional array (Lo To Hi).
template <class T, int Lo, int Hi>
struct VbArray {
    static_assert(Hi >= Lo);
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);
    using value_type = T;

    std::array<T, count> items{};

    T& operator[](int i)
    {
        if (i < Lo || i > Hi)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const
    {
        if (i < Lo || i > Hi)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    void fill(const T& value) { items.fill(value); }

    bool operator==(const VbArray&) const = default;
};

// Two-dimensional array indexed (direction, item), both from 1, stored
// direction by direction: the Items values of direction 1, then direction 2 ...
template <class T, int Dirs, int Items>
struct VbMatrix {
    static constexpr std::size_t count = static_cast<std::size_t>(Dirs * Items);
    using value_type = T;

    std::array<T, count> items{};

    T& operator()(int d, int k)
    {
        if (d < 1 || d > Dirs || k < 1 || k > Items)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        return items[static_cast<std::size_t>((d - 1) * Items + (k - 1))];
    }
    const T& operator()(int d, int k) const
    {
        if (d < 1 || d > Dirs || k < 1 || k > Items)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        return items[static_cast<std::size_t>((d - 1) * Items + (k - 1))];
    }
    void fill(const T& value) { items.fill(value); }

    bool operator==(const VbMatrix&) const = default;
};
