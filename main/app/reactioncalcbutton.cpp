// The main window's "反力体計算": the checks in front of the calculation, the
// library's calculation dialog of the project's kind, and the way back to the
// reaction-structure settings.

#include "main/app/appstate.h"
#include "main/app/calcchecks.h"
#include "main/app/filecommands.h"
#include "main/app/frmmainmenu.h"
#include "main/autodesign/hanreptrange.h"

#include "reaction/entry/clshanryoku.h"
#include "reaction/section/datacontener.h"

namespace tervan::app {

namespace {

template <class T>
void copyInto(std::shared_ptr<T>& target, const std::shared_ptr<T>& source)
{
    if (!target)
        target = std::make_shared<T>();
    if (source)
        target->Copy(*source);
}

} // namespace

void frmMainMenu::ReactionCalc()
{
    prj::ProjectData& p = prj::project();
    AppState& app = appState();
    if (!app.gHanryoku)
        return;
    if (sharedCalcChecks(3, p, app) == CalcCheck::OpenCostSettings) {
        cmdCommon_Click(2);
        return;
    }
    if (const int16_t code = CheckHanInput(p)) {
        ShowHanInputError(code, app.gHanryoku->PGetNameWakuzai(p.gHanInf.Type_Han, p.gHanInf.FukitukeZai));
        return;
    }
    ClearUnsetHanValues();
    prj::ShareSiteTexts(p);
    autodesign::HandCostChoice(*app.gHanryoku, p.gCondChoice);

    // The library works on copies: the project's objects take the values back.
    kovo::DataContener container;
    copyInto(container.DanmenCommon, p.gDanmenCommon);
    copyInto(container.TekkinRange, p.gTekkinRange);
    copyInto(container.StirrupRange, p.gStirrupRange);
    copyInto(container.SeinouKeisuu, p.gSeinouKeisuu);
    copyInto(container.Uragome, p.gUragome);
    p.gHanInf = app.gHanryoku->ExecCalc(p.gHanInf, p.gHan2Inf, container, &app.gPagino);
    copyInto(p.gDanmenCommon, container.DanmenCommon);
    copyInto(p.gTekkinRange, container.TekkinRange);
    copyInto(p.gStirrupRange, container.StirrupRange);
    copyInto(p.gSeinouKeisuu, container.SeinouKeisuu);
    if (app.gHanryoku->ReturnFlag() & 1)
        cmdCommon_Click(1);
}

} // namespace tervan::app
