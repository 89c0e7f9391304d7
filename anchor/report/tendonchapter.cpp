// The tendon chapter: the tendon of the result under its heading and the
// allowable tensile force check of that tendon on the same page.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

int16_t PrintTendonChapter(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    const int16_t d = IsDrawn();
    if (d != 1) {
        SetHeadingNo(c, 0, 1, S("IND"));
        return EndPage(c, 0);
    }
    c.FormName(S("共通I.jfm"));
    SetHeadingNo(c, 1, 1, S("IND"));
    c.SetFieldText(S("テンドン種類"), state().report.strTendonText);
    c.SetFieldText(S("テンドン規格"), TendonRow(r).TD_NAME);
    c.DrawForm();
    Advance(c, 2500);
    const int16_t mt = r.usrTendon.intCode;
    if ((mt == 4 || mt == 5) && r.usrTendon.intMeCode == 1)
        PrintAllowTensileCheckTus(c, index);
    else
        PrintAllowTensileCheck(c, index);
    return EndPage(c, 1);
}

} // namespace lumo::basReport
