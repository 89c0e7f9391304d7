#pragma once
// The coordinate tables of the slope section on portrait pages: one table per
// line (ground line, strata lines with points, slip surface, anchorage
// ground), then the strata table, 37 lines a page, a page number on each.

#include "main/report/preview.h"

namespace tervan::section {
struct SectionLines;
}

namespace tervan::preview {

// The label of stratum index 0..20: ① .. ⑳, then Ⅰ (the character after ⑳
// in the code page the tables came from).
QString StratumLabel(int index);

// Lays out every table; returns the pages drawn.
int16_t PrintZahyou(::report::ReportEngine& c, const PrintContext& ctx, const section::SectionLines& lines);

} // namespace tervan::preview
