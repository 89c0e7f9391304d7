#include "anchor/forms/catalogdialogs.h"

#include "anchor/entry/catalogforms.h"
#include "anchor/forms/cdlgs1.h"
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

void ShowPlateNutComment(QWidget* owner)
{
    DlgPlateNutComment dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace lumo::catalogdialogs
