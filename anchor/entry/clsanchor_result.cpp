// The members of clsAnchor around the result form: the interactive
// calculation, which shows the result form (through the installed
// ResultWindow), and the calculation for the 3D-stability program, which runs
// the same calculation without a window.

#include "anchor/entry/clsanchor.h"

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "anchor/entry/reportselection.h"
#include "anchor/entry/reportwindows.h"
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
                                  int16_t PrintType, int32_t /*hwnd*/, float FreeL)
{
    keepCalculationInput(tempAncData, tmpSelectAncNumType, tmpSelectType, tmpDataCheckMK);
    state().entry.sngFixFreeLen = FreeL;
    ResultTable table;
    ResultSession session;
    session.setHooks(basResult::ResultRowHooks(table));
    session.subCalcSTB3D(state().entry.pusrAnc);
    if (ReportType != 0)
        return;
    EntryState& e = state().entry;
    if (PrintType != 0) {
        // The calculation chapters of the first result as a document, under
        // the wait window.
        e.intOutTendonDoc = 0;
        e.intOutCalcReport = 1;
        e.PosCheckNo = 1;
        reportWindows().RunDocument(basReportDoc::WordCalcReport);
        return;
    }
    state().report.intOutMode = 0;
    e.intScale = 80;
    e.intOutTendonDoc = 0;
    e.intOutCalcReport = 1;
    e.PosCheckNo = 1;
    e.intPreviewKind = 1;
    reportWindows().ShowPreview();
}

void clsAnchor::DataSet_hanRept(const typANCINF& tempAncData, int16_t intIdx, const std::vector<double>& Jiyuutyou,
                                int16_t flag, int16_t OutFlg)
{
    AnchorState& a = state();
    // The automatic-design flag is cleared however the report ends.
    struct AutoFlag {
        AutoFlag() { state().calc.intAutoCalc = 1; }
        ~AutoFlag() { state().calc.intAutoCalc = 0; }
    } autoFlag;
    a.entry.pusrAnc = tempAncData;
    a.entry.PosCheckNo = intIdx;
    basAnchor::CopyFreeLengthList(Jiyuutyou);
    a.entry.intFreeLenInFlag = flag;
    const int16_t wordFlag = basAnchor::MapReportOutFlag(OutFlg, a.report.intOutMode);
    if (wordFlag == 1 || a.report.intOutMode == 0)
        a.entry.intScale = 80;
    reportWindows().ShowLength(wordFlag);
}

} // namespace lumo
