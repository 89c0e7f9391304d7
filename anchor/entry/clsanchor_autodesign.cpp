// The members of clsAnchor that the automatic design calls for each pattern:
// the calculation in a session without a window, its result rows and quantity
// rows, the result count and the error number.

#include "anchor/entry/clsanchor.h"

#include "anchor/calc/calcstate.h"
#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/ancinputcheck.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/resultrows.h"
#include "anchor/result/resulttable.h"

namespace lumo {

// The calculation session of the automatic design: the result form's work
// without a window, that is its calculation (which keeps the catalogue rows it
// has read for the next patterns) and its result table.
struct AutoDesignSession {
    ResultSession session{true};
    ResultTable table;

    AutoDesignSession()
    {
        ResultSession::Hooks hooks;
        hooks.emptyQuantityRows = [](bool) { basCal::ResetQuantityRows(state().results); };
        hooks.restoreFreeLength = [] { DataKeeperForAncDll().RestoreFreeLength(); };
        hooks.fillResultTable = [this] {
            const EntryState& e = state().entry;
            ResultFillContext ctx;
            ctx.anc = &e.pusrAnc;
            ctx.unit = state().pintUnit;
            ctx.sortMode = e.PosSortKey;
            ctx.laUpper = state().criteria.pusrM2.sngUpp;
            ctx.fixedFreeLen = e.sngFixFreeLen;
            table.setMaxRows(state().calc.intResultCount);
            basCal::FillResultTable(ctx, table, state().results);
        };
        session.setHooks(std::move(hooks));
    }
};

namespace {

// Sets the automatic-design flag for the time of one call.
struct AutoDesignFlag {
    AutoDesignFlag() { state().calc.intAutoCalc = 1; }
    ~AutoDesignFlag() { state().calc.intAutoCalc = 0; }
};

} // namespace

int16_t clsAnchor::ResultCount() const
{
    return state().calc.intResultCount;
}

int16_t clsAnchor::ResErrorNumber() const
{
    return state().calc.intResErrorNumber;
}

void clsAnchor::setResErrorNumber(int16_t value)
{
    state().calc.intResErrorNumber = value;
}

bool clsAnchor::ExecCalcA(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                          CDataCheck& tmpDataCheckMK)
{
    AutoDesignFlag flag;
    EntryState& e = state().entry;
    e.pusrAnc = tempAncData;
    e.intSelectAncNumType = tmpSelectAncNumType;
    e.intSelectType = tmpSelectType;
    e.dataCheck.Copy(tmpDataCheckMK);

    if (basAnchor::CheckAncData(e.pusrAnc) != 0)
        return false;

    CalcState& s = state().calc;
    if (!s.autoDesignSession)
        s.autoDesignSession = std::make_shared<AutoDesignSession>();
    e.PosSortKey = 0;
    s.autoDesignSession->session.subCalc(e.pusrAnc);
    e.Closed1 = 2;
    return true;
}

void clsAnchor::ExecCalcAEnd()
{
    state().calc.autoDesignSession.reset();
}

void clsAnchor::MVkekka(std::vector<TypKekka>& KekkaData)
{
    basResult::CopyKekkaRows(state().results, state().calc.intResultCount, KekkaData);
}

void clsAnchor::Joy(std::vector<typ_Anc>& YetJoy)
{
    basResult::CopyJoyRows(state().results, YetJoy);
}

} // namespace lumo
