#include "reaction/section/sectiontypes.h"

namespace kovo {

namespace section {

void raiseMissingObject()
{
    vb::raise(vb::ErrNo::ObjectNotSet);
}

} // namespace section

} // namespace kovo
