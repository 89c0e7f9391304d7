/*
 * Connects the preview window and the quantity window to the report printers. The preview window
 * calls layOut with a report kind, and layOut gathers the input from the project, the application
 * state and the shared print state before calling the matching printer. The quantity window goes
 * the other way, through SuuryouPaper, which asks the preview window to show or print a kind.
 */
#include "main/app/previewreports.h"

#include "main/app/appstate.h"
#include "main/forms/frmpreview.h"
#include "main/forms/frmsuuryoulist.h"
#include "main/project/projectdata.h"
#include "main/quantity/suuryoudocs.h"
#include "main/report/printhelpers.h"
#include "main/report/printstate.h"
#include "main/report/zahyouprint.h"

#include "anchor/catalog/selectionmodel.h"

namespace tervan::app {

namespace {

using namespace preview;

KekkaListInput kekkaInput(prj::ProjectData& p, AppState& a)
{
    KekkaListInput in;
    // Points at the shared table instead of copying it, so the table must stay unchanged while the
    // report is laid out.
    in.cells = &printState().PrintTable;
    in.kekkaCount = printState().PrintTable.rows;
    in.typeHan = p.gHanInf.Type_Han;
    // Without the library the type is derived from the project, one higher than its stored value:
    // a Type_Han of 5 gives 6.
    in.hanType = a.gHanryoku ? a.gHanryoku->HanType() : int16_t(p.gHanInf.Type_Han + 1);
    in.ijikanri = p.gCondChoice.IsIjikanri;
    in.anc = &p.gAncInf;
    in.unit = p.gUnitSI != 0 ? 1 : 0;
    in.thetaType = p.Auto.AutoThetaType;
    in.theta = p.Auto.AutoTheta;
    in.resultCount = a.gAnchor ? a.gAnchor->ResultCount() : 0;
    // The anchor kind is taken only when there is exactly one result; with none or several, the
    // field keeps its initial value.
    if (in.resultCount == 1)
        in.ancSyubetu0 = a.gAnchor->Anc_Syubetu(0);
    // Uses hanType, so it has to follow the assignment above.
    in.hanName = GetHanTitle(p.gHanInf, in.hanType, true) + GetHanSuffix(p.gHanInf);
    return in;
}

int16_t layOut(::report::ReportEngine& c, int16_t kind, int16_t number, int16_t header, int16_t scale)
{
    prj::ProjectData& p = prj::project();
    AppState& a = appState();
    const PrintContext ctx = programContext(a.gPageNoFlag);
    switch (kind) {
    case KindKaniHoukoku: {
        // A reference into the shared print state: the texts already stored there are kept, and
        // the fields below are refreshed at each layout.
        KaniInput& in = printState().KaniHoukoku;
        in.r = &printState().KaniRow;
        in.anc = &p.gAncInf;
        in.unit = p.gUnitSI != 0 ? 1 : 0;
        in.mtExtra = a.gHasMTExtraFont;
        in.times = a.gHasTimesFont;
        return PrintKaniHoukoku(c, ctx, in, scale);
    }
    case KindSettiHanni:
        return PrintSettiHanni(c, ctx, number, printState().SettiHanniPrint, p.gCondChoice.IsIjikanri);
    case KindSenteiJyouken: {
        // Stands in when the project holds no data check, so the printer still receives a valid
        // object. It is static, so one instance serves every call.
        static const lumo::CDataCheck none;
        return PrintSenteiJyouken(c, ctx, p.gDataCheck ? *p.gDataCheck : none, p.gAncInf);
    }
    case KindZahyou:
        return PrintZahyou(c, ctx, p.Section.Lines);
    case KindKekkaList:
        return PrintKekkaList(c, ctx, kekkaInput(p, a), scale);
    case KindSuuryouSheets:
        return PrintSuuryouSheets(c, ctx, quantity::suuryouDocs());
    case KindSuuryouIchiran:
        return PrintSuuryouIchiran(c, ctx, quantity::suuryouDocs(), header);
    default:
        // An unknown kind draws nothing and returns 0.
        return 0;
    }
}

// The quantity window's print and preview buttons.
class SuuryouPaper : public SuuryouReportOutput {
public:
    void ShowForm(bool portrait, int16_t kind, int16_t number, int16_t headerType) override
    {
        // The preview form takes the orientation as a number, -1 for portrait and 0 otherwise.
        frmPreview::ShowForm(portrait ? -1 : 0, kind, number, headerType);
    }
    void NotShowForm(int16_t kind, int16_t number, int16_t headerType) override
    {
        frmPreview::NotShowForm(kind, number, headerType);
    }
};

} // namespace

void InstallPreviewReports()
{
    frmPreview::setLayout(layOut);
    // Static, since the quantity window keeps using this object after the function returns.
    static SuuryouPaper paper;
    frmSuuryouList::setReportOutput(&paper);
}

} // namespace tervan::app
