/*
 * Keeps the page position, page number, heading counters and record-dependent texts that the page
 * procedures of the report share through state().report. A page procedure asks IsDrawn, stacks its
 * blocks with Advance and finishes through EndPage, which moves intPageNo on even for a page that
 * was not drawn. PrepareResultTexts has to run for a record before its pages, because units, La,
 * lab and the drilling column are read from that state. Page counting runs the same print path in
 * count mode, and errors raised on the way travel as exceptions up to TrapReportErrors.
 */
#include "anchor/report/reportframe.h"

#include "anchor/catalog/catalogreadcheck.h"
#include "anchor/calc/calcround.h"
#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/result/reporttexts.h"
#include "anchor/report/calcreport.h"
#include "common/text/basunicode.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/enverror.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

template <class T> const T& element(const std::vector<T>& array, int index)
{
    // Both ends are tested before the cast, so a row number of -1 raises the subscript error and
    // does not wrap into a huge index.
    if (index < 0 || index >= static_cast<int>(array.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReport"));
    return array[static_cast<size_t>(index)];
}

const typTMSTSTAINF& entryOf(const typTMSTINF& row, int entry)
{
    if (entry < 0 || entry > 6)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReport"));
    return row.usrSTA[static_cast<size_t>(entry)];
}

// Yes is -1, the VB value of True, and DrawPageHeader compares with exactly that number.
int16_t printPageNo() { return state().entry.PrintPageNo ? -1 : 0; }

} // namespace

const typCALINF& CalcRecord(int index)
{
    const CalcState& calc = state().calc;
    // Tested against the result count first, so an index beyond the count is refused even if the
    // array still has a slot there; element then catches negative values.
    if (index >= calc.intResultCount)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("basReport"));
    return element(calc.usrCalInf, index);
}

const typTMSTINF& MethodRow(const typCALINF& r) { return element(state().calc.usrTmstCache, r.intMethRow); }
const typTMSTINF& MaterialRow(const typCALINF& r) { return element(state().calc.usrTmstCache, r.intMatRow); }
const typTENDON& TendonRow(const typCALINF& r) { return element(state().calc.usrTendonCache, r.intTenRow); }
float Inclination(const typCALINF& r) { return element(state().calc.sngIncList, r.intIncNo); }
float TdInKN(const typCALINF& r) { return basCal::ForceInKN(r.usrTd.sngTd, state().pintUnit == 1); }

int16_t ChosenResultIndex()
{
    return basCal::GetResultIndex(state().entry.PosSortKey, state().entry.PosCheckNo);
}

int16_t SakukouColumn(const typCALINF& r)
{
    const QString col = entryOf(MethodRow(r), r.usrTendon.intStaNo).strSakuF;
    // The column is stored as text. Val reads the leading number, so a blank text gives column 0.
    return vb::CInt(vb::Val(col));
}

bool HasFreeLength(float freeLen) { return vb::Val(QString::number(freeLen)) > 0; }

int16_t IsDrawn()
{
    const ReportState& s = state().report;
    // Only the start of the range is tested here. The end is left to the callers, which compare
    // intPageNo with ToPage after a page is closed.
    return (s.intOutMode != OutCount && s.intPageNo >= s.intFromPage) ? 1 : 0;
}

void Advance(report::ReportEngine& c, double height)
{
    // At a scale of 80 a height of 1000 moves the margin by 800, so distances shrink together with
    // the page.
    c.TopMargin(c.TopMargin() + state().entry.intScale / 100.0 * height);
}

void DrawPageHeader(report::ReportEngine& c, int pageNo)
{
    c.TopMargin(0);
    c.FormName(QStringLiteral("PG.jfm"));
    if (printPageNo() == -1)
        c.SetFieldText(QStringLiteral("PG"), QString::number(pageNo));
    c.DrawForm();
    // Remembers which page already has its header; EndPage clears it to 0 once that page is
    // finished.
    state().report.intHeaderPage = static_cast<int16_t>(pageNo);
    // Sets the margin outright instead of advancing it, so the body starts at the same height on
    // each page that has a header.
    c.TopMargin(state().entry.intScale / 100.0 * state().report.intBodyTop);
}

int16_t EndPage(report::ReportEngine& c, int16_t drawn)
{
    ReportState& s = state().report;
    int16_t result = 0;
    if (drawn == 1) {
        c.NewPage();
        s.intHeaderPage = 0;
        // intPageNo still holds the page being closed: at page 3 of a range up to 5 the header of
        // page 4 is drawn, and at page 5 none.
        if (s.intOutMode == OutPrint && s.intPageNo < c.ToPage()) {
            // A page may have switched the engine to another page of its layout, as the method
            // pages do; the header needs page 1 again.
            c.PageNo(1);
            DrawPageHeader(c, s.intPageNo + 1);
        }
        result = 1;
    }
    // Comes after the header, which relies on the old number, and outside the condition, so
    // skipped and counted pages advance as well.
    basCal::CountUp(s.intPageNo);
    return result;
}

void SetHeadingNo(report::ReportEngine& c, int16_t drawn, int16_t level, const QString& fieldName)
{
    auto& h = state().report.intHeadNo;
    const QString dot = QStringLiteral("．");
    QString text;
    // The counters move even when nothing is drawn, which keeps the numbering equal in count,
    // preview and print. A heading resets the levels below it: after 2．1．3 a level 1 heading gives
    // 2．2, and the next level 2 heading 2．2．1. An unknown level changes nothing.
    switch (level) {
    case 0:
        ++h[0];
        h[1] = 0;
        h[2] = 0;
        text = QString::number(h[0]);
        break;
    case 1:
        ++h[1];
        h[2] = 0;
        text = QString::number(h[0]) + dot + QString::number(h[1]);
        break;
    case 2:
        ++h[2];
        text = QString::number(h[0]) + dot + QString::number(h[1]) + dot + QString::number(h[2]);
        break;
    default:
        return;
    }
    if (drawn == 1)
        c.SetFieldText(fieldName, text);
}

QString SiFieldName(const QString& fieldName, int16_t unit)
{
    return unit == 1 ? fieldName + QStringLiteral("_SI") : fieldName;
}

void PrepareResultTexts(int index)
{
    ReportState& s = state().report;
    const AnchorState& a = state();
    // Any unit other than 0 or 1 keeps the texts of the previous call.
    if (a.pintUnit == 0) {
        s.strUnit = {QStringLiteral("tf"), QStringLiteral("kgf/cm"), QStringLiteral("kgf")};
        s.strFormat = {QStringLiteral("0.00"), QStringLiteral("0.0")};
    } else if (a.pintUnit == 1) {
        s.strUnit = {QStringLiteral("kN"), QStringLiteral(" N /mm"), QStringLiteral("N")};
        s.strFormat = {QStringLiteral("0.0"), QStringLiteral("0.00")};
    }
    const typCALINF& r = CalcRecord(index);
    const typTMSTINF& method = MethodRow(r);
    QString tendon = MaterialRow(r).strMeName.trimmed() + QStringLiteral("(") + method.strMeName.trimmed() +
                     QStringLiteral(")");
    const typTMSTSTAINF& entry = entryOf(method, r.usrTendon.intStaNo);
    // The entry name is added only when the method has several entries to tell apart; the whole
    // text is then limited to 50 by AnsiLeftB.
    if (method.intStaNum > 1)
        tendon += QStringLiteral(" ") + entry.strStaName.trimmed();
    s.strTendonText = basUnicode::AnsiLeftB(tendon, 50);
    const typANCINF& anc = a.entry.pusrAnc;
    s.strEffectText = KoukaText(anc.bytEffClamp, anc.bytEffPul);
    s.strRankText = AncRankText(anc.bytTensType);
    s.intSakukouCol = vb::CInt(vb::Val(entry.strSakuF));
    // A given La takes precedence over the calculated one; the tables and formulas print this
    // value and not the record's.
    s.sngReportLa = s.intLaGiven == 1 ? s.sngLaGiven : r.usrLa.sngLaFin;
    // lab of the load-body methods: the result's own (kept in its lsa) unless
    // the dialog derived it from a given La.
    if (s.intLaGiven != 1 && (r.intCalType == CalType::Ktb || r.intCalType == CalType::SuperMc))
        s.sngLab = r.usrLsa.sngLen;
    // Stage lengths are printed when a free length was given, even if it is zero in the record, or
    // when the record has a positive one.
    s.intPrintStageLengths = (s.intFreeLenGiven == 1 || r.sngFreeLen > 0) ? 1 : 0;
}

int16_t ListPageCount(int rows)
{
    if (rows <= 25)
        return 1;
    // Integer division with 44 added rounds up: 26 to 70 rows give 2 pages and 71 give 3. An empty
    // list still takes one page.
    return static_cast<int16_t>(1 + (rows - 25 + 44) / 45);
}

int16_t CountPages(report::ReportEngine& c, int16_t kind)
{
    if (kind == 0)
        return ListPageCount(state().calc.intResultCount);
    if (kind != 1)
        return 0;
    ReportState& s = state().report;
    const int16_t keep = s.intOutMode;
    // In this mode IsDrawn returns 0, so the page procedures run through and advance the counters
    // without drawing.
    s.intOutMode = OutCount;
    int16_t pages = 0;
    PrintCalcReport(c, pages);
    s.intOutMode = keep;
    return pages;
}

int16_t LoadSeeeTendonRows(int16_t standard)
{
    ReportState& s = state().report;
    if (!basDB_TENDON::OpenTendonDB())
        return 1;
    int16_t status = 0;
    try {
        // The last part of the key runs from 0 to 9999 while the other three are fixed, which
        // selects all rows of this standard within that span.
        const int16_t n = basDB_TENDON::SelectTendon({2, 1, standard, 0}, {2, 1, standard, 9999}, 0);
        if (n < 0) {
            status = 1;
        } else if (n == 0) {
            status = 2;
        } else {
            // Rows are collected locally first, so the report state is not touched while reading
            // is still going on.
            std::vector<typTENDON> rows(static_cast<size_t>(n));
            for (auto& row : rows) {
                status = basDB_TENDON::ReadNextTendon(row);
                if (status != 0)
                    break;
            }
            // A refused row leaves the rows of the last load as they were.
            if (status == catalog::kRowRefused) {
            } else if (standard == 2) {
                s.usrSeeeRows2 = rows;
                s.intSeeeRowCount2 = n;
            } else {
                s.usrSeeeRows3 = rows;
                s.intSeeeRowCount3 = n;
            }
        }
    } catch (const vb::VbError&) {
        // A database exception becomes status 1 here and does not reach the caller; the database
        // is then closed below, as on the normal path.
        status = 1;
    }
    basDB_TENDON::CloseTendonDB();
    return status;
}

void PrintEnvError(const vb::VbError& error, report::ReportEngine& c) { report::ShowEnvError(error, c); }

bool TrapReportErrors(report::ReportEngine& c, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const vb::VbError& e) {
        // A cancelled print dialog shows no message, but the function still returns false so that
        // the caller can tell the work did not finish.
        if (e.number() != report::ErrPrintCancelled)
            PrintEnvError(e, c);
    } catch (const std::exception& e) {
        // Other standard exceptions are wrapped as VB error 51, the internal error, so they end in
        // the same message box.
        PrintEnvError(vb::VbError(51, QString::fromLocal8Bit(e.what())), c);
    }
    return false;
}

} // namespace lumo::basReport
