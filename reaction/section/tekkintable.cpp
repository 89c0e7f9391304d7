/*
 * Holds one non-owning pointer to the bar table and hands out its rows by 1-based index, falling
 * back to an empty table while no pointer is set.
 */
#include "reaction/section/tekkintable.h"

#include "common/vb/vberror.h"

namespace kovo {

namespace section {

namespace {
const TekkinTable* g_table = nullptr;

const TekkinTable& emptyTable()
{
    static const TekkinTable empty;
    return empty;
}
} // namespace

const TekkinRow& TekkinTable::row(int16_t index) const
{
    if (index < 1 || index > 12)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // Row 1 is rows[0] and row 12 is rows[11]; the check above must come first, as an index of 0
    // would wrap to a huge size_t.
    return rows[static_cast<std::size_t>(index - 1)];
}

TekkinRow& TekkinTable::row(int16_t index)
{
    if (index < 1 || index > 12)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return rows[static_cast<std::size_t>(index - 1)];
}

const TekkinTable& CurrentTekkinTable()
{
    return g_table ? *g_table : emptyTable();
}

void SetTekkinTable(const TekkinTable* table)
{
    g_table = table;
}

} // namespace section

} // namespace kovo
