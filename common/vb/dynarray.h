#pragma once
// Dynamic arrays (ReDim) of N dimensions, every one running from 0 to an
// upper index that the owner stores beside the array, as the labour-rate
// record does. Elements lie in one vector, the first index outermost. An
// index outside the bounds raises VB's "subscript out of range" (9).

#include "common/vb/vberror.h"

#include <array>
#include <cstddef>
#include <vector>

namespace vb {

template <class T, std::size_t N>
class DynArray {
public:
    DynArray() { dims_.fill(0); }

    // Re-dimensions to the element counts given (upper index + 1 per
    // dimension); the old elements are discarded.
    void redim(const std::array<std::size_t, N>& counts)
    {
        dims_ = counts;
        std::size_t total = 1;
        for (std::size_t c : counts)
            total *= c;
        items_.assign(total, T{});
    }

    // Re-dimensions keeping every element whose indexes exist in both shapes;
    // new positions hold T{} (VB's ReDim Preserve, widened to every dimension).
    void redimPreserve(const std::array<std::size_t, N>& counts)
    {
        DynArray<T, N> wider;
        wider.redim(counts);
        std::array<std::size_t, N> idx{};
        if (!items_.empty()) {
            for (std::size_t flat = 0; flat < items_.size(); ++flat) {
                std::size_t rest = flat;
                bool inside = true;
                for (std::size_t d = N; d-- > 0;) {
                    idx[d] = rest % dims_[d];
                    rest /= dims_[d];
                    if (idx[d] >= counts[d])
                        inside = false;
                }
                if (inside)
                    wider.items_[wider.offset(idx)] = items_[flat];
            }
        }
        *this = std::move(wider);
    }

    std::size_t count(std::size_t dim) const { return dims_[dim]; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    template <class... I>
    T& operator()(I... i)
    {
        static_assert(sizeof...(I) == N);
        return items_[checkedOffset({static_cast<long long>(i)...})];
    }
    template <class... I>
    const T& operator()(I... i) const
    {
        static_assert(sizeof...(I) == N);
        return items_[checkedOffset({static_cast<long long>(i)...})];
    }

    // The elements in storage order (first index outermost).
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    bool operator==(const DynArray&) const = default;

private:
    std::size_t offset(const std::array<std::size_t, N>& idx) const
    {
        std::size_t off = 0;
        for (std::size_t d = 0; d < N; ++d)
            off = off * dims_[d] + idx[d];
        return off;
    }
    std::size_t checkedOffset(const std::array<long long, N>& idx) const
    {
        std::size_t off = 0;
        for (std::size_t d = 0; d < N; ++d) {
            if (idx[d] < 0 || static_cast<std::size_t>(idx[d]) >= dims_[d])
                vb::raise(ErrNo::SubscriptOutOfRange);
            off = off * dims_[d] + static_cast<std::size_t>(idx[d]);
        }
        return off;
    }

    std::array<std::size_t, N> dims_;
    std::vector<T> items_;
};

} // namespace vb
