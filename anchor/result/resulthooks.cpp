#include "anchor/result/resulthooks.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"

namespace lumo::basResult {

ResultFillContext LibraryFillContext()
{
    const AnchorState& a = state();
    const EntryState& e = state().entry;
    ResultFillContext ctx;
    ctx.anc = &e.pusrAnc;
    ctx.unit = a.pintUnit;
    ctx.sortMode = e.PosSortKey;
    ctx.laUpper = a.criteria.pusrM2.sngUpp;
    ctx.fixedFreeLen = e.sngFixFreeLen;
    return ctx;
}

ResultSession::Hooks ResultRowHooks(ResultTable& table)
{
    ResultSession::Hooks hooks;
    hooks.emptyQuantityRows = [](bool redimension) {
        if (redimension)
            basCal::ResetQuantityRows(state().results);
        else
            state().results.usrAnc.clear();
    };
    hooks.restoreFreeLength = [] { DataKeeperForAncDll().RestoreFreeLength(); };
    hooks.fillResultTable = [&table] { basCal::FillResultTable(LibraryFillContext(), table, state().results); };
    return hooks;
}

} // namespace lumo::basResult
