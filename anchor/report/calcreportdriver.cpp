// The driver of the calculation report: the start of a run, the method
// description pages, the calculation chapters in their order, and the stop
// rule of each output mode.

#include "anchor/report/calcreport.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/report/designchapters.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/report/bodychapters.h"
#include "anchor/report/reportframe.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// Thrown by the stop rule to leave the chapter sequence.
struct StopRun {};

// Preview: the page shown was drawn; print: the range is done.
void stopRule(report::ReportEngine& c, int16_t result)
{
    const ReportState& s = state().report;
    // A result of 0 lets a preview go on, since the page was skipped or left open. In count mode
    // neither test applies, so the run passes through all its chapters.
    if (s.intOutMode == OutPreview && result == 1)
        throw StopRun{};
    // intPageNo is already the number of the next page when a chapter returns. With ToPage 3 the
    // run stops once it reaches 4, after page 3 is complete.
    if (s.intOutMode == OutPrint && s.intPageNo > c.ToPage())
        throw StopRun{};
}

// Resets the counters a former run left in the shared report state and, except in count mode,
// opens the print job. The chapters rely on this state, so it has to run before the first of them.
void startRun(report::ReportEngine& c, int index, int16_t page)
{
    ReportState& s = state().report;
    s.intHeadNo = {0, 0, 0};
    s.intBodyTop = BodyTop;
    // Pages start at 1, so 0 marks that no sheet has its header yet; PrintCoverChapters compares
    // this with intPageNo.
    s.intHeaderPage = 0;
    PrepareResultTexts(index);
    s.intFromPage = page;
    const bool count = s.intOutMode == OutCount;
    // Offers the whole report as the print range. intReportPages is only read in this driver, so
    // the page count must be stored there before a print run starts.
    if (s.intOutMode == OutPrint) {
        c.MinPage(1);
        c.MaxPage(s.intReportPages);
        c.FromPage(1);
        c.ToPage(s.intReportPages);
        c.PageNo(1);
    }
    // A count run opens no job, which is why PrintCalcReport returns before End in that mode.
    if (!count) {
        c.SetPrinter(2);
        c.PrintMode(2);
        c.Start();
        c.FormPath(state().DataPath + QStringLiteral("form/"));
    }
    s.intPageNo = 1;
    if (s.intOutMode == OutPrint) {
        // The range is read back after Start because the print dialog may have changed it. A bound
        // of 0 or less falls back to the first or last page.
        if (c.FromPage() <= 0)
            c.FromPage(1);
        if (c.ToPage() <= 0)
            c.ToPage(s.intReportPages);
        s.intFromPage = c.FromPage();
    }
    if (!count)
        DrawPageHeader(c, s.intFromPage);
}

// The calculation chapters, in their order.
void calculationChapters(report::ReportEngine& c, int index)
{
    stopRule(c, PrintLengthTable(c, index));
    const typCALINF& r = CalcRecord(index);
    stopRule(c, PrintDesignConditions(c, index));
    stopRule(c, PrintFrictionChapters(c, index));
    // With a fixed Td there is no derivation from Pr or Po to show.
    if (!state().entry.pusrAnc.IsFixTd)
        stopRule(c, PrintDesignAnchorForce(c, index));
    if ((r.intCalType == CalType::SslM || r.intCalType == CalType::SslP) && !NoStandard(r))
        stopRule(c, PrintSslFailureLoad(c, index));
    // A result without a standard ends here: the tendon, body and stage length chapters are all
    // left out.
    if (NoStandard(r))
        return;
    // These two methods skip the tendon chapter but still get the bond and body length chapters of
    // the default branch.
    if (r.intCalType != CalType::Ktb && r.intCalType != CalType::SuperMc)
        stopRule(c, PrintTendonChapter(c, index));
    switch (r.intCalType) {
    case CalType::SslCe:
    case CalType::Qsa:
        stopRule(c, PrintCompBodyLength(c, index));
        stopRule(c, PrintCompFailureShape(c, index));
        stopRule(c, PrintCompBondLength(c, index));
        break;
    case CalType::SslM: stopRule(c, PrintSslBlockingM(c, index)); break;
    case CalType::SslP: stopRule(c, PrintSslBlockingP(c, index)); break;
    case CalType::Rsi: stopRule(c, PrintRsiChapter(c, index)); break;
    case CalType::Kusabi: stopRule(c, PrintKusabiChapter(c, index)); break;
    default:
        stopRule(c, PrintBondLengthChapter(c, index));
        stopRule(c, PrintBodyLengthChapter(c, index));
        break;
    }
    if (state().report.intPrintStageLengths == 1)
        stopRule(c, PrintStageLengths(c, index));
}

} // namespace

void PrintCalcReport(report::ReportEngine& c, int16_t& page)
{
    ReportState& s = state().report;
    const EntryState& e = state().entry;
    // Tells a completed run from one cut short by an error. It is set as the last step inside the
    // trap, after StopRun is caught, so an early stop by the stop rule also counts as completed.
    bool finished = false;
    TrapReportErrors(c, [&] {
        const int index = ChosenResultIndex();
        startRun(c, index, page);
        try {
            if (e.intOutTendonDoc == 1) {
                const int16_t result = PrintMethodPages(c, index);
                // Only the engine's page number goes back to 1 after the description pages; this
                // line leaves intPageNo, which the stop rule uses, as it is. It stands before the
                // stop rule because that may leave the block.
                if (s.intOutMode != OutCount)
                    c.PageNo(1);
                stopRule(c, result);
            }
            if (e.intOutCalcReport == 1)
                calculationChapters(c, index);
        } catch (const StopRun&) {
        }
        finished = true;
    });
    if (!finished)
        return;
    if (s.intOutMode == OutCount) {
        // intPageNo starts at 1 and stands one past the last page: after 12 counted pages it is 13
        // and the caller receives 12.
        page = static_cast<int16_t>(s.intPageNo - 1);
        return;
    }
    // Closing the job has a trap of its own, since the first one has already ended.
    TrapReportErrors(c, [&] { c.End(); });
}

} // namespace lumo::basReport
