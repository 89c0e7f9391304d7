// Installs the windows of the cost conditions into the core's seams at
// start-up: the conditions form, the RSI injection explanation and the
// conversion of old cost files.

#include "cost/entry/conditionwindows.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/dlgrsirepeatpour.h"
#include "cost/forms/frmconvertfilename.h"
#include "cost/forms/frmjouken.h"

#include <QApplication>

namespace qost {

namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}

void install()
{
    setJoukenWindow([](typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                       const std::vector<typCOND_ANCLIST>& retaining) {
        return int16_t(frmJouken::ShowForm(owner(), choice, slope, retaining));
    });
    setConditionWindow(ConditionWindow::RSIRepeatPour, [] { DlgRSIRepeatPour::ShowForm(owner()); });
    setConditionWindow(ConditionWindow::ConvertFiles, [] { frmConvertFileName::ShowForm(owner()); });
}

void uninstall()
{
    setJoukenWindow({});
    setConditionWindow(ConditionWindow::RSIRepeatPour, {});
    setConditionWindow(ConditionWindow::ConvertFiles, {});
}

const FormsRegistrar registrar(&install, &uninstall);

} // namespace

} // namespace qost
