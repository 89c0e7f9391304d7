#include "main/app/anchorsettings.h"

#include "main/app/appstate.h"

#include "anchor/entry/clsanchor.h"
#include "common/vb/vberror.h"

namespace tervan::app {

AnchorOnward RunAnchorSettings(prj::ProjectData& p, lumo::clsAnchor& anchor)
{
    p.gAncInf.bytExtType = 0;
    lumo::typ_Anc quantity; // the form's quantity conditions: the project keeps its own
    bool isOK = false;
    p.gAncInf = anchor.DataSetting(p.gAncInf, p.gSelectAncNumType, p.gSelectType, vb::need(p.gDataCheck), quantity,
                                   p.gCondChoice.TeityakuMethod, p.gCondChoice.LiftoffHead, p.gCondChoice.FixHead,
                                   isOK);
    if (!isOK)
        return AnchorOnward::None;
    // Only a confirmed form changes the project; a cancel keeps an earlier
    // change marked, so it is still saved and still offered on New or Open.
    p.gDataModified = true;
    appState().AutoDataChanged = true;
    switch (anchor.frmAnchorClose_Flag()) {
    case 2: return AnchorOnward::AnchorCalc;
    case 3: return AnchorOnward::ReactionSettings;
    case 4: return AnchorOnward::AutoDesign;
    default: return AnchorOnward::None;
    }
}

} // namespace tervan::app
