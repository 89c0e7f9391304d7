#pragma once
// The steel reports: the steel waler report or its section list, the
// bracket report and the pedestal and bearing-plate report, on paper and as
// a document. A steel window sets HaraReportMode to 1, HaraReportPart to the
// report part wanted (0 waler, 1 waler and brackets, 2 brackets, 3 waler, brackets
// and pedestal, 4 pedestal) and runs the result windows' output procedure
// (kovo::reportBackend()->PrintOut(window, index, kind) or WordOut(kind));
// the back-ends then build the report with PrintByPart, the driver of the
// steel family. Every value is printed in SI units, as the steel checks
// compute them, whatever the library's unit flag.
//
// The chapters read the library state only: the waler conditions of the
// record (KH_*, BR_*, KD_*), the ticked waler section (KHResSel), the list
// rows (KHResRows), the bracket and pedestal results. The document route
// is the same walk; it writes its own field names where they differ.

#include "reaction/report/walk.h"

namespace kovo {

namespace basPrnHara {

// The steel driver: the chapters of HaraReportPart (read as unsigned; any
// value above 4 prints nothing); on the document route the page numbers
// follow when they are on.
void PrintByPart(const ReportValues& values, Route route, int16_t unitSystem, ReportScript& s);

// The waler report (ReportKind 1) or its list (2); in the full report of
// report parts 1 and 3 the bracket report, and for report part 3 the
// pedestal report, follow.
void PrintWaler(ReportScript& s);
// The section list pages: one row per shown section of KHResRows, up to
// the first empty element, over as many pages as they need.
void PrintWalerList(ReportScript& s);
void PrintBracket(ReportScript& s);
void PrintDaiza(ReportScript& s);

// Rows one page of the section list holds.
constexpr int ListRowsPerPage = 40;

} // namespace basPrnHara

} // namespace kovo
