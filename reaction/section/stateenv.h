#pragma once
// The section design's view of the library's module state: the working record,
// the current section objects, the limit-state result, the unit flag, the
// box-out diameter, the automatic-sizing switch and the kept design variables.

#include "reaction/section/sectionenv.h"

namespace kovo {

namespace mSubHanryoku {
struct ModuleState;
}

namespace section {

SectionEnv SectionEnvOf(mSubHanryoku::ModuleState& state);

// The same for the library's one state object.
SectionEnv StateSectionEnv();

} // namespace section

} // namespace kovo
