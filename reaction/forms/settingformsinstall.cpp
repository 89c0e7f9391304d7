// Installs the settings dialog and the closing of the library's forms into
// the entry class's seams.

#include "reaction/entry/settingwindow.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmsetting.h"
#include "reaction/forms/kovoformshost.h"

#include "ui/formunits.h"

namespace kovo {

namespace {

void install()
{
    setSettingWindow([] { return frmSetting::ShowForm(); });
    setCloseFormsWindow([] { ui::UnloadAllForms(formRegistry()); });
}

void uninstall()
{
    setSettingWindow({});
    setCloseFormsWindow({});
}

const FormsRegistrar registrar(&install, &uninstall);

} // namespace

} // namespace kovo
