// Cost of the anchor panel (kind 27): laying a permeable sheet under the
// panels when the row asks for it, setting the panels, the panels as the
// product item; then the row's own line, the stage misc expense and the
// back-fill roll-up.

#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

namespace qost {

namespace {

const typBUGA_HPANEL& panelRates()
{
    return state().bugaData.BugaH.usrAnchorPanel;
}

} // namespace

void clsDevoFrame::DevoAnchorPanel()
{
    if (IsAPLSheetDevo())
        AddPanelSheetFusetu();
    AddPanelSuetuke();
    AddProductItem3();
    AddInputItem(4);
    bytCurItem = 5;
    lngItemKingaku[5] = GetZappiKingakuItem(panelRates().usrZappi);
    AddUragomeItem(panelRates().usrZappi, 5, 6, 7, 8);
}

// The sheet of every panel.
void clsDevoFrame::AddPanelSheetFusetu()
{
    bytCurItem = 1;
    ClearKindKingaku();
    const float area = sglAncNumR == kSglUnset ? kSglUnset : sngSheetMenseki() * sglAncNumR;
    const int32_t u = GetPanelSheetTanka();
    AddSetItemLine(QString(), area, u, QString(), GetDayRate(panelRates().sglVal));
}

int32_t clsDevoFrame::GetPanelSheetTanka()
{
    AddPanelSheetRoumu();
    AddPanelSheetZairyou();
    return CloseSetTanka(panelRates().usrWork, QString());
}

// The crew of one square metre (site manager and slope workers).
void clsDevoFrame::AddPanelSheetRoumu()
{
    const typBUGA_WORK10& t = panelRates().usrWork;
    SetRoumuUse(1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 1);
    const int32_t c = AddRoumuLines(t.usrRow, QStringLiteral("m^2"), 1.0f);
    lngKindKingaku[1] = basMath::GetKingaku(1.0f, c);
    base_.AddAmt(2, zappi, QStringLiteral("労務費"), QString(), QStringLiteral("m^2"), 1.0f, c, kLngUnset, QString(),
                 kSglUnset, kSglUnset, -1, 0);
}

// The sheet itself (part 2 of the panel) per base quantity.
void clsDevoFrame::AddPanelSheetZairyou()
{
    const typBUGA_WORK10& t = panelRates().usrWork;
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 3);
    const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
    const int32_t p = AddPartsLines(0, {2}, t.usrUnit.strTani);
    lngKindKingaku[3] = basMath::GetKingaku(n, p);
    base_.AddAmt(2, zappi, QStringLiteral("材料費"), QString(), t.usrUnit.strTani, n, p, kLngUnset, QString(),
                 kSglUnset, kSglUnset, -1, 0);
}

void clsDevoFrame::AddPanelSuetuke()
{
    bytCurItem = 2;
    ClearKindKingaku();
    sglRowFrameSuryo = sglAncNumR;
    const int32_t u = GetPanelSuetukeTanka();
    AddSetItemLine(QString(), sglAncNumR, u, QString(), GetDayRate(panelRates().sglVal2));
}

int32_t clsDevoFrame::GetPanelSuetukeTanka()
{
    AddPanelRoumu();
    AddPanelKikai();
    return CloseSetTanka(panelRates().usrWork2, QString());
}

// The crew of one panel (site manager, special and ordinary workers).
void clsDevoFrame::AddPanelRoumu()
{
    const typBUGA_WORK10& t = panelRates().usrWork2;
    SetRoumuUse(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 1);
    const int32_t c = AddRoumuLines(t.usrRow, QStringLiteral("基"), 1.0f);
    lngKindKingaku[1] = basMath::GetKingaku(1.0f, c);
    base_.AddAmt(2, zappi, QStringLiteral("労務費"), QString(), QStringLiteral("基"), 1.0f, c, kLngUnset, QString(),
                 kSglUnset, kSglUnset, -1, 0);
}

// The crane for the machine time of one panel.
void clsDevoFrame::AddPanelKikai()
{
    const typBUGA_WORK10& t = panelRates().usrWork2;
    const uint8_t zappi = devoanc::CheckZappiBase(t.usrZappi, 2);
    const float h = basMath::RoundAtUnit(RateOutput(t, 0), 0.001f);
    const int32_t m = AddKikaiLines(0, {1}, {h}, QStringLiteral("基"), 1.0f);
    lngKindKingaku[2] = basMath::GetKingaku(1.0f, m);
    base_.AddAmt(2, zappi, QStringLiteral("機械運転・損料"), QString(), QStringLiteral("基"), 1.0f, m, kLngUnset,
                 QString(), kSglUnset, kSglUnset, -1, 0);
}

} // namespace qost
