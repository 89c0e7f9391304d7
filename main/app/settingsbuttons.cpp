// The settings buttons of the main window: "アンカー設定", "反力体設定" and
// "概算工事費設定".

#include "main/app/anchorsettings.h"
#include "main/app/appstate.h"
#include "main/app/filecommands.h"
#include "main/app/costsettings.h"
#include "main/app/frmmainmenu.h"
#include "main/autodesign/hanreptrange.h"

#include "reaction/entry/clshanryoku.h"
#include "reaction/section/datacontener.h"

namespace tervan::app {

void frmMainMenu::cmdCommon_Click(int index)
{
    if (index == 1) {
        RunReactionSettings();
        return;
    }
    if (index == 2) {
        AppState& app = appState();
        if (app.gAnchor && app.gFrmSet)
            RunCostSettings(prj::project(), *app.gAnchor, *app.gFrmSet);
        return;
    }
    if (index != 0)
        return;
    switch (RunAnchorSettings(prj::project(), *appState().gAnchor)) {
    case AnchorOnward::AnchorCalc: // the anchor-work calculation dialog
        cmdAnchor_Click(2);
        break;
    case AnchorOnward::AutoDesign: // the slope-section window
        cmdAnchor_Click(0);
        break;
    case AnchorOnward::ReactionSettings:
        cmdCommon_Click(1);
        break;
    case AnchorOnward::None:
        break;
    }
}

void frmMainMenu::RunReactionSettings()
{
    prj::ProjectData& p = prj::project();
    auto& a = appState();
    ClearUnsetHanValues();
    prj::ShareSiteTexts(p);
    // The container holds the project's own objects: confirmed changes land in them.
    kovo::DataContener container;
    container.SeinouKeisuu = p.gSeinouKeisuu ? p.gSeinouKeisuu : std::make_shared<kovo::CDataSeinouKeisuu>();
    container.Uragome = p.gUragome ? p.gUragome : std::make_shared<kovo::CDataUragome>();
    // The back-fill page's price and rate views open on the project's cost files.
    autodesign::HandCostChoice(*a.gHanryoku, p.gCondChoice);
    if (a.gHanryoku->ShowfrmSetting(p.gHanInf, p.gHan2Inf, container)) {
        p.gSeinouKeisuu = container.SeinouKeisuu;
        p.gUragome = container.Uragome;
        if (p.gHanInf.Type_Han >= 0 && p.gHanInf.Type_Han <= 4)
            p.Auto.AutoNiji.intHaitiType = 1;
        p.gDataModified = true;
        // A section window used before starts afresh from the new structure.
        a.AutoDataChanged = true;
    }
    switch (a.gHanryoku->ReturnFlag()) {
    case 1:
        cmdAnchor_Click(3);
        break;
    case 2:
        cmdAnchor_Click(0);
        break;
    default:
        break;
    }
}

} // namespace tervan::app
