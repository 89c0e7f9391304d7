// The settings buttons of the main window: "アンカー設定", "反力体設定" and
// "概算工事費設定".

#include "main/app/anchorsettings.h"
#include "main/app/appstate.h"
#include "main/app/costsettings.h"
#include "main/app/frmmainmenu.h"

namespace tervan::app {

void frmMainMenu::cmdCommon_Click(int index)
{
    if (index == 2) {
        AppState& app = appState();
        if (app.gAnchor && app.gFrmSet)
            RunCostSettings(prj::project(), *app.gAnchor, *app.gFrmSet);
        return;
    }
    if (index != 0)
        return; // the reaction-structure settings come with their dialog
    switch (RunAnchorSettings(prj::project(), *appState().gAnchor)) {
    case AnchorOnward::AnchorCalc: // the anchor-work calculation dialog
        cmdAnchor_Click(2);
        break;
    case AnchorOnward::AutoDesign: // the slope-section window
        cmdAnchor_Click(0);
        break;
    case AnchorOnward::ReactionSettings: // the reaction-structure settings come with their dialog
    case AnchorOnward::None:
        break;
    }
}

} // namespace tervan::app
