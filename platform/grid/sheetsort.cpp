/*
 * Produces a row order without moving rows: a list of row numbers is stably sorted, and its
 * comparison fetches the key cells' texts on demand and asks compareForSort about each key until
 * one decides.
 */
#include "grid/sheetsort.h"

#include "common/vb/vbnum.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace grid {

namespace {

std::optional<double> numberOf(const QString& text)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    return vb::CDblText(text);
}

int sign(double d)
{
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

} // namespace

int compareForSort(const QString& a, const QString& b, SortOrder order)
{
    const bool aEmpty = a.trimmed().isEmpty();
    const bool bEmpty = b.trimmed().isEmpty();
    // Returning before the order is applied keeps a descending key from flipping empties to the
    // front; two empties tie as 1 - 1 = 0.
    if (aEmpty || bEmpty)
        return int(aEmpty) - int(bEmpty);

    const std::optional<double> x = numberOf(a);
    const std::optional<double> y = numberOf(b);
    int ascending;
    if (x && y)
        ascending = sign(*x - *y);
    else if (x || y)
        ascending = x ? -1 : 1;
    else
        ascending = sign(a.compare(b));
    // For "9" and "10", sign(-1) gives -1 ascending and 1 descending.
    return order == SortOrder::Ascending ? ascending : -ascending;
}

std::vector<int> sortedRowOrder(int rowCount, const std::vector<SortKey>& keys,
                                const std::function<QString(int column, int row)>& cellText)
{
    // A negative rowCount is clamped, so it yields an empty order.
    std::vector<int> order(std::size_t(std::max(rowCount, 0)));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int r1, int r2) {
        for (const SortKey& key : keys) {
            const int c = compareForSort(cellText(key.column, r1), cellText(key.column, r2), key.order);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    return order;
}

} // namespace grid
