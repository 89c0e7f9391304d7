// Installs the calculation dialogs behind the entry class's ExecCalc.

#include "reaction/entry/calcwindow.h"
#include "reaction/forms/frmcalc6.h"
#include "reaction/forms/frmcalcframe.h"
#include "reaction/forms/frmcalcgrasp.h"
#include "reaction/forms/kovoformshost.h"

#include <QApplication>

namespace kovo {

namespace {

// Picks the dialog by kind; ExecCalc reads the library's state once this returns, so the dialogs
// must finish their work before then.
void showCalcWindow(int16_t kind)
{
    // Null when no window of the program is active; the dialog then has no parent.
    QWidget* owner = QApplication::activeWindow();
    switch (kind) {
    case 0:
    case 1:
        frmCalc1::ShowForm(owner);
        break;
    case 2:
        frmCalc2::ShowForm(owner);
        break;
    case 3:
        frmCalc3::ShowForm(owner);
        break;
    case 4:
        frmCalc4::ShowForm(owner);
        break;
    case 5:
        frmCalcGRASP::ShowForm(owner);
        break;
    default:
        if (kind >= 6 && kind <= 20)
            frmCalc6::ShowForm(owner);
        break;
    }
}

void install()
{
    setCalcWindow(&showCalcWindow);
}

void uninstall()
{
    // An empty function makes ShowCalcWindow do nothing again.
    setCalcWindow({});
}

// Constructed during static initialisation, handing over both functions without a call from
// elsewhere.
const FormsRegistrar registrar(&install, &uninstall);

} // namespace

} // namespace kovo
