#include "anchor/forms/catalogdialogs.h"

#include "anchor/entry/catalogforms.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/forms/cdlgs1.h"
#include "anchor/forms/cdlgs1_kusabi.h"
#include "anchor/forms/cdlgs1_rsi.h"
#include "anchor/forms/cdlgs1_seee.h"
#include "anchor/forms/cdlgs1_sslce.h"
#include "anchor/forms/cdlgs1_sslmp.h"
#include "anchor/forms/cdlgs1_taikatailen.h"
#include "anchor/forms/cdlgs10.h"
#include "anchor/forms/cdlgs12.h"
#include "anchor/forms/cdlgs2.h"
#include "anchor/forms/cdlgs20.h"
#include "anchor/forms/dlgplatenutcomment.h"
#include "anchor/forms/formregistry.h"

#include <QApplication>

namespace lumo::catalogdialogs {

namespace {

class WindowedCatalogForms : public CatalogForms {
public:
    void ShowTendonRegistration() override { catalogdialogs::ShowTendonRegistration(QApplication::activeWindow()); }
    void ShowDrillRegistration() override { catalogdialogs::ShowDrillRegistration(QApplication::activeWindow()); }
};

} // namespace

void installCatalogForms()
{
    static WindowedCatalogForms forms;
    setCatalogForms(&forms);
}

void ShowTendonRegistration(QWidget* owner)
{
    cdlgS1 dlg(owner);
    if (!dlg.Load())
        return;
    ui::showModal(dlg, formRegistry());
}

void ShowDrillRegistration(QWidget* owner)
{
    cdlgS2 dlg(owner);
    if (!dlg.Load())
        return;
    ui::showModal(dlg, formRegistry());
}

void ShowDrillTypeNames(cdlgS2* owner)
{
    cdlgS20 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void ShowSteelNames(cdlgS1* owner)
{
    cdlgS10 dlg(owner);
    dlg.Load();
    ui::showModal(dlg, formRegistry());
}

void ShowPlateNutNames(cdlgS1* owner, int which)
{
    cdlgS12 dlg(owner, which);
    ui::showModal(dlg, formRegistry());
}

void ShowMethodDetail(QWidget* owner, int detailKind)
{
    const int steelKind = registrationState().intCurSta;
    switch (detailKind) {
    case 1: // KTB
    case 4: // SuperMC
        cdlgS1_TaikataiLen::ShowForm(owner);
        break;
    case 2: // SEEE: the first steel kind edits the sleeve length alone
        cdlgS1_SEEE::ShowForm(owner, steelKind == 1);
        break;
    case 3: // SSL-CE
        cdlgS1_SSLCE::ShowForm(owner, 1);
        break;
    case 5: // SSL-M
        cdlgS1_SSLMP::ShowForm(owner, 0);
        break;
    case 6: // SSL-P
        cdlgS1_SSLMP::ShowForm(owner, 1);
        break;
    case 7: // RSI: the マンション length with the first steel kind
        cdlgS1_RSI::ShowForm(owner, steelKind == 0);
        break;
    case 8: // KUSABI
        cdlgS1_Kusabi::ShowForm(owner);
        break;
    case 9: // QSA
        cdlgS1_SSLCE::ShowForm(owner, 2);
        break;
    default:
        break;
    }
}

void ShowPlateNutComment(QWidget* owner)
{
    DlgPlateNutComment dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace lumo::catalogdialogs
