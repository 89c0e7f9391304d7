// Cost of GRASP pressure plates (kind 18): not priced yet, every result undefined.
#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoGrasp()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

int32_t clsDevoFrame::GetGraspZairyouTanka(uint8_t)
{
    return kLngUnset;
}

float clsDevoFrame::GetPartsSuryoGRASP(uint8_t)
{
    return kSglUnset;
}

} // namespace qost
