// The closing chapter of the calculation report: the anchor length
// L = La + Lf without the extra length, as a table of the free lengths given
// per stage in the report dialog (40 rows a page, the table head repeated on
// every further page, the total once after the last row), or as three
// sentences for the result's own free length.

#include "anchor/report/bodychapters.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

constexpr int RowsPerPage = 40;

void sentence(report::ReportEngine& c, const QString& text, double step)
{
    c.FormName(S("文.jfm"));
    c.SetFieldText(S("文"), text);
    c.DrawForm();
    if (step != 0)
        Advance(c, step);
}

void chapterHeading(report::ReportEngine& c)
{
    c.FormName(S("地すべり11.jfm"));
    SetHeadingNo(c, 1, 1, S("IND"));
    c.DrawForm();
    Advance(c, 1000);
}

int16_t stageTable(report::ReportEngine& c, const typCALINF& r)
{
    const ReportState& s = state().report;
    const double scale = state().entry.intScale / 100.0;
    int16_t drawn = 0;
    if (IsDrawn() == 1) {
        drawn = 1;
        chapterHeading(c);
        sentence(c, S("　各段の自由長を考慮した場合のアンカー長は以下の通りとなる。"), 1000);
    }
    const int count = std::min<int>(s.intFreeLenCount, static_cast<int>(s.usrFreeLen.size()));
    float total = 0;
    for (int i = 0; i < count; ++i) {
        const ReportFreeLen& stage = s.usrFreeLen[static_cast<size_t>(i)];
        if (i % RowsPerPage == 0) {
            // i rather than the running total tells whether rows exist: a
            // table whose first stages have no length still breaks its page.
            if (i != 0) {
                const int16_t result = EndPage(c, drawn);
                if (s.intOutMode == OutPreview && drawn == 1)
                    return result;
                if (s.intOutMode == OutPrint && s.intPageNo > c.ToPage())
                    return result;
            }
            if (IsDrawn() == 1) {
                drawn = 1;
                if (i != 0)
                    c.TopMargin(scale * (s.intBodyTop + 2000));
                c.FormName(S("地すべり11-0.jfm"));
                c.DrawForm();
                Advance(c, 1000);
                c.FormName(S("地すべり11-1.jfm"));
            }
        }
        if (IsDrawn() == 1) {
            c.FormName(S("地すべり11-1.jfm"));
            c.SetFieldText(S("段"), static_cast<int32_t>(stage.intStage));
            c.SetFieldText(S("Lf"), stage.sngFreeLen);
            c.SetFieldText(S("La"), s.sngReportLa);
            c.SetFieldText(S("L"), vb::Format(static_cast<float>(s.sngReportLa + stage.sngFreeLen), S("#0.00")));
            c.DrawForm();
            Advance(c, 500);
        }
        // The total rounds after every addition, as the stage lengths are
        // summed by hand from the printed values.
        total = static_cast<float>(vb::Val(vb::Format(static_cast<float>(total + stage.sngAncLen), S("0.00"))));
    }
    if (IsDrawn() == 1) {
        drawn = 1;
        c.FormName(S("地すべり11-2.jfm"));
        c.SetFieldText(S("Total"), total);
        c.DrawForm();
        if (r.intCalType == CalType::Kusabi) {
            Advance(c, 500);
            sentence(c,
                     S("　　　※削孔長は別途、先端固定長(") + vb::CStr(TendonRow(r).TD_Kusabi_SentanLen)
                         + S(" mm)を考慮する必要がある。"),
                     0);
        }
    }
    return EndPage(c, drawn);
}

int16_t resultLength(report::ReportEngine& c, const typCALINF& r)
{
    const ReportState& s = state().report;
    int16_t drawn = 0;
    if (r.sngFreeLen > 0 && IsDrawn() == 1) {
        drawn = 1;
        c.TopMargin(state().entry.intScale / 100.0 * s.intBodyTop);
        chapterHeading(c);
        const QString lf = vb::Format(r.sngFreeLen, S("0.00"));
        sentence(c, S("　アンカー自由長(Lf)を ") + lf + S(" m とすると、アンカー長(L)[余長を除く]は、"), 1000);
        sentence(c,
                 S("　　　L = La + Lf = ") + vb::Format(s.sngReportLa, S("0.0")) + S(" + ") + lf + S(" = ")
                     + vb::Format(static_cast<float>(s.sngReportLa + r.sngFreeLen), S("0.00")) + S(" (m)"),
                 1000);
        sentence(c, S("となる。"), 1000);
    }
    return EndPage(c, drawn);
}

} // namespace

int16_t PrintStageLengths(report::ReportEngine& c, int index)
{
    const typCALINF& r = CalcRecord(index);
    if (state().report.intFreeLenGiven == 1)
        return stageTable(c, r);
    return resultLength(c, r);
}

} // namespace lumo::basReport
