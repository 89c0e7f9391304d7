#include "cost/anchor/devoanc.h"

namespace qost {

uint8_t clsDevoAnc::Devo()
{
    return 0;
}

} // namespace qost
