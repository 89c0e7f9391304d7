// The conditions form of the automatic design, over the libraries of the
// running program.

#include "main/app/appstate.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/autodesign/anchordrawmodule.h"
#include "main/forms/auto_cal.h"
#include "main/forms/coordinate_input.h"

#include "anchor/entry/clsanchor.h"
#include "reaction/entry/clshanryoku.h"

namespace tervan::app {

// Callbacks that capture app look up its library pointer when the form calls them, not here, so
// they use the library held at that moment.
bool frmMainMenu::ShowConditionsForm()
{
    AppState& app = appState();
    AutoCalHost host;
    host.HanType = [&app] { return app.gHanryoku->HanType(); };
    host.InclinationLimits = [&app] {
        const lumo::AncLimit limit = app.gAnchor->AncLimitGet();
        // Entry 0 is read here, whereas cmdDodome_Click takes entry 1 for earth-retaining anchors;
        // the pair holds the low limit first.
        return std::pair<float, float>(limit.pusrM0.usrVal[0].sngLow, limit.pusrM0.usrVal[0].sngUpp);
    };
    host.TendonNames = [&app](const lumo::typTENINF& t, QString& method, QString& standard, QString& plate) {
        // The callee's order is plate, method, standard, unlike the callback's own; all three are
        // QString, so a swap would compile unnoticed.
        app.gAnchor->GET_DBName(t.intCode, t.intMeCode, t.intStaNo, plate, method, standard);
    };
    // The count the engine will walk, so the form shows and checks what runs.
    host.PatternCount = [](const std::array<double, 3>& kankaku, const std::array<double, 3>& dansuu,
                           const std::array<double, 3>& keikaku, int16_t tendonNum) {
        return autodesign::AnchorDrawModule::GetPatternCount(kankaku, dansuu, keikaku, tendonNum);
    };
    host.TekkinNameList = [&app] { return app.gHanryoku->SetTekkinNameList(); };
    host.DanmenShow = [&app](int16_t kind) { return app.gHanryoku->mnuHDanmenShow(kind, false, false, false); };
    host.GenbaFrameListClone = [&app] { return app.gHanryoku->GetGenbaFrameListClone(); };
    host.SaveFileName = [](const QString& title, const QString& filter) {
        FileDialogService* files = fileDialogService();
        // With no dialog service installed the form gets an empty name.
        return files ? files->getSaveFileNameTitled(title, filter) : QString();
    };
    host.ShowPr = [this] { ShowGenbaInfo(); };
    host.AncHakonuki = [&app](float& d1) { return app.gHanryoku->mnuSetAncHakonuki(d1, false); };
    host.NijiList = [&app](int16_t typeHan) { app.gHanryoku->mnuSetNiji(typeHan, false); };
    host.RSINote = [&app] { app.gFrmSet->DlgRSIRepeatPour_Show(); };
    // Points into the section's guard, so section_ must outlive the form's use of it; null without
    // a section.
    host.AncInfBackup = section_ ? &section_->guard().AncInfBackup : nullptr;
    // The cast gives both branches of the conditional one pointer type; the section window takes
    // precedence over the main window.
    return Auto_Cal::ShowForm(prj::project(), std::move(host), section_ ? static_cast<QWidget*>(section_) : this);
}

} // namespace tervan::app
