#pragma once
// A calculated slope frame for the report tests and the report benchmark:
// the record's options and sizes, the chosen sections and the candidate
// rows of both directions (stirrups with the shear note), and the
// limit-state objects with twelve candidates.

#include "reaction/state/modulestate.h"

#include <cstdint>

namespace kovo::norisample {

struct Shape {
    const char* name;
    int16_t typeHan, kouzou, buntan, danmen, haikin, waku;
};

// Every first-sheet layout and page shape, both design methods.
extern const Shape kShapes[12];

// Writes the frame of shape sh into the library state s.
void loadFrame(mSubHanryoku::ModuleState& s, const Shape& sh);

} // namespace kovo::norisample
