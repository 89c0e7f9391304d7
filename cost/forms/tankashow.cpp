// The windows of the unit-price and material-information editors as
// clsFrmSet opens them (Tanka_Show, Buzai_Show), and the unit-price form's
// read-only back-fill view behind clsFrmOut.TankaUragome_Show_fromHan.

#include "cost/forms/costformshost.h"
#include "cost/forms/frmtanka.h"
#include "cost/forms/frmzaiinfo.h"

#include <QApplication>

namespace qost {

namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}

const EditorRegistrar tankaWindow(CostEditor::Tanka, [](const QString& fileName) {
    frmTanka form(owner());
    form.ShowForm(fileName);
});

const EditorRegistrar zaiInfoWindow(CostEditor::ZaiInfo, [](const QString& fileName) {
    frmZaiInfo form(owner());
    form.ShowForm(fileName);
});

const UragomeViewRegistrar tankaUragomeView(UragomeView::Tanka, [](const QString& fileName, int16_t index) {
    frmTanka form(owner());
    return form.ShowFormUragomeOnly(fileName, index);
});

} // namespace

} // namespace qost
