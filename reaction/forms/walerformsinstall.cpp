// Installs the steel waler dialog behind the entry class's ExecCalcKH.

#include "reaction/entry/walerwindow.h"
#include "reaction/forms/frmcalc5.h"
#include "reaction/forms/kovoformshost.h"

#include <QApplication>

namespace kovo {

namespace {

void install()
{
    setWalerWindow([] { return frmCalc5::ShowForm(QApplication::activeWindow()); });
}

void uninstall()
{
    setWalerWindow({});
}

const FormsRegistrar registrar(&install, &uninstall);

} // namespace

} // namespace kovo
