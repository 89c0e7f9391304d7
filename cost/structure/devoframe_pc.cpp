// Cost of PC frames, PUC pressure plates and Fit frames (kinds 12-14): not priced yet, every result undefined.
#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoPCFrame()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddPCFrameSuetuke(const typBUGA_HPRECAST&)
{
}

int32_t clsDevoFrame::GetPCFrameSuetukeTanka(const typBUGA_HPRECAST&)
{
    return kLngUnset;
}

float clsDevoFrame::AddPCFrameRoumu(const typBUGA_HPRECAST&, int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddPCFrameKikai(const typBUGA_HPRECAST&)
{
}

float clsDevoFrame::GetPCFrameDayRate(float, const typBUGA_HPRECAST&)
{
    return kSglUnset;
}

void clsDevoFrame::AddPCFramePatent(const typBUGA_HPRECAST&)
{
}

void clsDevoFrame::DevoPUCPlate()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddPUCPlateSuetuke(const typBUGA_HPRECAST&)
{
}

int32_t clsDevoFrame::GetPUCPlateSuetukeTanka(const typBUGA_HPRECAST&)
{
    return kLngUnset;
}

float clsDevoFrame::AddPUCPlateRoumu(const typBUGA_HPRECAST&, int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddPUCPlateKikai(const typBUGA_HPRECAST&)
{
}

float clsDevoFrame::GetPUCPlateDayRate(float, const typBUGA_HPRECAST&)
{
    return kSglUnset;
}

void clsDevoFrame::AddPUCPlatePatent(const typBUGA_HPRECAST&)
{
}

void clsDevoFrame::DevoFitFrame()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddFitFrameSuetuke(const typBUGA_HFIT&)
{
}

int32_t clsDevoFrame::GetFitFrameSuetukeTanka(const typBUGA_HFIT&)
{
    return kLngUnset;
}

float clsDevoFrame::AddFitFrameRoumu(const typBUGA_HFIT&, int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddFitFrameKikai(const typBUGA_HFIT&)
{
}

float clsDevoFrame::GetFitFrameDayRate(float, const typBUGA_HFIT&)
{
    return kSglUnset;
}

void clsDevoFrame::AddFitFrameZairyo()
{
}

void clsDevoFrame::AddFitFrameConcrete()
{
}

int32_t clsDevoFrame::GetFitFrameConcreteTanka()
{
    return kLngUnset;
}

void clsDevoFrame::AddFitFrameConcreteRoumu()
{
}

void clsDevoFrame::AddFitFrameConcreteKikai()
{
}

void clsDevoFrame::AddProductItem2()
{
}

void clsDevoFrame::AddProductItem3()
{
}

uint8_t clsDevoFrame::GetSetCorrClass() const
{
    return 0;
}

} // namespace qost
