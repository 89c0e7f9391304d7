// Bearing-stress and anchor-plate chapters of the slope-frame report.
// Filled by the chapter's own change; until then the chapter adds nothing.

#include "reaction/report/content/nori_chapters.h"

namespace kovo::PrnNori {

void PrintShiatsu(const ReportValues&, Route, int16_t, ReportScript&)
{
}

void PrintAncPlate(const ReportValues&, Route, int16_t, ReportScript&)
{
}

} // namespace kovo::PrnNori
