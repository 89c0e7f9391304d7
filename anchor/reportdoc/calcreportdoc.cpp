// The document calculation report of the chosen result: the method page,
// then the calculation chapters in their order, page numbers and A4 set-up.

#include "anchor/reportdoc/reportdoc.h"

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "anchor/report/reporttext.h"

namespace lumo::basReportDoc {

namespace {

// Leaves the chapter sequence.
struct AbortRun {};

// Turns a chapter's 0 into an exception, so the sequence stops at the first failure without a test
// after each call. The catch in WordCalcReport ends the run and closes Word.
void need(int16_t chapterResult)
{
    if (chapterResult == 0)
        throw AbortRun{};
}

// The calculation chapters in their order.
void calculationChapters(scrivo::WordPrintOut& out, int index)
{
    const typANCINF& anc = state().entry.pusrAnc;
    const typCALINF& r = basReport::CalcRecord(index);
    need(WordResultSummary(out, index));
    WordNewPage(out, 1);
    need(WordDesignConditions(out, index));
    if (anc.bytAssType == 0)
        WordNewPage(out, 1);
    need(WordGroundFriction(out, index));
    // With a fixed Td there is no force to derive, so both the chapter and its page break are left
    // out.
    if (!anc.IsFixTd) {
        need(WordDesignAnchorForce(out, index));
        WordNewPage(out, 1);
    }
    const bool noStandard = basReport::NoStandard(r);
    if ((r.intCalType == CalType::SslM || r.intCalType == CalType::SslP) && !noStandard)
        need(WordSslFailureLoad(out, index));
    // Without a standard the report ends here. This is a normal end, not a failure: the caller
    // still sets the page numbers and the page layout.
    if (noStandard)
        return;
    // These two types have no tendon chapter; their page break goes with it, or the report would
    // contain an empty page.
    if (r.intCalType != CalType::Ktb && r.intCalType != CalType::SuperMc) {
        need(WordTendonChapter(out, index));
        WordNewPage(out, 1);
    }
    switch (r.intCalType) {
    case CalType::SslCe:
    case CalType::Qsa:
        need(WordSslKousoku1(out, index));
        WordNewPage(out, 1);
        need(WordSslKousoku2(out, index));
        WordNewPage(out, 1);
        need(WordSslKousoku3(out, index));
        break;
    case CalType::Rsi:
        need(WordRsiLa(out, index));
        break;
    case CalType::SslM:
        need(WordSslmBlocking(out, index));
        break;
    case CalType::SslP:
        need(WordSslpBlocking(out, index));
        break;
    case CalType::Kusabi:
        need(WordKusabiLa(out, index));
        break;
    // Every type without a case of its own comes here, including KTB and SuperMC, which
    // WordBondChapter handles in a shorter form. A new type therefore gets the bond chapters
    // unless it is given a case.
    default:
        need(WordBondChapter(out, index));
        need(WordBodyLengthChapters(out, index));
        break;
    }
    if (docState().intStageTableFlag == 1) {
        WordNewPage(out, 1);
        need(WordAnchorLength(out, index));
    }
}

} // namespace

// Gives the method page's form for a type. SEEE also needs staNo, 2 for TA and 3 for UA. An empty
// result, as for OPC, means there is no method page and is not an error.
QString MethodPageTemplate(int16_t calType, int16_t staNo)
{
    switch (calType) {
    case CalType::Seee:
        return staNo == 2 ? S("R_SEEETA.doc") : staNo == 3 ? S("R_SEEEUA.doc") : QString();
    case CalType::Ktb: return S("R_KTB.doc");
    case CalType::SslCe: return S("R_SSLCE.doc");
    case CalType::Nm: return S("R_NM.doc");
    case CalType::Ktbsc: return S("R_KTBSC.doc");
    case CalType::SuperMc: return S("R_SUPERMC.doc");
    case CalType::Ehd: return S("R_EHD.doc");
    case CalType::Ops: return S("R_OPS.doc");
    case CalType::Vsl: return S("R_VSL.doc");
    case CalType::Shs: return S("R_SHS.doc");
    case CalType::Sfl: return S("R_SFL.doc");
    case CalType::SslM: return S("R_SSLM.doc");
    case CalType::SslP: return S("R_SSLP.doc");
    case CalType::Rsi: return S("R_RSI.doc");
    case CalType::Kp: return S("R_KPANC.doc");
    case CalType::Kusabi: return S("R_Kusabi.doc");
    case CalType::Qsa: return S("R_QSA.doc");
    default: return QString();
    }
}

// Returns 1 also when the type has no method page, so the caller learns from written whether one
// was produced. The pointer may be null; it is set to false first so that a failure leaves it
// false.
int16_t WordMethodPage(scrivo::WordPrintOut& out, int index, bool* written)
{
    if (written)
        *written = false;
    try {
        const typCALINF& r = basReport::CalcRecord(index);
        const QString form = MethodPageTemplate(r.intCalType, r.usrTendon.intStaNo);
        if (!form.isEmpty()) {
            out.setFormName(form);
            if (written)
                *written = true;
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

// Runs the whole report and returns 1 only after a cancel. Other failures return 0 just as success
// does, so the caller has to look at WordOutErr to tell them apart.
int16_t WordCalcReport()
{
    ReportDocState& s = docState();
    AnchorState& a = state();
    // The chapter counters live in shared state, so they are reset here; otherwise a second report
    // would go on counting from the first.
    s.intChapterNo = {0, 0, 0};
    scrivo::WordPrintOut& out = WordOut();
    out.setDocumentName(S("アンカーの設計計算報告書"));
    out.WordStart();
    const int32_t err = out.WordOutErr();
    try {
        // With a version error or no Word, the chapters are skipped, but WordEnd below still runs
        // to close what WordStart began.
        if (err != scrivo::VertionErr && err != scrivo::NonExistence) {
            const int index = basCal::GetResultIndex(a.entry.PosSortKey, a.entry.PosCheckNo);
            PrepareReportData(index);
            out.setFormPath(a.DataPath + S("form/"));
            if (a.entry.intOutTendonDoc == 1) {
                bool written = false;
                need(WordMethodPage(out, index, &written));
                // The break belongs after a method page; without one the
                // report starts on the first page.
                if (written) {
                    // A calculation after the method page begins a new section; with the method
                    // page alone, a plain page break is enough.
                    if (a.entry.intOutCalcReport == 1)
                        WordNewSection(out, 1);
                    else
                        WordNewPage(out, 1);
                }
            }
            if (a.entry.intOutCalcReport == 1)
                calculationChapters(out, index);
        }
        if (a.entry.PrintPageNo)
            out.SetPageNo(1, 0);
        out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
        out.WordEnd();
        return 0;
    } catch (...) {
        // The result is taken before the error code is changed below. A failure that left no Word
        // error is then recorded as OthersErr, so it does not look like success, while a cancel
        // keeps its own code.
        const int16_t result = out.WordOutErr() == scrivo::OutCancel ? 1 : 0;
        if (out.WordOutErr() == scrivo::NonErr)
            out.setWordOutErr(scrivo::OthersErr);
        out.WordEnd();
        return result;
    }
}

} // namespace lumo::basReportDoc
