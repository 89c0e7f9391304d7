#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoGenbaWaku()
{
}

void clsDevoFrame::AddGenbaWaku(Grid&)
{
}

void clsDevoFrame::AddGenbaKobari(Grid&)
{
}

int32_t clsDevoFrame::GetGenbaWakuTanka(const typBUGA_HBLOCK&, float, float, float, float)
{
    return kLngUnset;
}

void clsDevoFrame::AddGenbaPartsLine(uint8_t, float&, float)
{
}

float clsDevoFrame::GetWakuLength10m(Grid&) const
{
    return kSglUnset;
}

float clsDevoFrame::GetWakuLengthCell(Grid&) const
{
    return kSglUnset;
}

float clsDevoFrame::GetKobariLength(const Grid&, Grid&) const
{
    return kSglUnset;
}

float clsDevoFrame::GetWakuFormArea(float, float, float, float, float, float)
{
    return kSglUnset;
}

void clsDevoFrame::DevoFukitukeWaku()
{
}

void clsDevoFrame::AddFukitukeWaku(Grid&)
{
}

void clsDevoFrame::AddFukitukeKobari(Grid&)
{
}

float clsDevoFrame::GetFukitukeDayRate(float) const
{
    return kSglUnset;
}

int16_t clsDevoFrame::GetFukitukeSizeIndex(float)
{
    return 0;
}

int32_t clsDevoFrame::BuildUpTanka(const typBUGA_HBLOCK&, float, float, const QString&)
{
    return kLngUnset;
}

float clsDevoFrame::GetWakuLength(Grid&) const
{
    return kSglUnset;
}

void clsDevoFrame::AddFrameTail(const typBUGA_ZAPPI&, uint8_t)
{
}

} // namespace qost
