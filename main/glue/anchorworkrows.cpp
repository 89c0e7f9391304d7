#include "main/glue/anchorworkrows.h"

#include "main/glue/condanc.h"
#include "main/glue/gluestate.h"
#include "main/glue/patternsource.h"

#include "cost/engine/devocalc.h"

#include <algorithm>
#include <tuple>

namespace tervan::bas_Gaisan {

namespace {

// Everything that makes one anchor design; the count of result rows it came
// with (Int_DataNum) says nothing about the anchor itself, and neither does
// the free length typed into the result table (Sgl_FreeLen): the result form
// forgets it at every new calculation, so the same anchor comes back without
// it unless it is typed again, and the drilling lengths the user entered
// already give the whole length drilled.
auto designOf(const lumo::typ_Anc& a)
{
    return std::tie(a.Int_Stdd1, a.Int_Stdd2, a.Int_StepNumAnc, a.Int_StepNumframe, a.Sgl_HorzSpace, a.TDCODENUM,
                    a.TDMECODENUM, a.TDSTCODE, a.Sgl_FixL, a.Byt_PullType, a.Sgl_Td, a.Sgl_FreeL, a.Int_DigFAI,
                    a.byt_BindType, a.Byt_SI, a.Sgl_RestL, a.Sgl_MansL, a.sgl_RingL, a.intTdPltLeg, a.Sgl_PlateThick,
                    a.sngTdPltH, a.sgl_Nut, a.Sgl_TeiL, a.byt_NType, a.lng_OPCLen, a.byt_Extention, a.sngHeisoku,
                    a.sngSSLShiatu, a.sglInjectionKei, a.sglRSITauR, a.sglRSIMansL, a.TeityakuType, a.LiftoffIndex,
                    a.FixingIndex, a.KUSABI_SentanLen, a.KUSABI_la);
}

// The rows of a new project: every member 0, the anchoring method 1.
qost::AncRows clearedRows()
{
    qost::AncRows rows(kCondRows + 1);
    for (qost::typCOND_ANC& r : rows)
        r.TeityakuMethod = 1;
    return rows;
}

AnchorWorkRows& kept()
{
    return glue::state().Gaisan.AnchorWork;
}

} // namespace

void UseAnchorWorkRows(int row)
{
    AnchorWorkRows& k = kept();
    // The design of the row is read before anything changes: a row outside
    // the list raises the subscript error (9) with the conditions as they were.
    const lumo::typ_Anc* design = row >= 0 ? &joyRecord(row) : nullptr;
    if (k.anc.empty())
        k.anc = clearedRows();
    GaisanState& g = glue::state().Gaisan;
    g.gCondComm = k.comm;
    g.gCondAnc = k.anc;
    qost::DataKeeperForDevoDll::setAncTarget(k.ancTarget);
    qost::DataKeeperForDevoDll::setAshibaAreaBasis(k.ashibaAreaBasis);
    qost::DataKeeperForDevoDll().setAshibaAreaValue(k.ashibaArea);
    if (!design || (k.enteredFor && designOf(*k.enteredFor) == designOf(*design)))
        return;
    // Lengths entered for another anchor: every stage either design has
    // starts afresh, and the drilling-length window with its defaults.
    const int stages = std::min<int>(kCondRows, std::max<int>({0, g.gCondComm.intStepNumAnc, design->Int_StepNumAnc}));
    ClearCondAncDigL(g.gCondAnc, stages);
    qost::DataKeeperForDevoDll().SetDefault_frmDigLData();
    k.enteredFor.reset();
}

void KeepAnchorWorkRows(int row)
{
    AnchorWorkRows& k = kept();
    const GaisanState& g = glue::state().Gaisan;
    if (row >= 0)
        k.enteredFor = joyRecord(row);
    k.comm = g.gCondComm;
    k.anc = g.gCondAnc;
    k.ancTarget = qost::DataKeeperForDevoDll::ancTarget();
    k.ashibaAreaBasis = qost::DataKeeperForDevoDll::ashibaAreaBasis();
    k.ashibaArea = qost::DataKeeperForDevoDll().AshibaAreaValue();
}

void ForgetAnchorWorkRows()
{
    kept() = AnchorWorkRows();
}

} // namespace tervan::bas_Gaisan
