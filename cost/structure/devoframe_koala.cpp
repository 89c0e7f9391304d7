// Cost of the Koala pressure plate (kind 23): not priced yet, every result undefined.
#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoKoalaPlate()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddKoalaPlateSuetuke(const typBUGA_WORK10&)
{
}

int32_t clsDevoFrame::GetKoalaPlateSuetukeTanka(const typBUGA_WORK10&, const QString&)
{
    return kLngUnset;
}

float clsDevoFrame::AddKoalaPlateRoumu(const typBUGA_WORK10&, const QString&, int16_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddKoalaPlateKikai(const typBUGA_WORK10&)
{
}

uint8_t clsDevoFrame::GetKoalaPlateOutputIndex()
{
    return 0;
}

float clsDevoFrame::GetKoalaPlateDays(float)
{
    return kSglUnset;
}

void clsDevoFrame::AddKoalaKimenSeikei(const typBUGA_WORK10&)
{
}

int32_t clsDevoFrame::GetKoalaKimenSeikeiTanka(const typBUGA_WORK10&, const QString&)
{
    return kLngUnset;
}

void clsDevoFrame::AddKoalaKimenRoumu(const typBUGA_WORK10&, const QString&)
{
}

} // namespace qost
