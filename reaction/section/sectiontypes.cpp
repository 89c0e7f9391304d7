#include "reaction/section/sectiontypes.h"

namespace section {

void raiseMissingObject()
{
    vb::raise(vb::ErrNo::ObjectNotSet);
}

} // namespace section
