#include "main/exchange/vertextable.h"

#include <algorithm>
#include <cmath>

namespace tervan::exchange {

namespace {

int64_t cellIndex(double v)
{
    // Far beyond any section coordinate the cells merge; the points in them
    // are still compared one by one.
    constexpr double Limit = 4e18;
    if (!std::isfinite(v))
        return 0;
    const double c = std::floor(v / VertexTable::Tolerance);
    return int64_t(std::clamp(c, -Limit, Limit));
}

bool same(const section::typZAHYOU& a, const section::typZAHYOU& b)
{
    return std::fabs(a.X - b.X) < VertexTable::Tolerance && std::fabs(a.Y - b.Y) < VertexTable::Tolerance;
}

} // namespace

VertexTable::Cell VertexTable::cellOf(const section::typZAHYOU& p)
{
    return Cell{cellIndex(p.X), cellIndex(p.Y)};
}

void VertexTable::clear()
{
    points_.clear();
    cells_.clear();
}

int VertexTable::FindVertex(const section::typZAHYOU& p) const
{
    // Equal points lie at most one cell apart in each direction.
    const Cell c = cellOf(p);
    int best = -1;
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const auto it = cells_.find(Cell{c.x + dx, c.y + dy});
            if (it == cells_.end())
                continue;
            for (int n : it->second) {
                if ((best < 0 || n < best) && same(points_[size_t(n)], p))
                    best = n;
            }
        }
    }
    return best;
}

void VertexTable::reserve(size_t n)
{
    points_.reserve(n);
    cells_.reserve(n);
}

int VertexTable::AddVertex(const section::typZAHYOU& p)
{
    const int found = FindVertex(p);
    if (found >= 0)
        return found;
    const int n = int(points_.size());
    points_.push_back(p);
    cells_[cellOf(p)].push_back(n);
    return n;
}

} // namespace tervan::exchange
