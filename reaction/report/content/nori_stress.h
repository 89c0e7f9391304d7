#pragma once
// The bending-stress page of a single-reinforced beam, which the GRASP and
// block reports place on their own too; it returns where the shear page
// follows on the same sheet.

#include "reaction/report/walk.h"

#include <cstdint>

namespace kovo::PrnNori {

// Where the shear page follows the bending stresses (0.01 mm): single bars,
// double bars.
constexpr int32_t kShearTopSingle = 8500;
constexpr int32_t kShearTopDouble = 16500;

int32_t PrintOuryokuSyousaTan(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int16_t index);

} // namespace kovo::PrnNori
