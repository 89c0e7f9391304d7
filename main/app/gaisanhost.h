#pragma once
// The running program's side of the cost glue: the reaction-structure kind of
// the reaction-structure library and the start mode. The cost summary stays
// the glue's default (the estimate with cost lines, no window) until the cost
// summary window is part of the program.

#include "main/glue/gluestate.h"

namespace tervan::app {

class MainGaisanHost : public bas_Gaisan::HeadlessGaisanHost {
public:
    int16_t HanType() const override;
    int16_t StartMode() const override;
};

// Installs one MainGaisanHost for the rest of the run, and the anchor-work
// commands' side of the glue (the cost rows, the cost list, the summary, the
// soil-class dialog and the quantity conditions window); their steel-waler
// window stays the headless default until it is part of the program.
void InstallGaisanHost();

} // namespace tervan::app
