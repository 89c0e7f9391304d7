/*
 * Gives checked access to the candidate table, whose direction counts from 0 and bar size from 1:
 * at(1, 12) reads rows[1][11].
 */
#include "reaction/section/sectiondesignvars.h"

#include "common/vb/vberror.h"

namespace kovo {

namespace section {

typTekkinKouho& TekkinKouhoTable::at(int16_t dir, int16_t index)
{
    // Tested while still signed, because a negative index cast to size_t would become a huge one.
    if (dir < 0 || dir > 1 || index < 1 || index > 12)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return rows[static_cast<std::size_t>(dir)][static_cast<std::size_t>(index - 1)];
}

const typTekkinKouho& TekkinKouhoTable::at(int16_t dir, int16_t index) const
{
    if (dir < 0 || dir > 1 || index < 1 || index > 12)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return rows[static_cast<std::size_t>(dir)][static_cast<std::size_t>(index - 1)];
}

} // namespace section

} // namespace kovo
