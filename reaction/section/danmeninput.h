#pragma once
// Preparing the section design from the working record, and the bar
// arrangement check that both section designs use.

#include <cstdint>

#include "reaction/section/sectionenv.h"

namespace kovo {

namespace mSubHanryoku {

// Fills env.vars.inputs from the record: design forces and their maxima (a tie
// gives the horizontal beam's value), the section sizes in calculation units
// (mm in SI, cm otherwise; a negative or unset size gives 0), one common
// section copied over the other direction, and the four allowable stresses.
void PrepareDanmenInput(section::SectionEnv& env);

} // namespace mSubHanryoku

namespace basCalc {

// True when n bars of diameter phi (and stirrups of diameter phis) fit into
// the section b x h with cover c: across the width (the placement width W for
// frames; two groups beside the box-out D at clear spacing a for the flat
// block and the slab, Type_Han 2 and 4) and over the height.
bool CheckHaiti(float c, float phis, float d, float phi, float h, float b, float W,
                int16_t Type_Han, int16_t n, float a, float D);

} // namespace basCalc

} // namespace kovo
