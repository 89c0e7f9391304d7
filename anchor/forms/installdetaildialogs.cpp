/*
 * Forwards each detail request of the core to the static ShowForm of the matching dialog and turns
 * its nonzero result into true.
 */
#include "anchor/forms/installdetaildialogs.h"

#include "anchor/forms/dlgsetkusabi.h"
#include "anchor/forms/dlgsetopc.h"
#include "anchor/forms/dlgsetrsi.h"
#include "anchor/forms/dlgsetseee.h"
#include "anchor/forms/dlgsetsslce.h"
#include "anchor/forms/dlgsetsslpm.h"

#include <QApplication>

namespace lumo {

namespace {

// Looked up anew at each call, so the dialog belongs to the window active at that moment; null
// when the application has none.
QWidget* owner()
{
    return QApplication::activeWindow();
}

} // namespace

bool WindowedDetailDialogs::ShowSSLCE(float& sigmaca, int16_t kind)
{
    return DlgSetSSLCE::ShowForm(owner(), sigmaca, kind) != 0;
}

bool WindowedDetailDialogs::ShowOPC(int16_t& nType)
{
    return DlgSetOPC::ShowForm(owner(), nType) != 0;
}

bool WindowedDetailDialogs::ShowSEEE(int16_t& bindType)
{
    return DlgSetSEEE::ShowForm(owner(), bindType) != 0;
}

bool WindowedDetailDialogs::ShowSSLPM(int16_t kind, SslPMValues& values)
{
    return DlgSetSSLPM::ShowForm(owner(), kind, values) != 0;
}

bool WindowedDetailDialogs::ShowRSI(float tau, int unit, float& tauR, float& tauTa)
{
    return DlgSetRSI::ShowForm(owner(), tau, unit, tauR, tauTa) != 0;
}

bool WindowedDetailDialogs::ShowKUSABI(float tau, uint8_t& kType, float& k)
{
    // The argument order differs here: tau comes first in the interface but last in the dialog.
    return DlgSetKUSABI::ShowForm(owner(), kType, k, tau) != 0;
}

DetailDialogs* installDetailDialogs()
{
    // Static because the pointer handed over must outlive this call; calling again installs the
    // same object.
    static WindowedDetailDialogs windows;
    return setDetailDialogs(&windows);
}

} // namespace lumo
