#pragma once
// The positions of the limit-state lap-joint pages on their sheet and the
// cap of the design bond strength.

#include <cstdint>

namespace kovo::PrnNori {

// The first page's sheet position base (0.01 mm).
constexpr int32_t kTugiteTop = 6900;

// Where the continued pages stand: stirrups (0 without stirrups), cover,
// the kc page, the lap length.
struct TugitePositions {
    int32_t stirrups = 0, cover = 0, kc = 0, length = 0;
};
TugitePositions tugitePositions(bool stirrups);

// True when the computed bond strength exceeds its cap of 3.2 N/mm² and the
// page prints the cap line.
bool bondStrengthCapped(float fbodCalc);

} // namespace kovo::PrnNori
