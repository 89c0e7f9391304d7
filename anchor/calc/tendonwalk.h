#pragma once
// The row walk: the TENDON rows of a record's material and method read in key
// order from the chosen standard upwards, each usable row tried with the
// record's anchor method until one satisfies it. Also the tendon-master rows
// a record needs.

#include "anchor/calc/calccontext.h"

#include <cstdint>

namespace lumo::basCal {

// Verdicts of the walk.
inline constexpr int16_t kAdopted = 0;
inline constexpr int16_t kReadFailed = 1;
inline constexpr int16_t kNoStandard = 2;

// Reads the next (direction 0) or previous (1) row of the current TENDON
// selection into the tendon cache (found by its four keys, appended when
// absent) and points the record at it (intTenRow, intTdNum): 0, or the
// reader's 1 (failure) or 2 (no further row).
int16_t ReadTendonRow(const CalcContext& ctx, int16_t direction, typCALINF& rec);

// Runs the record's method on the rows of the current selection: 0 a row was
// adopted, 1 a read failed, 2 no standard.
int16_t WalkTendons(const CalcContext& ctx, int16_t direction, typCALINF& rec);

// False for a SEEE row of standard 3 or 4 that lacks one of its anchorage
// lengths for the record's ground class.
bool IsTendonUsable(const CalcContext& ctx, const typTENDON& row);

// Looks up the material row (intCode, 0) and the method row (intCode,
// intMeCode) in the calculation's tendon-master cache, reading and appending
// them when absent; sets intMatRow and intMethRow. 0, or 1 when a row is
// missing.
int16_t CacheTmstRows(const CalcContext& ctx, typCALINF& rec);

// The method the walk runs on the record's current row (1.112-1.115).
int16_t RunMethod(const CalcContext& ctx, typCALINF& rec);

} // namespace lumo::basCal
