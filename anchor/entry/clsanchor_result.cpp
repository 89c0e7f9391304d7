// The members of clsAnchor around the result form: the interactive
// calculation, which shows the result form (through the installed
// ResultWindow), and the calculation for the 3D-stability program, which runs
// the same calculation without a window.

#include "anchor/entry/clsanchor.h"

#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/resultwindow.h"
#include "anchor/result/resulthooks.h"
#include "anchor/result/resulttable.h"

namespace lumo {

namespace {

void keepCalculationInput(const typANCINF& anc, int16_t selectAncNumType, int16_t selectType,
                          const CDataCheck& dataCheck)
{
    EntryState& e = state().entry;
    e.pusrAnc = anc;
    e.intSelectAncNumType = selectAncNumType;
    e.intSelectType = selectType;
    e.dataCheck.Copy(dataCheck);
}

} // namespace

void clsAnchor::ExecCalc(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                         CDataCheck& tmpDataCheckMK, PaginoData* paginoData, typ_Anc& SuuryouJyouken)
{
    keepCalculationInput(tempAncData, tmpSelectAncNumType, tmpSelectType, tmpDataCheckMK);
    EntryState& e = state().entry;
    e.pagino = paginoData;
    e.intFreeLenInCount = e.pusrAnc.intGPlateNum;
    resultWindow().ShowResult();
    SuuryouJyouken = e.usrSuuryou;
}

void clsAnchor::STB3DReportOut(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                                  int16_t& tmpSelectType, CDataCheck& tmpDataCheckMK, int16_t ReportType,
                                  int16_t /*PrintType*/, int32_t /*hwnd*/, float FreeL)
{
    keepCalculationInput(tempAncData, tmpSelectAncNumType, tmpSelectType, tmpDataCheckMK);
    state().entry.sngFixFreeLen = FreeL;
    ResultTable table;
    ResultSession session;
    session.setHooks(basResult::ResultRowHooks(table));
    session.subCalcSTB3D(state().entry.pusrAnc);
    // ReportType not 0 asks for the calculation only. The report outputs of
    // this entry come with the report modules; until then every call stops
    // after the calculation.
    (void)ReportType;
}

} // namespace lumo
