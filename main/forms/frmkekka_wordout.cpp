// The result list's documents: the list of all patterns and the anchor
// selection conditions.

#include "main/autodesign/kekkacommands.h"
#include "main/forms/frmkekka.h"
#include "main/forms/wordoutrun.h"
#include "main/project/projectdata.h"
#include "main/report/wordout.h"

namespace tervan {

using autodesign::KekkaPrintTable;

void frmKekka::CmdIchiranWord_Click()
{
    if (!host_.DocumentInputs)
        return;
    RunDocumentOutput([this] {
        const WordOutYieldScope yield;
        tervan::report::WordOutInputs in;
        // The provider fills the inputs first, so the cells and the count set below are not
        // overwritten by it.
        host_.DocumentInputs(in);
        // in.cells is only a pointer to this table, which therefore has to live until
        // OutputKekkaList has returned.
        const KekkaPrintTable cells = autodesign::MakePrintTable(*list_);
        in.cells = &cells;
        in.KekkaCount = p_.AutoResults.AutoKekkaSaveNum;
        tervan::report::OutputKekkaList(p_.gHanInf.Han_Title, in);
        // Read after the output, so that RunDocumentOutput learns whether the run was cancelled.
        return tervan::report::wordOutState().WordOutCancelled;
    });
}

void frmKekka::CmdAncJyouken0_Click()
{
    if (!host_.DocumentInputs)
        return;
    RunDocumentOutput([this] {
        const WordOutYieldScope yield;
        tervan::report::WordOutInputs in;
        host_.DocumentInputs(in);
        // Only lends the pointer; the ownership stays with p_.
        in.dataCheck = p_.gDataCheck.get();
        tervan::report::OutputSenteiJyouken(in);
        return tervan::report::wordOutState().WordOutCancelled;
    });
}

} // namespace tervan
