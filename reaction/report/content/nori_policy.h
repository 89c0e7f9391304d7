#pragma once
// The check items at a position of the caller's sheet (the block and slab
// reports place them below a policy page of their own; the design policy
// places them at 12000, 12500 or 17500). top 0 keeps the engine's position.

#include "reaction/report/walk.h"

#include <cstdint>

namespace kovo::PrnNori {

void PrintKentouKoumoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);

} // namespace kovo::PrnNori
