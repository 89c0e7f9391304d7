#pragma once
// The vertex table of the common terrain file: every distinct point of the
// section once, numbered from 0 in the order the points were first added.
// Two points are the same vertex when both |ΔX| and |ΔY| are below 1e-6 m.
//
// Points are filed in a grid of cells one tolerance wide, so a look-up
// compares only the points of the nine cells around it; the number found is
// still the lowest of the equal vertices, as a scan from vertex 0 would give.

#include "main/section/sectiondata.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tervan::exchange {

class VertexTable {
public:
    static constexpr double Tolerance = 1e-6;

    void clear();
    // Room for n points without regrowing.
    void reserve(size_t n);
    // Adds the point unless an equal vertex is there already; the number of
    // the vertex that stands for it.
    int AddVertex(const section::typZAHYOU& p);
    // Number of the first vertex equal to p; -1 when none is.
    int FindVertex(const section::typZAHYOU& p) const;

    int count() const { return int(points_.size()); }
    const section::typZAHYOU& at(int n) const { return points_[size_t(n)]; }

private:
    struct Cell {
        int64_t x = 0;
        int64_t y = 0;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const
        {
            return std::hash<int64_t>()(c.x) ^ (std::hash<int64_t>()(c.y) * 0x9E3779B97F4A7C15ULL);
        }
    };
    static Cell cellOf(const section::typZAHYOU& p);

    std::vector<section::typZAHYOU> points_;
    std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
};

} // namespace tervan::exchange
