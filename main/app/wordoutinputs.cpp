/*
 * Gathers a document's inputs, some copied by value, others as pointers into the live project and
 * the design engine, so neither may be changed or destroyed while the document still reads them.
 */
#include "main/app/wordoutinputs.h"

#include "main/app/appstate.h"
#include "main/app/autodesignsession.h"
#include "main/project/projectdata.h"
#include "main/report/wordouthanname.h"

namespace tervan::app {

void FillDocumentInputs(tervan::report::WordOutInputs& in)
{
    prj::ProjectData& p = prj::project();
    AppState& app = appState();
    in.anc = &p.gAncInf;
    in.unitSI = p.gUnitSI;
    in.IsIjikanri = p.gCondChoice.IsIjikanri;
    in.IsPrintPageNo = app.gPageNoFlag;
    in.TypeHan = p.gHanInf.Type_Han;
    // Without gHanryoku the type falls back to the project's record plus one: Type_Han 0 gives 1.
    in.HanType = app.gHanryoku ? app.gHanryoku->HanType() : int16_t(p.gHanInf.Type_Han + 1);
    in.hanSuffix = tervan::report::GetHanSuffix(p.gHanInf);
    in.ResultCount = app.gAnchor ? app.gAnchor->ResultCount() : int16_t(0);
    // Relies on ResultCount set just above, so row 0 is asked for only when a result exists.
    in.AncSyubetu0 = app.gAnchor && in.ResultCount > 0 ? app.gAnchor->Anc_Syubetu(0) : QString();
    in.AutoThetaType = p.Auto.AutoThetaType;
    in.AutoTheta = p.Auto.AutoTheta;
}

bool FillSimpleReportInputs(AutoDesignSession* session, tervan::report::WordOutInputs& in, std::array<QVariant, 8>& values)
{
    prj::ProjectData& p = prj::project();
    const auto& rows = p.AutoResults.AutoKekkaCopy;
    const int k = p.AutoResults.AutoKekkaIndex;
    // A run that stored no row leaves the index at 0 - 1 = -1 and ends here, with in and values
    // untouched.
    if (!session || k < 0 || k >= int(rows.size()))
        return false;
    const lumo::TypKekka& row = rows[size_t(k)];
    autodesign::AnchorDrawModule& e = session->engine();
    // Points into AutoKekkaCopy, which the next run reassigns; the stages and lengths below come
    // from the engine's current pattern, which must therefore be row k.
    in.kekka = &row;
    in.stageCount = e.CurDansuu;
    in.jiyuutyou = &e.Layout.AncJiyuutyou;
    in.zentyou = &e.AncZentyou;
    in.suberi = &e.Layout.SuberiAngle;
    values = {e.CurKankaku, int(e.CurDansuu), e.CurKeikaku, row.Kettei_La, k + 1, row.sngTd, row.strAncSyubetu,
              row.strKekkaTendon};
    return true;
}

} // namespace tervan::app
