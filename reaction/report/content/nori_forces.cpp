// Section-force chapters of the slope-frame report.
// Filled by the chapter's own change; until then the chapter adds nothing.

#include "reaction/report/content/nori_chapters.h"

namespace kovo::PrnNori {

void PrintDanmenryokuTate(const ReportValues&, Route, int16_t, ReportScript&)
{
}

void PrintDanmenryokuYoko(const ReportValues&, Route, int16_t, ReportScript&)
{
}

void PrintDanmenryokuMatome(const ReportValues&, Route, int16_t, ReportScript&)
{
}

void PrintDanmenryokuDansei(const ReportValues&, Route, int16_t, ReportScript&, int16_t, int16_t)
{
}

void PrintSendanryokuDansei(const ReportValues&, Route, int16_t, ReportScript&, int16_t, int16_t)
{
}

} // namespace kovo::PrnNori
