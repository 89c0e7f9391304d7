#include "cost/anchor/devoanc.h"

// Stand-in bodies of rate family 6: the family prices nothing yet, so a row of it
// gets undefined money and days.

namespace qost {

void clsDevoAnc::DevoRSI()
{
    lngSlotKingaku[1] = kLngUnset;
    sglSlotDay[1] = kSglUnset;
}

uint8_t clsDevoAnc::AddSakukouRSI(uint8_t)
{
    return 0;
}

uint8_t clsDevoAnc::AddTyuunyuuRSI(uint8_t)
{
    return 0;
}

void clsDevoAnc::AddInjectionRSI()
{
}

void clsDevoAnc::AddRepeatPourRSI()
{
}

void clsDevoAnc::AddTendonRSI()
{
}

void clsDevoAnc::AddKintyouRSI()
{
}

void clsDevoAnc::AddIsetuRSI()
{
}

void clsDevoAnc::AddAshibaRSI()
{
}

void clsDevoAnc::AddZairyouRSI()
{
}

int32_t clsDevoAnc::GetTankaSakukouRSI(uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaTyuunyuuRSI()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaInjectionRSI()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaRepeatPourRSI()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaTendonRSI()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKintyouRSI()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaIsetuRSI()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaAshibaRSI()
{
    return kLngUnset;
}

float clsDevoAnc::RoumuSakukouRSI(uint8_t, int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuTyuunyuuRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuInjectionRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuRepeatPourRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuTendonRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuKintyouRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuIsetuRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuAshibaRSI(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::GetTendonBugaRSI() const
{
    return kSglUnset;
}

} // namespace qost
