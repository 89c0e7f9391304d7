// Installs the summary window and the drilling-length window of the output
// facade into the cost core.

#include "cost/forms/costformshost.h"
#include "cost/forms/frmdigl.h"
#include "cost/forms/frmsoukatu.h"
#include "cost/output/soukatuwindow.h"

#include <QApplication>

namespace qost {

namespace {

void installOutputWindows()
{
    setSoukatuWindow([](const SoukatuInputs& in) { frmSoukatu::ShowForm(in, QApplication::activeWindow()); });
    setDigLWindow([](DigLForm& form, int16_t& ancUnit) { return frmDigL::Show(form, ancUnit); });
}

void uninstallOutputWindows()
{
    setSoukatuWindow({});
    setDigLWindow({});
}

const FormsRegistrar registrar(&installOutputWindows, &uninstallOutputWindows);

} // namespace

} // namespace qost
