/*
 * Keeps the program-wide list of grid limit tables and looks up tables by owner and grid name, and
 * blocks by cell.
 */
#include "grid/gridlimits.h"

namespace grid {
namespace {

std::vector<const GridLimits*>& tables()
{
    // Created on first use, so tables registering during static initialisation find it ready
    // whatever the order of the source files.
    static std::vector<const GridLimits*> all;
    return all;
}

} // namespace

const ColumnLimit* GridLimits::limitOf(int col, int row, int lastRow) const
{
    // Where blocks overlap, the first one listed wins.
    for (const ColumnLimit& c : columns)
        if (c.covers(col, row, lastRow))
            return &c;
    return nullptr;
}

GridLimitsEntry::GridLimitsEntry(const GridLimits& table)
{
    tables().push_back(&table);
}

const std::vector<const GridLimits*>& gridLimitsTables()
{
    return tables();
}

const GridLimits* gridLimitsFor(const QString& owner, const QString& gridName)
{
    for (const GridLimits* t : tables())
        if (owner == QLatin1String(t->owner) && gridName == QLatin1String(t->grid))
            return t;
    return nullptr;
}

} // namespace grid
