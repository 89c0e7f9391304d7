/*
 * Sends two paper reports to frmPreview, as a preview or straight to printing. The result list
 * travels through the shared print state; the selection conditions pass only their kind.
 */
#include "main/forms/printcommands.h"

#include "main/autodesign/kekkacommands.h"
#include "main/forms/frmpreview.h"
#include "main/report/printstate.h"

#include <QWidget>

namespace tervan {

namespace {

// The window is disabled while a report prints without preview.
void printDisabled(QWidget* owner, int16_t kind)
{
    if (owner)
        owner->setEnabled(false);
    // Re-enables the window in a destructor, so an exception from printing cannot leave it
    // disabled.
    struct Enable {
        QWidget* w;
        ~Enable()
        {
            if (w)
                w->setEnabled(true);
        }
    } enable{owner};
    frmPreview::NotShowForm(kind, 0, 0, owner);
}

} // namespace

void PrintKekkaListPaper(QWidget* owner, const autodesign::KekkaList& list, bool preview)
{
    // Stored first, because neither call below receives the list.
    preview::printState().PrintTable = autodesign::MakePrintTable(list);
    if (preview)
        frmPreview::ShowForm(0, preview::KindKekkaList, 0, 0, owner);
    else
        printDisabled(owner, preview::KindKekkaList);
}

void PrintSenteiJyoukenPaper(QWidget* owner, bool preview)
{
    if (preview)
        frmPreview::ShowForm(-1, preview::KindSenteiJyouken, 0, 0, owner);
    else
        printDisabled(owner, preview::KindSenteiJyouken);
}

} // namespace tervan
