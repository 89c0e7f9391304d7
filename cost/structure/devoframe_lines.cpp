#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::AddInputItem(uint8_t)
{
}

void clsDevoFrame::AddItemLine(const QString&, float, int32_t, int32_t, const QString&, float, int16_t)
{
}

void clsDevoFrame::AddProductLine(uint8_t, float, uint8_t)
{
}

int32_t clsDevoFrame::AddRoumuLines(const typBUGA_ROW&, const QString&, float)
{
    return kLngUnset;
}

int32_t clsDevoFrame::AddRoumuLinesDiv(const typBUGA_ROW&, float&, const QString&, float)
{
    return kLngUnset;
}

QString clsDevoFrame::GetKikaiTani(int16_t)
{
    return {};
}

int32_t clsDevoFrame::AddKikaiLines(uint8_t, const std::vector<int16_t>&, const std::vector<float>&, const QString&, float)
{
    return kLngUnset;
}

int32_t clsDevoFrame::AddPartsLines(uint8_t, const std::vector<uint8_t>&, const QString&)
{
    return kLngUnset;
}

float clsDevoFrame::GetPartsSuryo(uint8_t)
{
    return kSglUnset;
}

void clsDevoFrame::AddConcreteLine(const typBUGA_WORK10&, float)
{
}

uint8_t clsDevoFrame::GetConcreteKind() const
{
    return 0;
}

void clsDevoFrame::AddGoukeiLine(uint8_t, const QString&, float, const QString&, uint8_t)
{
}

void clsDevoFrame::AddSyoukeiLine(uint8_t, const QString&, float, const QString&, uint8_t)
{
}

int32_t clsDevoFrame::AddGoukeiTanka(uint8_t, const QString&, float, const QString&)
{
    return kLngUnset;
}

void clsDevoFrame::AddItemGoukei(uint8_t, const QString&, float, const QString&, uint8_t, int32_t&)
{
}

void clsDevoFrame::AddZappiLine(uint8_t, const typBUGA_ZAPPI&, uint8_t, const QString&)
{
}

int32_t clsDevoFrame::AddZappiGoukei(uint8_t, const typBUGA_ZAPPI&, const QString&, float, const QString&, uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoFrame::AddZappiSyoukei(uint8_t, const typBUGA_ZAPPI&, const QString&, float, const QString&, uint8_t)
{
    return kLngUnset;
}

int32_t clsDevoFrame::GetZappiKingaku(const typBUGA_ZAPPI&) const
{
    return kLngUnset;
}

int32_t clsDevoFrame::GetZappiKingakuItem(const typBUGA_ZAPPI&) const
{
    return kLngUnset;
}

void clsDevoFrame::AddUragomeItem(const typBUGA_ZAPPI&, uint8_t, uint8_t, uint8_t, uint8_t)
{
}

int32_t clsDevoFrame::GetUragomeTanka(QString&, QString&) const
{
    return kLngUnset;
}

float clsDevoFrame::GetUragomeDay() const
{
    return kSglUnset;
}

float clsDevoFrame::GetItemDay(float, float) const
{
    return kSglUnset;
}

float clsDevoFrame::GetClassDay(float, float)
{
    return kSglUnset;
}

float clsDevoFrame::GetDayRate(float)
{
    return kSglUnset;
}

void clsDevoFrame::ClearItemKingaku()
{
}

void clsDevoFrame::ClearKindKingaku()
{
}

void clsDevoFrame::ClearClassKingaku()
{
}

int32_t clsDevoFrame::SumItemKingaku() const
{
    return kLngUnset;
}

int32_t clsDevoFrame::SumKindKingaku() const
{
    return kLngUnset;
}

int32_t clsDevoFrame::SumClassKingaku() const
{
    return kLngUnset;
}

float clsDevoFrame::SumItemDay() const
{
    return kSglUnset;
}

float clsDevoFrame::SumKindDay() const
{
    return kSglUnset;
}

void clsDevoFrame::InitStepKingaku()
{
}

int32_t clsDevoFrame::SumStepKingaku() const
{
    return kLngUnset;
}

float clsDevoFrame::SumStepDay() const
{
    return kSglUnset;
}

float clsDevoFrame::SumFrameSuryo() const
{
    return kSglUnset;
}

} // namespace qost
