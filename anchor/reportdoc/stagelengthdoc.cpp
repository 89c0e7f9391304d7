// The closing chapter of the calculation report: the anchor length
// L = La + Lf without the extra length, as three sentences for the result's
// own free length, or as the table of the free lengths given per stage in the
// report dialog (40 rows a page, the total row kept on the last page only).

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/reporttext.h"
#include "anchor/reportdoc/rowclasses.h"
#include "anchor/report/reportframe.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <memory>

namespace lumo::basReportDoc {

namespace {

constexpr int RowsPerPage = 40;

void oneFreeLength(scrivo::WordPrintOut& out, const typCALINF& r)
{
    const float la = docState().sngReportLa;
    const float lf = r.sngFreeLen;
    out.setFormName(S("地すべり11.doc"));
    WordHeadingNo(out, 1, 1, S("IND"));
    WriteLine(out, S("アンカー自由長(Lf)を ") + vb::Format(lf, S("0.00")) + S(" m とすると、アンカー長(L)[余長を除く] は、"));
    WriteLine(out, S("　　　L = La + Lf = ") + vb::Format(la, S("0.0")) + S(" + ") + vb::Format(lf, S("0.00")) + S(" = ") +
                       vb::Format(static_cast<float>(la + lf), S("0.00")) + S(" (m)"));
    WriteLine(out, S("となる。"));
}

void stageTable(scrivo::WordPrintOut& out, const typCALINF& r)
{
    const ReportState& s = state().report;
    const float la = docState().sngReportLa;
    out.setFormName(S("地すべり11.doc"));
    WordHeadingNo(out, 1, 1, S("IND"));
    WriteLine(out, S("各段の自由長を考慮した場合のアンカー長は以下の通りとなる。"));

    // The rows of every page follow the stages actually written.
    const int count = std::min<int>(s.intFreeLenCount, static_cast<int>(s.usrFreeLen.size()));
    if (count <= 0)
        return;
    float total = 0;
    int onPage = 0;
    int pageRows = std::min(count, RowsPerPage);
    scrivo::RowList rows;
    for (int i = 0; i < count; ++i) {
        const ReportFreeLen& stage = s.usrFreeLen[size_t(i)];
        if (onPage == 0) {
            if (i != 0)
                WordNewPage(out, 1);
            out.setFormName(S("地すべり11-0.doc"));
        }
        auto row = std::make_shared<clsAncDLLReport>();
        row->setUseFileFlg(8);
        row->SetFieldText(S("#段#"), int32_t(stage.intStage));
        row->SetFieldText(S("#Lf#"), stage.sngFreeLen);
        row->SetFieldText(S("#La#"), la);
        row->SetFieldText(S("#L#"), static_cast<float>(la + stage.sngFreeLen));
        rows.append(row);
        ++onPage;
        // The total rounds after every addition, as the stage lengths are
        // summed by hand from the printed values.
        total = static_cast<float>(vb::Val(vb::Format(static_cast<float>(total + stage.sngAncLen), S("0.00"))));
        if (onPage == RowsPerPage) {
            out.MakeTable(rows, 4, pageRows, 2, 0);
            out.moveToEndOfDocument();
            rows = scrivo::RowList();
            const int left = count - (i + 1);
            pageRows = std::min(left, RowsPerPage);
            // Title row, 40 rows, then the total row, which only the last
            // page keeps.
            if (left > 0)
                out.DeleteRow(RowsPerPage + 2);
            onPage = 0;
        }
    }
    if (onPage > 0)
        out.MakeTable(rows, 4, pageRows, 2, 0);
    WordTableBorders(out, 2, 4);
    out.moveToEndOfDocument();
    out.SetFieldText(S("#Total#"), vb::Format(total, S("###0.00")), false);
    if (r.intCalType == CalType::Kusabi)
        WriteLine(out, S("   ※削孔長は別途、先端固定長(") + vb::CStr(basReport::TendonRow(r).TD_Kusabi_SentanLen) +
                           S(" mm)を考慮する必要がある。"));
}

} // namespace

int16_t WordAnchorLength(scrivo::WordPrintOut& out, int index)
{
    return RunChapter(out, false, [&] {
        const typCALINF& r = basReport::CalcRecord(index);
        if (state().report.intFreeLenGiven == 1)
            stageTable(out, r);
        else if (r.sngFreeLen > 0)
            oneFreeLength(out, r);
    });
}

} // namespace lumo::basReportDoc
