// The main window's "土留めアンカー工計算": the cost checks of the
// earth-retaining anchors, then their anchor settings and result form with
// the request loop (anchorcalcrun.h); and "鋼製腹起こし工計算": the steel
// waler dialogs alone.

#include "main/app/appstate.h"
#include "main/app/calcchecks.h"
#include "main/app/frmmainmenu.h"
#include "main/app/startup.h"
#include "main/anchorcalc/anchorcalcrun.h"
#include "platform/msg/messagebox.h"
#include "reaction/entry/clshanryoku.h"

namespace tervan::app {

void frmMainMenu::cmdDodome_Click(int index)
{
    prj::ProjectData& p = prj::project();
    AppState& app = appState();
    if (index == 1) {
        // The steel waler alone: no cost or input check, but the
        // earth-retaining inclination limits.
        const lumo::AncLimit limits = app.gAnchor->AncLimitGet();
        p.gHanInf.AlfaLimit1 = limits.pusrM0.usrVal[1].sngLow;
        p.gHanInf.AlfaLimit2 = limits.pusrM0.usrVal[1].sngUpp;
        if (!app.gHanryoku)
            return;
        bool isOK = false;
        p.gHanInf = app.gHanryoku->ExecCalcKH(p.gHanInf, p.gHan2Inf, isOK);
        p.gDataModified = isOK;
        return;
    }
    if (index != 0)
        return;
    if (ReportCatalogueFault())
        return;
    qost::typCOND_CHOICE& choice = p.gCondChoice;
    if (CostFilesCheck(choice, app) == CalcCheck::OpenCostSettings) {
        cmdCommon_Click(2);
        return;
    }
    // The steel waler takes the inclination limits of earth-retaining anchors.
    const lumo::AncLimit limits = app.gAnchor->AncLimitGet();
    p.gHanInf.AlfaLimit1 = limits.pusrM0.usrVal[1].sngLow;
    p.gHanInf.AlfaLimit2 = limits.pusrM0.usrVal[1].sngUpp;

    // Earth-retaining anchors are priced without relocation and scaffolding.
    if ((choice.IsIsetu || choice.IsAshiba)
        && msg::MsgBox(QStringLiteral("土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、\n"
                                      "概算工事費設定のチェックを外しますが、よろしいですか？"),
                       msg::vbYesNo | msg::vbInformation, QLatin1String(ProgramTitle))
               == msg::vbYes) {
        choice.IsIsetu = false;
        choice.IsAshiba = false;
    }
    if (CostValuesCheck(choice, p.gDodomeAncInf, true) == CalcCheck::OpenCostSettings) {
        cmdCommon_Click(2);
        return;
    }
    const int16_t hanType = app.gHanryoku ? app.gHanryoku->HanType() : int16_t(0);
    anchorcalc::RunEarthRetainingCalc(p, *app.gAnchor, hanType);
}

} // namespace tervan::app
