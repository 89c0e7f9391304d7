#include "anchor/result/resulttable.h"

#include "common/vb/vberror.h"

#include <algorithm>

namespace lumo {

void ResultTable::setMaxRows(int rows)
{
    rows_.resize(static_cast<std::size_t>(std::max(rows, 0)));
}

ResultCell& ResultTable::cell(int column, int row)
{
    if (column < 1 || column > kColumns || row < 1 || row > maxRows())
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("ResultTable"));
    return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

const ResultCell& ResultTable::cell(int column, int row) const
{
    return const_cast<ResultTable*>(this)->cell(column, row);
}

void ResultTable::clearTexts()
{
    for (auto& row : rows_)
        for (ResultCell& c : row)
            c.text.clear();
}

} // namespace lumo
