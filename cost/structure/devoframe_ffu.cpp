// Cost of the FFU pressure plates (kind 17): one installation item whose
// breakdown holds the crew and the crane of one day for the days one plate
// takes, the plate itself and a misc expense; then the row's own line, the
// stage misc expense and the back-fill roll-up.

#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basdorered.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

namespace qost {

namespace {

const typBUGA_HFFU& ffuRates()
{
    return state().bugaData.BugaH.usrFFUPlate;
}

} // namespace

void clsDevoFrame::DevoFFU()
{
    AddFFUItem();
    AddInputItem(2);
    bytCurItem = 3;
    lngItemKingaku[3] = GetZappiKingakuItem(ffuRates().usrZappi);
    AddUragomeItem(ffuRates().usrZappi, 3, 4, 5, 6);
}

// The plates under the print name of their standard, the shape in the remarks.
void clsDevoFrame::AddFFUItem()
{
    bytCurItem = 1;
    ClearKindKingaku();
    QString kikaku;
    const auto& stdd = state().priceInfo.Stdd;
    const std::size_t row = static_cast<std::size_t>(base_.AncStddIndex);
    if (row != 0 && row < stdd.size())
        kikaku = stdd[row].StddPrintName;
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetFFUTanka();
    const float d = AddFFURoumu(0);
    AddSetItemLine(kikaku, sglAncNumR, u, basDorEred::GetFrameTypeName(11, intStdd1()), d);
}

int32_t clsDevoFrame::GetFFUTanka()
{
    AddFFURoumu(-1);
    AddFFUKikai();
    AddFFUZairyou();
    return CloseSetTanka(ffuRates().usrWork, QString());
}

float clsDevoFrame::AddFFURoumu(int16_t flag)
{
    const typBUGA_WORK10& t = ffuRates().usrWork;
    const float d = GetDayRate(RateOutput(t, GetFFUSizeClass()));
    if (flag == 0)
        return d;
    AddSetRoumuLine(t.usrZappi, t.usrRow, d, QString());
    return 0.0f;
}

void clsDevoFrame::AddFFUKikai()
{
    AddSetKikaiLine(ffuRates().usrWork.usrZappi, AddFFURoumu(0), QStringLiteral("機械運転・損料"));
}

// The plates of the base quantity, at the price of one plate.
void clsDevoFrame::AddFFUZairyou()
{
    const typBUGA_WORK10& t = ffuRates().usrWork;
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 3);
    const float q = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    const int32_t g = AddPartsLines(0, {1}, t.usrUnit.strTani);
    lngKindKingaku[3] = basMath::GetKingaku(q, g);
    base_.AddAmt(2, zappi, QStringLiteral("材料費"), QString(), t.usrUnit.strTani, q, g, kLngUnset, QString(),
                 kSglUnset, kSglUnset, -1, 0);
}

// Square plates by their size (up to 1.6, 1.9, 2.4 m; larger or unset 0),
// cross-shaped plates class 4.
uint8_t clsDevoFrame::GetFFUSizeClass() const
{
    if (intStdd1() != 1)
        return 4;
    const float w = sglVert();
    if (w == kSglUnset)
        return 0;
    if (w <= 1.6f)
        return 1;
    if (w <= 1.9f)
        return 2;
    if (w <= 2.4f)
        return 3;
    return 0;
}

} // namespace qost
