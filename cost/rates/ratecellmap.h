#pragma once
// Cell-to-member maps of the rate editors: for every value cell of an
// editor's grids, the member of the working copy it shows. The editors fill
// and read their grids through the map, and the tests read the same table.
//
// A member that the loaded block does not have (an array smaller than the
// editor indexes) has no pointer: its cell stays empty and locked, and the
// block keeps the file's bounds on saving. A cell with everyProduct shows one
// product's value and, only when it was edited, stores the value into every
// product row it stands for.

#include "platform/grid/sheetmodel.h"

#include "cost/engine/basmath.h"

#include "common/vb/dynarray.h"

#include <QString>

#include <functional>
#include <vector>

namespace qost::rates {

template <class Block>
struct RateCell {
    QString grid;  // the grid's object name
    int col = 0;   // data column and row, from 1
    int row = 0;
    std::function<float*(Block&)> member;
    // Stores an edited value into every product row (set only for such cells).
    std::function<void(Block&, float)> everyProduct;
    // The cell is shown but cannot be edited (its value passes through).
    bool lockedCell = false;
};

template <class Block>
using RateCellMap = std::vector<RateCell<Block>>;

// The element, or nullptr when an index lies outside the array.
template <class T>
T* at(vb::DynArray<T, 1>& a, long long i)
{
    return i >= 0 && std::size_t(i) < a.count(0) ? &a(i) : nullptr;
}
template <class T>
T* at(vb::DynArray<T, 2>& a, long long i, long long j)
{
    return i >= 0 && j >= 0 && std::size_t(i) < a.count(0) && std::size_t(j) < a.count(1) ? &a(i, j) : nullptr;
}
template <class T>
T* at(vb::DynArray<T, 3>& a, long long i, long long j, long long k)
{
    return i >= 0 && j >= 0 && k >= 0 && std::size_t(i) < a.count(0) && std::size_t(j) < a.count(1)
                   && std::size_t(k) < a.count(2)
               ? &a(i, j, k)
               : nullptr;
}

// The grids of an editor by object name (nullptr for a name it lacks).
using SheetLookup = std::function<grid::SheetModel*(const QString& grid)>;

// Writes every mapped cell: the member's text (SglToText, so the undefined
// value shows empty), or an empty locked cell where the block has no member.
template <class Block>
void ShowCells(const RateCellMap<Block>& map, Block& work, const SheetLookup& sheets)
{
    for (const RateCell<Block>& c : map) {
        grid::SheetModel* sheet = sheets(c.grid);
        if (!sheet)
            continue;
        float* m = c.member(work);
        sheet->setText(c.col, c.row, m ? basMath::SglToText(*m) : QString());
        sheet->setLocked(c.col, c.row, !m || c.lockedCell);
    }
}

// Reads every mapped cell back with TextToSgl (an empty cell stores the
// undefined value -9E10); cells without a member are skipped.
template <class Block>
void ReadCells(const RateCellMap<Block>& map, Block& work, const SheetLookup& sheets)
{
    for (const RateCell<Block>& c : map) {
        grid::SheetModel* sheet = sheets(c.grid);
        float* m = c.member(work);
        if (!sheet || !m)
            continue;
        const float v = basMath::TextToSgl(sheet->text(c.col, c.row));
        if (c.everyProduct) {
            if (v != *m)
                c.everyProduct(work, v);
        } else {
            *m = v;
        }
    }
}

} // namespace qost::rates
