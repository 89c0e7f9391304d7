#include "main/quantity/suuryouchecks.h"

#include "cost/entry/clsfrmset.h"

namespace tervan::quantity {

bool CostFilesPresent(qost::clsFrmSet& frmSet, const qost::typCOND_CHOICE& choice)
{
    frmSet.SetCondChoice(choice);
    const bool prices = frmSet.MTFileListExist() != 0;
    const bool rates = frmSet.BugaFileListExist() != 0;
    return prices && rates;
}

bool CheckSuuryouData(const SuuryouSnapshot&, bool)
{
    return false;
}

bool CheckSuuryouData(const SuuryouSnapshot& s, qost::clsFrmSet& frmSet, const qost::typCOND_CHOICE& choice)
{
    return CheckSuuryouData(s, CostFilesPresent(frmSet, choice));
}

} // namespace tervan::quantity
