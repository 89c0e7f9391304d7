// Cost of the anchor panel (kind 27): not priced yet, every result undefined.
#include "cost/structure/devoframe.h"

namespace qost {

void clsDevoFrame::DevoAnchorPanel()
{
    lngItemKingaku[1] = kLngUnset;
    sglItemDay[1] = kSglUnset;
}

void clsDevoFrame::AddPanelSheetFusetu()
{
}

int32_t clsDevoFrame::GetPanelSheetTanka()
{
    return kLngUnset;
}

void clsDevoFrame::AddPanelSheetRoumu()
{
}

void clsDevoFrame::AddPanelSheetZairyou()
{
}

void clsDevoFrame::AddPanelSuetuke()
{
}

int32_t clsDevoFrame::GetPanelSuetukeTanka()
{
    return kLngUnset;
}

void clsDevoFrame::AddPanelRoumu()
{
}

void clsDevoFrame::AddPanelKikai()
{
}

} // namespace qost
