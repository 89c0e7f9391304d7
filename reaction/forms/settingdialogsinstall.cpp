// Fills the settings dialog's button slots with the library's dialogs: the
// product details and supplier contacts, the standard and allowable-value
// tables in reference mode, the ground-reaction calculation, the limit-state
// reference values and the explanation windows.

#include "reaction/entry/tablewindows.h"
#include "reaction/forms/dlganzenkeisuu.h"
#include "reaction/forms/dlghibiwarehaba.h"
#include "reaction/forms/dlgmaterials.h"
#include "reaction/forms/explanations.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmkyoyo.h"
#include "reaction/forms/frmn6.h"
#include "reaction/forms/frmsettingkoala.h"
#include "reaction/forms/frmsettingoptions.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/forms/settingdialogs.h"

#include "common/vb/vbnum.h"
#include "ui/showform.h"

#include <memory>

namespace kovo {

namespace {

// The explanation window of a form name; nullptr for a name without one.
std::unique_ptr<QDialog> explanationWindow(const QString& form, QWidget* owner)
{
    // Names are compared exactly, including case. The caller receives ownership of the new window.
    if (form == QLatin1String("DlgMageHibi"))
        return std::make_unique<DlgMageHibi>(owner);
    if (form == QLatin1String("DlgHibiwareHaba"))
        return std::make_unique<DlgHibiwareHaba>(owner);
    if (form == QLatin1String("DlgSendanHibi"))
        return std::make_unique<DlgSendanHibi>(owner);
    if (form == QLatin1String("frmAboutMmax"))
        return std::make_unique<frmAboutMmax>(owner);
    if (form == QLatin1String("DlgToubunpu"))
        return std::make_unique<DlgToubunpu>(owner);
    return nullptr;
}

// Each slot adapts the argument order and result of one dialog to the signature the settings
// dialog expects. The table is shared, so assigning a slot replaces what it held.
void install()
{
    SettingDialogs& d = settingDialogs();
    d.SettingPC = [](QWidget* owner, int16_t& joint) { return frmSettingPC::ShowForm(joint, owner); };
    // The concrete type goes in as the value the dialog passes through, so only the joint type can
    // change.
    d.SettingPUC = [](QWidget* owner, int16_t& con, int16_t& joint) {
        return frmSettingPUC::ShowForm(con, joint, owner);
    };
    // The dialog changes the record only on OK; its result is not needed.
    d.SettingKoala = [](QWidget* owner, typHanInf& rec) { frmSettingKoala::ShowForm(rec, owner); };
    d.SettingAPL = [](QWidget* owner, bool& sheet) { return frmSettingAPL::ShowForm(sheet, owner); };
    // This slot goes through the entry function for the standard table, which takes no owner, so
    // the one given is ignored.
    d.NijiKikaku = [](QWidget*, int16_t kind, typHanInf& rec) {
        mSubHanryoku::ShowNijiKikakuForm(kind, false, rec);
    };
    d.SettingContact = [](QWidget* owner, int16_t kind) { frmSettingContact::ShowForm(kind, owner); };

    // The dialog delivers its row through a callback, not a return value. taken becomes true only
    // when that callback runs, so closing without a choice returns false and leaves the stresses
    // alone. The callback refers to local variables and must not be kept beyond this call.
    d.KyoyoCon = [](QWidget* owner, int16_t kind, std::array<float, 6>& stresses) {
        bool taken = false;
        frmKyoyoCon form(owner);
        form.ShowForm(0, kind, [&](const QStringList& values) {
            // value() yields an empty string for an index past the end, so a row with fewer than
            // six texts does not read outside the list.
            for (std::size_t i = 0; i < stresses.size(); ++i)
                stresses[i] = float(vb::Val(values.value(int(i))));
            taken = true;
        });
        return taken;
    };
    // ShowForm reports an accepted value as -1, which is turned into the bool the slot promises;
    // any other result counts as not taken.
    d.KyoyoJi = [](QWidget* owner, double& qa) {
        frmKyoyoJi form(owner);
        return form.ShowForm(0, qa) == -1;
    };
    d.KyoyoKo = [](QWidget* owner, float& sigma, float& tau) {
        frmKyoyoKo form(owner);
        return form.ShowForm(0, sigma, tau) == -1;
    };
    // The five parameters are passed as separate references into the caller's array, so what the
    // dialog writes arrives there without copying back.
    d.JibanKeisuu = [](QWidget* owner, std::array<double, 5>& p, double& k) {
        return frmN6::ShowForm(p[0], p[1], p[2], p[3], p[4], k, owner);
    };

    d.WakuKeisuu = [](QWidget* owner, float& fck, float& ec) { return DlgWakuKeisuu::ShowForm(fck, ec, owner); };
    d.TekkinKeisuu = [](QWidget* owner, QString& name, float& fyk, float& es) {
        return DlgTekkinKeisuu::ShowForm(name, fyk, es, owner);
    };
    // Always opened with the edit argument false, unlike the side window of the same dialog, where
    // the caller decides.
    d.AnzenKeisuu = [](QWidget* owner, const QString& wakuzai, CDataGammaKeisuu& gamma) {
        return DlgAnzenKeisuu::ShowForm(false, wakuzai, &gamma, owner);
    };
    // An unknown form name gives no window and the call does nothing. Otherwise the window is
    // deleted when the modal call has returned.
    d.Explanation = [](QWidget* owner, const QString& form) {
        if (auto dlg = explanationWindow(form, owner))
            ui::showModal(*dlg, formRegistry());
    };
}

void uninstall()
{
    // Assigning a fresh table empties all slots at once; the object stays the same, so references
    // obtained from settingDialogs() remain valid.
    settingDialogs() = SettingDialogs{};
}

// The functions have the same names as those of another group; the unnamed namespace keeps them
// apart when the library is linked.
const FormsRegistrar registrar(&install, &uninstall);

} // namespace

} // namespace kovo
