#include "cost/anchor/devoanc.h"

namespace qost {

float clsDevoAnc::GetAncPlateWeight(float, float)
{
    return kSglUnset;
}

} // namespace qost
