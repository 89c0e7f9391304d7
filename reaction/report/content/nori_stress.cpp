// Stress-check chapters of the frame beams (allowable stresses).
// Filled by the chapter's own change; until then the chapter adds nothing.

#include "reaction/report/content/nori_chapters.h"

namespace kovo::PrnNori {

void PrintOuryokuSyousa(const ReportValues&, Route, int16_t, ReportScript&, int16_t, bool)
{
}

} // namespace kovo::PrnNori
