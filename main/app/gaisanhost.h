#pragma once
// The running program's side of the cost glue: the reaction-structure kind of
// the reaction-structure library, the start mode, and the cost summary of one
// case through the output object (drilling lengths, estimate, summary window).

#include "main/glue/gluestate.h"

namespace tervan::app {

class MainGaisanHost : public bas_Gaisan::HeadlessGaisanHost {
public:
    int16_t HanType() const override;
    int16_t StartMode() const override;
    void ShowSummary(qost::clsFrmOut& out, const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm,
                     qost::AncRows& anc, qost::FrameRows& frame) override;
};

// Installs one MainGaisanHost for the rest of the run, and the anchor-work
// commands' side of the glue (the cost rows, the cost list, the summary, the
// soil-class dialog and the quantity conditions window); their steel-waler
// window stays the headless default until it is part of the program.
void InstallGaisanHost();

} // namespace tervan::app
