#include "cost/anchor/devoanc.h"

// Stand-in bodies of rate family 3: the family prices nothing yet, so a row of it
// gets undefined money and days.

namespace qost {

void clsDevoAnc::DevoNM()
{
    lngSlotKingaku[1] = kLngUnset;
    sglSlotDay[1] = kSglUnset;
}

uint8_t clsDevoAnc::AddSakukouNM(uint8_t)
{
    return 0;
}

uint8_t clsDevoAnc::AddTyuunyuuNM(uint8_t)
{
    return 0;
}

void clsDevoAnc::AddIsetuNM()
{
}

void clsDevoAnc::AddKoujouKumitateNM()
{
}

void clsDevoAnc::AddGenbaKumitateNM()
{
}

void clsDevoAnc::AddSounyuuNM()
{
}

void clsDevoAnc::AddKintyouNM()
{
}

void clsDevoAnc::AddToubuNM()
{
}

int32_t clsDevoAnc::GetTankaSakukouNM(uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaTyuunyuuNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaIsetuNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKoujouKumitateNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaGenbaKumitateNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaSounyuuNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKintyouNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaToubuNM()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetZairyouTankaNM(uint8_t)
{
    return kLngUnset;
}

uint8_t clsDevoAnc::GetTdRankNM() const
{
    return 0;
}

uint8_t clsDevoAnc::GetTdRankHeadNM() const
{
    return 0;
}

QString clsDevoAnc::GetTdRankNMName(uint8_t) const
{
    return {};
}

QString clsDevoAnc::GetTdRankHeadNMName(uint8_t) const
{
    return {};
}

QString clsDevoAnc::GetTendonRank30Name(uint8_t)
{
    return {};
}

} // namespace qost
