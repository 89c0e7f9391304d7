// The result list: one row per calculated tendon in the order of the result
// form, 25 rows on page 1 under the cover blocks, 45 on every further page.

#include "anchor/report/calcreport.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// The pair of forms that makes up one list table. The header form is drawn once per page; the row
// form then stays selected and is drawn once per result.
struct ListForms {
    const char* header;
    const char* row;
};

// The layout depends on two choices: several tendon types add the type column, and a list with
// free lengths swaps the τb, ds and dA columns for La, Lf and L. Of the four pairs, the one for a
// single type without free lengths is shared (共通), and drawHeader fills extra titles for it.
ListForms listForms(bool freeLen, int16_t tendonNum)
{
    if (tendonNum >= 2)
        return freeLen ? ListForms{"一覧C-11.jfm", "一覧C-12.jfm"} : ListForms{"一覧C-21.jfm", "一覧C-22.jfm"};
    return freeLen ? ListForms{"一覧C-31.jfm", "一覧C-32.jfm"} : ListForms{"共通C-21.jfm", "共通C-22.jfm"};
}

// Leaves the row form selected, so rowFields can set its fields straight after. closeTable selects
// another form, so a header has to come before the next row.
void drawHeader(report::ReportEngine& c, const ListForms& forms, const typCALINF& r)
{
    const EntryState& e = state().entry;
    c.FormName(S(forms.header));
    mtextra::DrawScriptL(S("エル_1"), c, e.intMtFlag, e.intTimesFlag);
    mtextra::DrawScriptL(S("エル_2"), c, e.intMtFlag, e.intTimesFlag);
    // Wrapped in QByteArray to compare the text; two plain char pointers would compare addresses.
    if (QByteArray(forms.header) == "共通C-21.jfm") {
        // The title follows the code of the first result on the page, as r is the record that
        // opens the table.
        c.SetFieldText(S("周長"), r.usrTendon.intCode == 2 ? S("周長") : S("見かけ周長"));
        // The lsa column title is "l" followed by its index; the length table
        // fills the index itself, the list gives the plain one.
        c.SetFieldText(S("LsaSoeji"), S("sa"));
    }
    c.DrawForm();
    Advance(c, 1000);
    c.FormName(S(forms.row));
}

// A failed calculation is tested first, so its "計算不能" wins over the dash that other body types
// get. Both texts go to lsaErr, as lsa takes a number.
void lsaFields(report::ReportEngine& c, const typCALINF& r)
{
    if (r.usrLsa.intErr != 0)
        c.SetFieldText(S("lsaErr"), S("計算不能"));
    else if (basCal::IsNormalBodyType(r.intCalType))
        c.SetFieldText(S("lsa"), r.usrLsa.sngLen);
    else
        c.SetFieldText(S("lsaErr"), S("－"));
}

// Sets the fields of one row but does not draw it. A result without a standard row stops early,
// because TendonRow is read only for standard tendons.
void rowFields(report::ReportEngine& c, const typCALINF& r, bool freeLen)
{
    const AnchorState& a = state();
    const int16_t unit = a.pintUnit;
    const int16_t tendonNum = a.entry.pusrAnc.intTendonNum;
    const bool standard = !NoStandard(r);
    c.SetFieldText(S("傾角"), Inclination(r));
    c.SetFieldText(SiFieldName(S("Td"), unit), r.usrTd.sngTd);
    c.SetFieldText(S("規格"), basUnicode::AnsiLeftB(standard ? TendonRow(r).TD_NAME : S("規格なし"), 9));
    if (tendonNum > 1) {
        const typTMSTINF& method = MethodRow(r);
        // The type name is looked up in usrSTA, where entries 0 to 6 are accepted; other numbers
        // raise the subscript error before the array is read.
        const int entry = r.usrTendon.intStaNo;
        if (entry < 0 || entry > 6)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReport"));
        c.SetFieldText(S("種別"), basUnicode::AnsiLeftB(method.usrSTA[size_t(entry)].strStaTitl, 10));
    }
    if (freeLen) {
        if (!standard)
            return;
        lsaFields(c, r);
        if (r.usrLa.intErr != 0)
            c.SetFieldText(S("laErr"), S("計算不能"));
        else
            c.SetFieldText(S("la"), r.usrLa.sngLen);
        c.SetFieldText(S("La"), r.usrLa.sngLaFin);
        if (r.sngFreeLen != 0) {
            c.SetFieldText(S("Lf"), r.sngFreeLen);
            // The total is rounded to two decimals as text and turned back into a number, which
            // drops the noise of the float sum: 6.5 + 4.0 gives "10.50" and then 10.5.
            const QString sum = vb::Format(static_cast<float>(r.sngFreeLen + r.usrLa.sngLaFin), S("0.00"));
            c.SetFieldText(S("L"), vb::CSng(vb::Val(sum)));
        }
        return;
    }
    if (tendonNum > 1) {
        if (basCal::IsNotMultiBody(r.intCalType))
            c.SetFieldText(S("τb"), r.usrTendon.sngStrsAdh[size_t(unit & 1)]);
        else
            c.SetFieldText(S("τb_なし"), S("－"));
    }
    if (!standard)
        return;
    const typTENDON& t = TendonRow(r);
    if (!basCal::IsStdLaType(r.intCalType))
        c.SetFieldText(S("ds_なし"), S("－"));
    else if (t.TD_SYUTYOU != 0)
        c.SetFieldText(S("ds"), t.TD_SYUTYOU);
    const typANCINF& anc = a.entry.pusrAnc;
    // A diameter given in the entry takes precedence over the standard table. Otherwise the column
    // that composeList stored for this result is used; a column outside the table counts as 0, and
    // 0 leaves the field empty.
    if (basCal::GetSakukouType(anc) != 0) {
        c.SetFieldText(S("dA"), static_cast<int32_t>(basCal::GetSakukou(anc)));
    } else {
        const int col = a.report.intSakukouCol;
        const int16_t d = (col >= 0 && col < int(t.TD_SAKU.size())) ? t.TD_SAKU[size_t(col)] : 0;
        if (d != 0)
            c.SetFieldText(S("dA"), static_cast<int32_t>(d));
    }
    lsaFields(c, r);
    if (!basCal::IsNotSslMP(r.intCalType))
        c.SetFieldText(S("laErr"), S("－"));
    else if (r.usrLa.intErr != 0)
        c.SetFieldText(S("laErr"), S("計算不能"));
    else
        c.SetFieldText(S("la"), r.usrLa.sngLen);
    c.SetFieldText(S("La"), r.usrLa.sngLaFin);
}

// The closing line under the last row of a page.
void closeTable(report::ReportEngine& c)
{
    // Each row moves the position down by 500 after it is drawn, so this step back puts the
    // closing form at the height of the last row.
    Advance(c, -500);
    c.FormName(S("一覧C-3.jfm"));
    c.DrawForm();
}

void composeList(report::ReportEngine& c)
{
    AnchorState& a = state();
    ReportState& s = a.report;
    const CalcState& calc = a.calc;
    const int count = calc.intResultCount;

    // A preview does not count again and works with the page count already stored.
    if (s.intOutMode != OutPreview)
        s.intListPages = CountPages(c, 0);
    c.MinPage(1);
    c.MaxPage(s.intListPages);
    c.FromPage(1);
    c.ToPage(s.intListPages);

    // One result with a free length switches the whole list to that layout, so that all rows share
    // the same columns.
    bool freeLen = false;
    for (int i = 0; i < count && !freeLen; ++i)
        freeLen = HasFreeLength(CalcRecord(i).sngFreeLen);

    s.intPageNo = 1;
    s.intHeaderPage = 0;
    c.SetPrinter(2);
    c.PrintMode(2);
    c.Start();
    c.FormPath(a.DataPath + QStringLiteral("form/"));
    PrepareResultTexts(basCal::GetResultIndex(a.entry.PosSortKey, 1));
    // For a print the page range is read back from the engine after Start. Limits of 0 or less
    // become the first and the last page.
    if (s.intOutMode == OutPrint) {
        if (c.FromPage() <= 0)
            c.FromPage(1);
        if (c.ToPage() <= 0)
            c.ToPage(s.intListPages);
        s.intFromPage = c.FromPage();
        s.intPageNo = c.FromPage();
    }

    int first = 0;
    int limit = 25;
    if (s.intFromPage <= 1) {
        PrintCoverChapters(c, 0, 1);
    } else {
        DrawPageHeader(c, s.intFromPage);
        limit = 45;
        // Zero-based index of the first row on the start page: page 2 gives 0 × 45 + 25 = 25, page
        // 3 gives 1 × 45 + 25 = 70. It must match the limits of 25 and 45 used in the loop.
        const int32_t row = (int32_t(s.intFromPage) - 2) * 45 + 25;
        if (row > INT16_MAX)
            vb::raise(vb::ErrNo::Overflow, QStringLiteral("basReport"));
        first = row;
    }

    // Rows on the open page. 0 makes the loop draw a header first, and -1 marks a page already
    // closed, so the code after the loop does not close it twice.
    int counter = 0;
    ListForms forms{};
    for (int i = first; i < count; ++i) {
        const typCALINF& r = CalcRecord(basCal::GetResultIndex(a.entry.PosSortKey, static_cast<int16_t>(i + 1)));
        // Must be set before rowFields, which reads the column for dA from the shared state.
        s.intSakukouCol = SakukouColumn(r);
        if (counter == 0) {
            forms = listForms(freeLen, a.entry.pusrAnc.intTendonNum);
            drawHeader(c, forms, r);
        }
        rowFields(c, r, freeLen);
        c.DrawForm();
        ++counter;
        Advance(c, 500);
        if (counter == limit) {
            closeTable(c);
            // When the last result fills the page exactly, the list ends here and no empty table
            // follows: 25 results give one page, 26 give two.
            if (i == count - 1) {
                EndPage(c, 1);
                counter = -1; // closed
                break;
            }
            counter = 0;
            limit = 45;
            EndPage(c, 1);
            // A preview stops after its one page, a print once the page number has passed the last
            // page wanted.
            if (s.intPageNo > c.ToPage() || s.intOutMode == OutPreview) {
                counter = -1;
                break;
            }
        }
    }
    if (counter > 0) {
        closeTable(c);
        EndPage(c, 1);
    }
    c.End();
}

} // namespace

// startPage is the page to begin with; in print mode composeList replaces it by the engine's own
// first page. Without results nothing is drawn. The return value is 0 in either case, and
// composeList runs inside TrapReportErrors.
int16_t PrintResultList(report::ReportEngine& c, int16_t startPage)
{
    ReportState& s = state().report;
    s.intBodyTop = BodyTop;
    s.intFromPage = startPage;
    if (state().calc.intResultCount < 1)
        return 0;
    TrapReportErrors(c, [&] { composeList(c); });
    return 0;
}

} // namespace lumo::basReport
