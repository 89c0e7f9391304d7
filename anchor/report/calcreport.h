#pragma once
// The anchor calculation report and the result list on the report engine:
// the driver, its chapters and the list. Each chapter is a page procedure of
// the frame (reportframe.h): it composes its page, drawn or only counted, and
// closes it; its result is what the page close returned.
//
// Before a run the caller sets the output mode (state().report.intOutMode)
// and the scale (state().entry.intScale: 100 for printing).

#include <cstdint>

namespace report {
class ReportEngine;
}

namespace lumo::basReport {

// The calculation report of the chosen result (PosCheckNo under PosSortKey):
// the method description pages when intOutTendonDoc is 1, then the
// calculation chapters when intOutCalcReport is 1. page: the page to show in
// preview, 0 when printing (the range comes from the print dialog); in count
// mode it receives the number of pages. Errors end the run (reportframe.h).
void PrintCalcReport(::report::ReportEngine& c, int16_t& page);

// The list of every calculated tendon, one row each, 25 rows on page 1 under
// the cover blocks and 45 on every further page. startPage: the page to show
// in preview, 0 when printing. Always 0; no job is opened without results.
int16_t PrintResultList(::report::ReportEngine& c, int16_t startPage);

// Page header, title, design conditions, anchor-body conditions and the
// closing block of the first page, for titleKind 0 (list) or 1 (report) and
// the 1-based result row; the page stays open. Always 0.
int16_t PrintCoverChapters(::report::ReportEngine& c, int16_t titleKind, int16_t resultRow);

// The two description pages of the result's anchor method; the result of the
// last page procedure called (1 drawn), 0 for a method without pages.
int16_t PrintMethodPages(::report::ReportEngine& c, int index);

// The first calculation page: the cover blocks and the table of the anchor
// lengths of the result in one of its seven layouts.
int16_t PrintLengthTable(::report::ReportEngine& c, int index);

} // namespace lumo::basReport
