#pragma once
// A list of values numbered from 1 that grows as rows are appended, for the
// tables a library reads into memory row by row. An index outside 1..count
// raises "subscript out of range" (9), as an array of the original would.

#include "common/vb/vberror.h"

#include <cstddef>
#include <vector>

namespace vb {

template <class T>
class List {
public:
    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    T& operator[](int i)
    {
        check(i);
        return items_[std::size_t(i - 1)];
    }
    const T& operator[](int i) const
    {
        check(i);
        return items_[std::size_t(i - 1)];
    }
    bool has(int i) const { return i >= 1 && i <= count(); }
    void append(const T& item) { items_.push_back(item); }
    void clear() { items_.clear(); }
    bool operator==(const List&) const = default;

private:
    void check(int i) const
    {
        if (!has(i))
            vb::raise(ErrNo::SubscriptOutOfRange);
    }
    std::vector<T> items_;
};

} // namespace vb
