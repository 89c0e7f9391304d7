// Installs the safety-factor and standard-section windows behind the entry
// class's menu members.

#include "reaction/entry/sidewindows.h"
#include "reaction/forms/dlganzenkeisuu.h"
#include "reaction/forms/dlgwakudanmen.h"
#include "reaction/forms/kovoformshost.h"

#include <QApplication>

namespace kovo {

namespace {

void installSideWindows()
{
    // The owner is looked up at each call, so the dialog opens over the window active at that
    // moment.
    SideWindows w;
    w.AnzenKeisuu = [](bool isEdit, const QString& wakuzai, CDataGammaKeisuu* gamma) {
        return DlgAnzenKeisuu::ShowForm(isEdit, wakuzai, gamma, QApplication::activeWindow());
    };
    // Both section pointers are passed by reference, so the dialog can replace the caller's
    // objects and not only change their contents.
    w.WakuDanmen = [](int16_t kind, bool isEdit, bool single, bool kaisetu, std::shared_ptr<CDataDanmen>& danmen,
                      std::shared_ptr<CDataDanmenCommon>& common) {
        return DlgWakuDanmen::ShowForm(kind, isEdit, single, kaisetu, danmen, common, QApplication::activeWindow());
    };
    setSideWindows(std::move(w));
}

void uninstallSideWindows()
{
    // An empty SideWindows removes both entries together.
    setSideWindows({});
}

// Registers the pair at load time; no window is set until installLibraryForms runs.
const FormsRegistrar registrar(&installSideWindows, &uninstallSideWindows);

} // namespace

} // namespace kovo
