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
    const typBUGA_HPANEL& block = panelRates();
    if (IsAPLSheetDevo()) {
        // The sheet of every panel: the crew of one square metre (site
        // manager and slope workers), the sheet itself (part 2 of the panel)
        // per base quantity.
        const typBUGA_WORK10& t = block.usrWork;
        SetRoumuUse(1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        const float area = sglAncNumR == kSglUnset ? kSglUnset : sngSheetMenseki() * sglAncNumR;
        AddPanelItem(1, t, QStringLiteral("m^2"), area, block.sglVal, [this, &t] {
            const float n = basMath::RoundAtUnit(static_cast<float>(t.usrUnit.intAtari), 0.001f);
            AddUnitLine(t, 3, QStringLiteral("材料費"), t.usrUnit.strTani, n, AddPartsLines(0, {2}, t.usrUnit.strTani));
        });
    }
    // Setting the panels: the crew of one panel (site manager, special and
    // ordinary workers), the crane for the machine time of one panel.
    const typBUGA_WORK10& t = block.usrWork2;
    SetRoumuUse(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    sglRowFrameSuryo = sglAncNumR;
    AddPanelItem(2, t, QStringLiteral("基"), sglAncNumR, block.sglVal2, [this, &t] {
        const float h = basMath::RoundAtUnit(RateOutput(t, 0), 0.001f);
        AddUnitLine(t, 2, QStringLiteral("機械運転・損料"), QStringLiteral("基"), 1.0f,
                    AddKikaiLines(0, {1}, {h}, QStringLiteral("基"), 1.0f));
    });
    AddProductItem3();
    AddFrameTail(block.usrZappi, 4);
}

void clsDevoFrame::AddPanelItem(uint8_t item, const typBUGA_WORK10& table, const QString& unit, float quantity,
                                float output, const std::function<void()>& second)
{
    bytCurItem = item;
    ClearKindKingaku();
    AddUnitLine(table, 1, QStringLiteral("労務費"), unit, 1.0f, AddRoumuLines(table.usrRow, unit, 1.0f));
    second();
    const int32_t u = CloseSetTanka(table, QString());
    AddSetItemLine(QString(), quantity, u, QString(), GetDayRate(output));
}

} // namespace qost
