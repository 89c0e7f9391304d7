#include "reaction/section/sectiontypes.h"

#include "common/vb/vberror.h"

namespace section {

void raiseMissingObject()
{
    vb::raise(vb::ErrNo::ObjectNotSet);
}

int16_t listCount(std::size_t size)
{
    if (size > 32767)
        vb::raise(vb::ErrNo::Overflow);
    return static_cast<int16_t>(size);
}

std::size_t listPosition(int16_t Index, std::size_t size)
{
    if (Index < 1 || static_cast<std::size_t>(Index) > size)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return static_cast<std::size_t>(Index - 1);
}

} // namespace section
