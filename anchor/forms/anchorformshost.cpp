#include "anchor/forms/anchorformshost.h"

#include "anchor/entry/anchorforms.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmanchor.h"
#include "anchor/forms/dlganckensaku.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/forms/criteriaformsinstall.h"
#include "anchor/forms/installdetaildialogs.h"

namespace lumo {

namespace {

class WindowedForms : public AnchorForms {
public:
    bool ShowAnchorSetting() override { return frmAnchor::ShowForm(); }

    void ShowConditionTable(db::Database& cn) override
    {
        DlgAncKensaku dlg;
        dlg.ShowForm(cn);
    }
};

WindowedForms& windowed()
{
    static WindowedForms forms;
    return forms;
}

} // namespace

void installAnchorForms()
{
    setAnchorForms(&windowed());
    basAnchor::SetFatalErrorHandler([] { formRegistry().closeAll(); });
}

void installLibraryForms()
{
    installAnchorForms();
    installDetailDialogs();
    installResultWindow();
    catalogdialogs::installCatalogForms();
    installCriteriaForms();
}

void uninstallAnchorForms()
{
    setAnchorForms(nullptr);
    basAnchor::SetFatalErrorHandler({});
}

} // namespace lumo
