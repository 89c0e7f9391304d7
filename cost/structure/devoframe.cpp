#include "cost/structure/devoframe.h"

namespace qost {

clsDevoFrame::clsDevoFrame() = default;

void clsDevoFrame::SetCond(const typCOND_CHOICE&, typCOND_COMM&, FrameRows&, uint8_t)
{
}

uint8_t clsDevoFrame::Devo()
{
    return 0;
}

int32_t clsDevoFrame::StepKingaku(uint8_t) const
{
    return kLngUnset;
}

float clsDevoFrame::StepDay(uint8_t) const
{
    return kSglUnset;
}

float clsDevoFrame::GetJujiWakuArea(float, float, float) const
{
    return kSglUnset;
}

void clsDevoFrame::SetFrameRows(FrameRows&, int16_t)
{
}

void clsDevoFrame::NormalizeFrameRow(typCOND_FRAME&)
{
}

void clsDevoFrame::RoundAncNum()
{
}

void clsDevoFrame::SetPriceMtCode()
{
}

void clsDevoFrame::DispatchKind()
{
}

float clsDevoFrame::GetTd() const
{
    return kSglUnset;
}

float clsDevoFrame::GetMaxSize() const
{
    return kSglUnset;
}

float clsDevoFrame::GetDayRateIn() const
{
    return kSglUnset;
}

} // namespace qost
