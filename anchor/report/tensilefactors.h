#pragma once
// The factors on Tus and Tys of the tendon's tensile check, from the
// criteria of the current anchor: shared by the paper and document chapters.

#include <utility>

namespace lumo::basReport {

// At anchoring completion; 0 for unknown codes.
std::pair<float, float> completionFactors();
// During tensioning.
std::pair<float, float> tensioningFactors();

} // namespace lumo::basReport
