// The main window's "アンカー工計算": the checks in front of the calculation,
// the anchor-work calculation dialog, and what its result asks for next.

#include "main/app/appstate.h"
#include "main/app/calcchecks.h"
#include "main/app/frmmainmenu.h"
#include "main/app/startup.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmanchorcalc.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/project/ancmres.h"

#include "anchor/result/handover.h"

namespace tervan::app {

void frmMainMenu::AnchorWorkCalc()
{
    // Without its catalogue the calculation has no tendons to work with:
    // the damaged file is named with its delivered copy, and no window opens.
    if (ReportCatalogueFault())
        return;
    prj::ProjectData& p = prj::project();
    AppState& app = appState();
    if (sharedCalcChecks(2, p, app) == CalcCheck::OpenCostSettings) {
        cmdCommon_Click(2);
        return;
    }
    if (app.gAnchor->CheckAncData(p.gAncInf) != 0)
        return;
    p.gAncInf.bytExtType = 0;
    const int16_t hanType = app.gHanryoku ? app.gHanryoku->HanType() : int16_t(0);
    quantity::CDataSuuryouJyouken proposed;
    // The reaction-structure input is checked when "反力体計算へ" is pressed,
    // while the result form with its marks and free lengths is still open.
    lumo::basHandover::SetHandoverCheck([&p, &app] {
        const int16_t code = CheckHanInput(p);
        if (code != 0)
            ShowHanInputError(code, app.gHanryoku ? app.gHanryoku->PGetNameWakuzai(p.gHanInf.Type_Han,
                                                                                  p.gHanInf.FukitukeZai)
                                                  : QString());
        return code == 0;
    });
    const int calcResult = frmAnchorCalc::ShowForm(p, *app.gAnchor, hanType, this, &proposed);
    lumo::basHandover::SetHandoverCheck({});
    switch (calcResult) {
    case 1: // "アンカー設定へ"
        cmdCommon_Click(0);
        break;
    case 2: { // handed over: the plate and its hole and nut diameters too
        const prj::AncMResValues& v = prj::ancMResValues();
        p.gHanInf.PNut = v.value8;
        p.gHanInf.PAna = v.value7;
        p.gHanInf.PPlate = app.gAnchor->AncPlateType();
        p.gHanInf.PAncplateAna = v.value7;
        if (const int16_t code = CheckHanInput(p)) {
            ShowHanInputError(code, app.gHanryoku ? app.gHanryoku->PGetNameWakuzai(p.gHanInf.Type_Han, p.gHanInf.FukitukeZai)
                                                  : QString());
            cmdCommon_Click(1);
        } else {
            cmdAnchor_Click(3);
        }
        break;
    }
    case 3: // the soil classes were confirmed: on to the quantity take-off,
            // whose "OK" or a built sheet puts the design's conditions in
            // the project
        proposed.IsAshiba = p.gCondChoice.IsAshiba;
        proposed.IsIsetu = p.gCondChoice.IsIsetu;
        frmSuuryouJyouken::ShowForm(p.gSuuryouJyouken, proposed, this);
        break;
    default:
        break;
    }
    // The hidden slope-section window takes what this command left (the
    // hand-over's plate and design force among it) as its copies when it is
    // shown again, so its closing keeps them.
}

} // namespace tervan::app
