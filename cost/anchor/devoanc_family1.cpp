#include "cost/anchor/devoanc.h"

// Stand-in bodies of rate family 1: the family prices nothing yet, so a row of it
// gets undefined money and days.

namespace qost {

void clsDevoAnc::DevoA1()
{
    lngSlotKingaku[1] = kLngUnset;
    sglSlotDay[1] = kSglUnset;
}

uint8_t clsDevoAnc::AddSakukouA1(uint8_t)
{
    return 0;
}

void clsDevoAnc::AddTendonA1()
{
}

uint8_t clsDevoAnc::AddTyuunyuuA1(uint8_t)
{
    return 0;
}

void clsDevoAnc::AddKintyouA1()
{
}

void clsDevoAnc::AddIsetuA1()
{
}

void clsDevoAnc::AddAshibaA1()
{
}

void clsDevoAnc::AddZairyouA1()
{
}

int32_t clsDevoAnc::GetTankaSakukouA1(uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaTendonA1()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaTyuunyuuA1()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKintyouA1()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaIsetuA1()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaAshibaA1()
{
    return kLngUnset;
}

float clsDevoAnc::RoumuSakukouA1(uint8_t, int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuTendonA1(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuTyuunyuuA1(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuKintyouA1(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuIsetuA1(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuAshibaA1(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::GetTendonBugaA1() const
{
    return kSglUnset;
}

} // namespace qost
