// The result list as a document: the opening pages with the list title, then
// list pages of 25 rows (first) and 45 rows (further), in the order of the
// result form.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"
#include "anchor/reportdoc/rowclasses.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace lumo::basReportDoc {

namespace {

// Builds the cells of one record for either list layout. The inclination, Td and standard name are
// set first for every record. After that the long layout (freeLen) and the short one part ways,
// each with its own return. A mark that is never set leaves its member an empty string, so that
// cell prints blank.
std::shared_ptr<clsAncDLLALLList> listRow(const typCALINF& r, bool freeLen, int32_t block)
{
    const AnchorState& a = state();
    const typANCINF& anc = a.entry.pusrAnc;
    const int16_t unit = a.pintUnit;
    const bool standard = !basReport::NoStandard(r);
    const typTMSTINF& method = basReport::MethodRow(r);
    const int sta = r.usrTendon.intStaNo;
    // usrSTA is read with this index here and again for the type title below, so the range 0 to 6
    // is checked once, before either use. The raise leaves through the catch in WordResultList.
    if (sta < 0 || sta > 6)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReportDoc"));
    // Column of the drilling diameter in the tendon row, kept as text in the method data. It is
    // range-checked further down, where it is used, because a diameter from the input makes it
    // irrelevant.
    const int32_t k = vb::CLng(vb::Val(method.usrSTA[size_t(sta)].strSakuF));

    auto row = std::make_shared<clsAncDLLALLList>();
    row->setUseFileFlg(block);
    row->SetFieldText(S("#傾角#"), basReport::Inclination(r));
    // Td is rounded here and handed over as text. The row reads that text as a number and applies
    // the pattern of the mark as well, so this pattern has to agree with the one in the mark table
    // of rowclasses.cpp.
    row->SetFieldText(S("#") + SiFieldName(S("Td"), unit) + S("#"),
                      vb::Format(r.usrTd.sngTd, unit == 1 ? S("####0.0") : S("###0.00")));
    row->SetFieldText(S("#規格#"), basUnicode::AnsiLeftB(standard ? basReport::TendonRow(r).TD_NAME : S("規格なし"), 9));
    // The same condition picks blocks 1 and 2 in ListLayout, the list blocks that have a type
    // column. Blocks 3 and 4 have none.
    if (anc.intTendonNum > 1)
        row->SetFieldText(S("#種別#"), basUnicode::AnsiLeftB(method.usrSTA[size_t(sta)].strStaTitl, 10));
    // Used by the short layout. The body type is tested before the error, so a type without lsa
    // prints "-" even when its calculation failed. The long layout tests in the opposite order.
    auto lsa = [&] {
        if (!basCal::IsNormalBodyType(r.intCalType))
            row->SetFieldText(S("#lsaErr#"), S("-"));
        else if (r.usrLsa.intErr != 0)
            row->SetFieldText(S("#lsaErr#"), S("計算不能"));
        else
            row->SetFieldText(S("#lsa#"), r.usrLsa.sngLen);
    };
    if (freeLen) {
        // Without a standard the row ends here: the lengths stay blank and the tendon row is not
        // consulted.
        if (!standard)
            return row;
        // The error comes first here: a failed lsa prints 計算不能 whatever the body type, and "-" is
        // left for the types without a normal body.
        if (r.usrLsa.intErr != 0)
            row->SetFieldText(S("#lsaErr#"), S("計算不能"));
        else if (basCal::IsNormalBodyType(r.intCalType))
            row->SetFieldText(S("#lsa#"), r.usrLsa.sngLen);
        else
            row->SetFieldText(S("#lsaErr#"), S("-"));
        if (r.usrLa.intErr != 0)
            row->SetFieldText(S("#laErr#"), S("計算不能"));
        else
            row->SetFieldText(S("#la#"), r.usrLa.sngLen);
        row->SetFieldText(S("#La#"), r.usrLa.sngLaFin);
        // A list in the long layout can hold records with no free length. Their Lf and L stay
        // blank instead of showing 0.00. Otherwise L = Lf + La, for example 4.5 + 3.0 gives
        // "7.50".
        if (r.sngFreeLen != 0) {
            row->SetFieldText(S("#Lf#"), r.sngFreeLen);
            row->SetFieldText(S("#L#"), vb::Format(static_cast<float>(r.sngFreeLen + r.usrLa.sngLaFin), S("0.00")));
        }
        return row;
    }
    // The adhesion column exists in block 2 alone, hence the tendon count test. It is filled
    // before the standard test, so a record without a standard still shows its τb.
    if (anc.intTendonNum > 1) {
        if (basCal::IsNotMultiBody(r.intCalType))
            row->SetFieldText(S("#τb#"), r.usrTendon.sngStrsAdh[size_t(unit & 1)]);
        else
            row->SetFieldText(S("#τb_なし#"), S("-"));
    }
    if (!standard)
        return row;
    const typTENDON& t = basReport::TendonRow(r);
    // Two different gaps: "-" says the calculation type has no ds, while a blank cell says the
    // tendon row holds 0.
    if (!basCal::IsStdLaType(r.intCalType))
        row->SetFieldText(S("#ds_なし#"), S("-"));
    else if (t.TD_SYUTYOU != 0)
        row->SetFieldText(S("#ds#"), t.TD_SYUTYOU);
    // A diameter from the input goes before the tendon table. The table is indexed by k, valid
    // from 0 to 4, and an entry of 0 leaves the cell blank.
    if (basCal::GetSakukouType(anc) != 0) {
        row->SetFieldText(S("#dA#"), int32_t(basCal::GetSakukou(anc)));
    } else {
        if (k < 0 || k > 4)
            vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReportDoc"));
        if (t.TD_SAKU[size_t(k)] != 0)
            row->SetFieldText(S("#dA#"), int32_t(t.TD_SAKU[size_t(k)]));
    }
    lsa();
    if (!basCal::IsNotSslMP(r.intCalType))
        row->SetFieldText(S("#laErr#"), S("-"));
    else if (r.usrLa.intErr != 0)
        row->SetFieldText(S("#laErr#"), S("計算不能"));
    else
        row->SetFieldText(S("#la#"), r.usrLa.sngLen);
    row->SetFieldText(S("#La#"), r.usrLa.sngLaFin);
    return row;
}

// Fills the column titles that 共通C-21.doc leaves open because the result summary uses it too. The
// other list templates return at once.
void pageFields(scrivo::WordPrintOut& out, const ListLayoutInfo& layout)
{
    if (layout.form != S("共通C-21.doc"))
        return;
    out.SetFieldText(S("#エル_1#"), S("l"), false);
    out.SetFieldText(S("#エル_2#"), S("l"), false);
    // The shared template names the lsa column through its index mark.
    out.SetFieldText(S("#lsaKigou#"), S("sa"), false);
    // One title serves the whole column, so record 0 decides it. That is the first record as
    // stored, not the first in print order.
    out.SetFieldText(S("#周長#"), basReport::CalcRecord(0).usrTendon.intCode == 2 ? S("周長") : S("見かけ周長"),
                     false);
    out.SetFieldText(S("#単位#"), S("Td (") + docState().strUnitName[0] + S("/本)"), false);
}

} // namespace

// The numbers are the first table row to fill, the column count and the column block. Column count
// and block belong together: 9, 10, 8 and 8 are the counts of blocks 1 to 4 in rowclasses.cpp.
ListLayoutInfo ListLayout(bool freeLen)
{
    if (state().entry.pusrAnc.intTendonNum > 1)
        return freeLen ? ListLayoutInfo{S("一覧C-11.doc"), 3, 9, 1} : ListLayoutInfo{S("一覧C-21.doc"), 3, 10, 2};
    return freeLen ? ListLayoutInfo{S("一覧C-31.doc"), 3, 8, 3} : ListLayoutInfo{S("共通C-21.doc"), 3, 8, 4};
}

// Returns 1 when an exception ends the output and the error code says it was cancelled, and 0 in
// every other case: success, no results, or failure. A caller that must tell those apart has to
// look at WordOutErr.
int16_t WordResultList()
{
    AnchorState& a = state();
    const int count = a.calc.intResultCount;
    if (count < 1)
        return 0;
    ReportDocState& s = docState();
    s.intChapterNo = {0, 0, 0};
    scrivo::WordPrintOut& out = WordOut();
    try {
        // One record with a positive free length switches the whole list to the long layout, since
        // all rows share one template.
        bool freeLen = false;
        for (int i = 0; i < count && !freeLen; ++i)
            freeLen = basReport::CalcRecord(i).sngFreeLen > 0;
        const ListLayoutInfo layout = ListLayout(freeLen);
        // The rows are complete before WordStart, so a record with a bad index raises before any
        // page is written. GetResultIndex counts print positions from 1 and returns the record
        // index.
        scrivo::RowList rows;
        for (int i = 1; i <= count; ++i)
            rows.append(listRow(basReport::CalcRecord(basCal::GetResultIndex(a.entry.PosSortKey, int16_t(i))),
                                freeLen, layout.block));

        out.setDocumentName(S("アンカーの設計計算一覧表"));
        out.WordStart();
        // A failed start shows up as an error code, so it has to be asked for before the first
        // form is used.
        const int32_t err = out.WordOutErr();
        if (err == scrivo::VertionErr || err == scrivo::NonExistence) {
            out.WordEnd();
            return 0;
        }
        out.setFormPath(a.DataPath + S("form/"));
        PrepareReportData(0);
        WordOpeningChapters(out, 0, 1);
        const int pages = ListPageCount(count);
        int offset = 0;
        for (int j = 0; j < pages; ++j) {
            // With 80 results the pages take 25, 45 and 10 rows at offsets 0, 25 and 70.
            // ListPageCount must work with the same 25 and 45, or rows would be lost or empty
            // pages added.
            const int onPage = std::min(j == 0 ? 25 : 45, count - offset);
            out.setFormName(layout.form);
            pageFields(out, layout);
            out.MakeTable(rows, layout.columns, onPage, layout.firstRow, offset);
            out.SetBorderLineOfRow(layout.firstRow, -1, 6);
            out.SetBorderLineOfTable(-3, 6);
            out.DeleteLastLineOnMainDocument();
            // No break after the last page, which would leave an empty one behind it.
            if (j < pages - 1)
                WordNewPage(out, 1);
            offset += onPage;
        }
        if (a.entry.PrintPageNo)
            out.SetPageNo(1, 0);
        out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
        out.WordEnd();
        return 0;
    } catch (...) {
        // A code that is already set is kept, because it says more than OthersErr. The general
        // code is put in when the exception came from elsewhere, such as a subscript check.
        const int16_t result = out.WordOutErr() == scrivo::OutCancel ? 1 : 0;
        if (out.WordOutErr() == scrivo::NonErr)
            out.setWordOutErr(scrivo::OthersErr);
        out.WordEnd();
        return result;
    }
}

} // namespace lumo::basReportDoc
