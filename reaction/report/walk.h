#pragma once
// The shape of a chapter walk and of a report driver: one function per
// chapter, named after its paper procedure (PrnNori::PrintKajyuu), that reads
// the report values and appends the chapter to the script for either route.
//
//   void PrintKajyuu(const ReportValues& v, Route route, int16_t unitSystem,
//                    ReportScript& s);
//
// The chapter's numbering and headings (ReportSectionNo, ReportStructName,
// ReportFrameWord) travel with the script (s.ReportSectionNo, …), so the
// paper and the document walk number alike.

#include "reaction/report/reportscript.h"
#include "reaction/report/reportvalues.h"

namespace kovo {

using ChapterWalk = void (*)(const ReportValues& values, Route route, int16_t unitSystem, ReportScript& script);

// The report families the dispatcher routes to: Type_Han 0-1 slope frame,
// 2 flat block, 3 cross block, 4 continuous slab, 5 GRASP, 6-20 secondary
// product; Steel while HaraReportMode is set.
enum class ReportFamily : uint8_t { Nori, Hei, Cross, Ren, Grasp, Sec, Steel };

// Installs the driver of a family (nullptr removes it). A driver file
// registers itself: static const bool r = registerReportDriver(...);
bool registerReportDriver(ReportFamily family, ChapterWalk driver);
ChapterWalk reportDriver(ReportFamily family);

// The family of Type_Han (the stored option, 0-based); false outside 0-20
// (an empty report).
bool familyOfTypeHan(int16_t typeHan, ReportFamily& family);

// Builds the whole report of the current state for route: the steel driver
// in steel-report mode (values untouched), otherwise SetPrintValues into the
// library state, then the family's driver on a copy of the values. A family
// without a driver, or Type_Han outside 0-20, gives an empty script.
ReportScript BuildReport(Route route);

} // namespace kovo
