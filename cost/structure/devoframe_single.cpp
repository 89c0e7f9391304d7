// Cost of plates and frames priced by one installation item (kinds 19, 21, 22, 24-26): not priced yet, every result undefined.
#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoMetalFrame()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddMetalFrameSuetuke()
{
}

int32_t clsDevoFrame::GetMetalFrameSuetukeTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddMetalFrameRoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddMetalFrameKikai()
{
}

float clsDevoFrame::GetMetalFrameDayRate(float)
{
    return kSglUnset;
}

void clsDevoFrame::DevoACRFrame()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddACRFrameSuetuke()
{
}

int32_t clsDevoFrame::GetACRFrameSuetukeTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddACRFrameRoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddACRFrameKikai()
{
}

float clsDevoFrame::GetACRFrameDayRate(float)
{
    return kSglUnset;
}

uint8_t clsDevoFrame::GetACRFrameOutputIndex()
{
    return 0;
}

void clsDevoFrame::DevoGETPlate()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddGETPlateSuetuke()
{
}

int32_t clsDevoFrame::GetGETPlateSuetukeTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddGETPlateRoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddGETPlateKikai()
{
}

float clsDevoFrame::GetGETPlateDayRate(float)
{
    return kSglUnset;
}

void clsDevoFrame::DevoRCBlock()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddRCBlockSuetuke()
{
}

int32_t clsDevoFrame::GetRCBlockSuetukeTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddRCBlockRoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddRCBlockKikai()
{
}

float clsDevoFrame::GetRCBlockDayRate(float)
{
    return kSglUnset;
}

uint8_t clsDevoFrame::GetRCBlockOutputIndex()
{
    return 0;
}

void clsDevoFrame::DevoKITPlate()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddKITPlateSuetuke()
{
}

int32_t clsDevoFrame::GetKITPlateSuetukeTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddKITPlateRoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddKITPlateKikai()
{
}

float clsDevoFrame::GetKITPlateDayRate(float)
{
    return kSglUnset;
}

float clsDevoFrame::GetKITPlateOutput()
{
    return kSglUnset;
}

void clsDevoFrame::DevoDSPlate()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddDSPlateSuetuke()
{
}

int32_t clsDevoFrame::GetDSPlateSuetukeTanka()
{
    return kLngUnset;
}

float clsDevoFrame::AddDSPlateRoumu(int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddDSPlateKikai()
{
}

float clsDevoFrame::GetDSPlateDayRate(float)
{
    return kSglUnset;
}

float clsDevoFrame::GetDSPlateOutput()
{
    return kSglUnset;
}

} // namespace qost
