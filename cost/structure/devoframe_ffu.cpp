// Cost of FFU pressure plates (kind 17): not priced yet, every result undefined.
#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoFFU()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddFFUItem()
{
}

int32_t clsDevoFrame::GetFFUTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddFFURoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddFFUKikai()
{
}

void clsDevoFrame::AddFFUZairyou()
{
}

uint8_t clsDevoFrame::GetFFUSizeClass() const
{
    return 0;
}

} // namespace qost
