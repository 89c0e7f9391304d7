#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoJujiBlock()
{
}

void clsDevoFrame::AddJujiBlock()
{
}

int32_t clsDevoFrame::GetJujiBlockTanka()
{
    return kLngUnset;
}

void clsDevoFrame::DevoHeibanBlock()
{
}

void clsDevoFrame::AddHeibanBlock()
{
}

int32_t clsDevoFrame::GetHeibanBlockTanka()
{
    return kLngUnset;
}

void clsDevoFrame::DevoRenzokuBan()
{
}

void clsDevoFrame::AddRenzokuBan()
{
}

int32_t clsDevoFrame::GetRenzokuBanTanka(float, float)
{
    return kLngUnset;
}

} // namespace qost
