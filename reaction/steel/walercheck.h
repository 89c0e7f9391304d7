#pragma once
// Allowable-stress check of a steel waler: an upper and a lower rolled member
// (H section or channel) that carry the anchor force between them. For every
// usable section of the chosen table the check works out the eccentric
// distances of the load point, the member forces, the section values (reduced
// for corrosion on H sections), the stresses and the OUT flags, and keeps one
// result per shown section in the state (steel::SteelResults). It reads the
// waler conditions (KH_*) of the state's records and works in SI units (kN,
// m along the wall, mm for sections, N/mm2) whatever the library's unit flag.

#include "reaction/steel/steelresults.h"

#include <array>
#include <cstdint>

namespace kovo {

namespace steel {

// One section as the check reads it from a table row (mm, kg/m, cm3).
struct WalerSection {
    float H = 0;
    float B = 0;
    float t1 = 0;
    float t2 = 0;
    float r = 0;  // fillet radius (H sections; the corrosion reduction uses it)
    float W = 0;
    float Zx = 0;
    float Zy = 0;
};

// Row `row` (1-based) of the H-section table (channel false) or the channel
// table (channel true) of the state.
WalerSection WalerSectionFromTable(bool channel, int row);

// The allowable stresses of the grade and term chosen (SS400 or SS490; long-
// or short-term) into SigmaSa, TauSa and the work record.
void SetWalerAllowables();

// Checks one section and writes element k (1-based grid row) of KHResRows.
// Returns 0 when the section is shown in grid row k, 1 when it is hidden (the
// OUT display is off and a check fails; the element is emptied again). A
// section whose forces or section values cannot be formed (a divisor of 0)
// fails every check it cannot make, with those stresses unset.
int16_t CheckSection(const WalerSection& sec, int k, bool showOut);

// Eccentric distances of the load point from the gap d3 (mm) and the angle
// alpha (degrees) for this section: d2, d1, L, n and m of the work record.
void CalcEccentricity(float H, float B, float t1, float d3, float alfa);

// Member forces for the eccentric distances m and n into the work record,
// KHMmax and KHSmax. The member forces keep their sign (a load point outside
// the two members gives one member negative forces); the design forces are
// the magnitude of the larger of each pair. Returns false, with the member
// forces unset, when they cannot be formed (m + n, the waler length, or the
// span of one span or of a concentrated load is 0, or a concentrated load
// lies outside its two supports).
bool CalcWalerForces(float m, float n);

// Continuous waler under the line load w: span moment (which 0) or cantilever
// moment (which 1); span shear (which 1) or cantilever shear (which 0), for
// `spans` spans of length l and the two overhangs. One span of length 0
// raises VB's "division by zero".
float CalcUniformMoment(int16_t which, int16_t spans, float w, float l, float leftOver,
                        float rightOver);
float CalcUniformShear(int16_t which, int16_t spans, float w, float l, float leftOver,
                       float rightOver);

// The five OUT flags of a result: upper sigma, upper tau, lower sigma, lower
// tau x, lower tau y against SigmaSa / TauSa. A stress equal to its allowable
// fails; an unset stress fails.
std::array<bool, 5> WalerOutFlags(const typKHRes& r);

// A whole run as the result window makes it: KHResRows sized to the rows of
// the chosen table and emptied, then every usable row checked in table order,
// each shown section taking the next grid row. Returns the number of shown
// sections (0 for a table without rows).
int RunWalerCheck(bool showOut);

} // namespace steel

} // namespace kovo
