#include "cost/anchor/devoanc.h"

// Stand-in bodies of rate family 5: the family prices nothing yet, so a row of it
// gets undefined money and days.

namespace qost {

void clsDevoAnc::DevoA5()
{
    lngSlotKingaku[1] = kLngUnset;
    sglSlotDay[1] = kSglUnset;
}

uint8_t clsDevoAnc::AddSakukouA5(uint8_t)
{
    return 0;
}

uint8_t clsDevoAnc::AddBitKoukanA5()
{
    return 0;
}

uint8_t clsDevoAnc::AddKakukouA5(uint8_t)
{
    return 0;
}

void clsDevoAnc::AddSounyuuA5()
{
}

void clsDevoAnc::AddKakukeiA5()
{
}

void clsDevoAnc::AddTyuunyuuA5()
{
}

void clsDevoAnc::AddKintyouA5()
{
}

void clsDevoAnc::AddIsetuA5()
{
}

void clsDevoAnc::AddAshibaA5()
{
}

void clsDevoAnc::AddZairyouA5()
{
}

int32_t clsDevoAnc::GetTankaSakukouA5(uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaBitKoukanA5()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKakukouA5(uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaSounyuuA5()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKakukeiA5()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaTyuunyuuA5()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaKintyouA5()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaIsetuA5()
{
    return kLngUnset;
}

int32_t clsDevoAnc::GetTankaAshibaA5()
{
    return kLngUnset;
}

float clsDevoAnc::RoumuSakukouA5(uint8_t, int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuBitKoukanA5(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuKakukouA5(uint8_t, int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuSounyuuA5(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuKakukeiA5(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuTyuunyuuA5(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuKintyouA5(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuIsetuA5(int16_t)
{
    return kSglUnset;
}

float clsDevoAnc::RoumuAshibaA5(int16_t)
{
    return kSglUnset;
}

void clsDevoAnc::KikaiSakukouA5(uint8_t)
{
}

void clsDevoAnc::KikaiBitKoukanA5()
{
}

void clsDevoAnc::KikaiKakukouA5(uint8_t)
{
}

void clsDevoAnc::KikaiKakukeiA5()
{
}

void clsDevoAnc::KikaiIsetuA5()
{
}

void clsDevoAnc::KikaiAshibaA5()
{
}

void clsDevoAnc::ZairyouSakukouA5(uint8_t)
{
}

void clsDevoAnc::ZairyouKakukouA5(uint8_t)
{
}

void clsDevoAnc::ZairyouTyuunyuuA5()
{
}

int32_t clsDevoAnc::GetSonmoKakukouA5(uint8_t)
{
    return kLngUnset;
}

float clsDevoAnc::GetBitKoukanDays() const
{
    return kSglUnset;
}

uint8_t clsDevoAnc::GetTdRankA5() const
{
    return 0;
}

QString clsDevoAnc::GetTdRankNameA5(uint8_t) const
{
    return {};
}

void clsDevoAnc::GetKakukouType(uint8_t&) const
{
}

void clsDevoAnc::GetKakukouLength(float&) const
{
}

void clsDevoAnc::GetKakukouKei(float&) const
{
}

int32_t clsDevoAnc::GetTankaTyuunyuuZairyou()
{
    return kLngUnset;
}

float clsDevoAnc::GetResultKonwaRyo(float)
{
    return kSglUnset;
}

float clsDevoAnc::GetResultCementNeriageRyo(float, int16_t)
{
    return kSglUnset;
}

} // namespace qost
