#pragma once
// Limit-state check of slope-frame beam sections (SI units only). For one
// section it tries every allowed main-bar size and, for each, the even bar
// counts from 2 until one passes bending, shear, bending crack, shear crack,
// stirrup stress and the bar arrangement; each size becomes one candidate item
// of env.ResSeinou. Quantities are stored rounded to their display patterns.

#include <QString>
#include <cstdint>

#include "reaction/section/sectionenv.h"

namespace kovo {

namespace basCalcSeinou {

// R = 0 builds the candidate list (one new item per size tried); any other
// value recalculates the items already in the list in place, keeping a count
// the user chose.
void CalcSeinou(section::SectionEnv& env, int16_t R);

// Runs all checks of the candidate at position (from 1) with its current
// count; True when it passes.
bool CalcSeinouItem(section::SectionEnv& env, int16_t position);

// The overall verdict from the stored check verdicts.
bool GetSougouHantei(const section::SectionEnv& env, const CResSeinouItem& item);

// Placement length (mm) of the main bars of direction i (0 vertical, 1
// horizontal) for bar size a.
float GetHaitiLen(const section::SectionEnv& env, int16_t i, int16_t a);

// x rounded down to a multiple of step when it exceeds step; else x.
double RoundDownToStep(double x, double step);

// True when none of the four design forces (ultimate and serviceability
// moment and shear) is negative: the formulas of the check hold for these.
bool DesignForcesInDomain(const CResSeinou& res);

// True when the design shear of the crack checks does not exceed the shear
// capacity of the mortar Vcd (both as stored): the stirrups then carry no
// shear and their stress is 0.
bool StirrupsCarryNoShear(float Vd, float Vcd);

// Coefficient of the allowable crack width (times the cover) and its remark.
float GetHibiwareKeisuu(int16_t TypeWa);
QString GetWaBikou(int16_t TypeWa);

} // namespace basCalcSeinou

} // namespace kovo
