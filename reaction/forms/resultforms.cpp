// Installs the allowable-stress, limit-state, GRASP and product result windows behind the
// entry class and the frame-drawing window behind the drawing output.

#include "reaction/entry/resultwindows.h"
#include "reaction/forms/frmpaginoview.h"
#include "reaction/forms/frmgrres3.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/frmressec.h"
#include "reaction/forms/frmresseinou.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/pagino/paginooutput.h"

#include <QApplication>

namespace kovo {

namespace {

void installResultWindows()
{
    // Each entry asks for the active window when it is called, not when it is installed, so a
    // result window opens over whichever window is in use then; the owner is null when none is
    // active.
    ResultWindows w;
    w.Res1 = [](int16_t kind) { frmRes1::ShowForm(kind, QApplication::activeWindow()); };
    w.ResSeinou = [](int16_t kind) { frmResSeinou::ShowForm(kind, QApplication::activeWindow()); };
    w.GRRes3 = [] { frmGRRes3::ShowForm(QApplication::activeWindow()); };
    w.ResSec = [] { frmResSec::ShowForm(QApplication::activeWindow()); };
    setResultWindows(w);
    // The viewer works from the drawing data alone and leaves the recorded surface unused; the
    // result of ShowForm goes back to the drawing output.
    setPaginoViewer([](const draw::RecordingSurface&, const pagino::PaginoData& data, bool fromCalculation) {
        return frmPaginoView::ShowForm(data, fromCalculation, QApplication::activeWindow());
    });
}

void uninstallResultWindows()
{
    clearResultWindows();
    // An empty function takes the viewer out again.
    setPaginoViewer({});
}

const FormsRegistrar registrar(&installResultWindows, &uninstallResultWindows);

} // namespace

} // namespace kovo
