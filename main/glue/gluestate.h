#pragma once
// The state of the glue between the main program and the cost library: the
// condition records it hands to the cost library with the results of the
// last computing run and the two cost-library objects it runs them with; the
// anchor cost records of the last calculations; the per-pattern results of
// the automatic design that a pattern is priced from. Created empty; none of
// it is stored in the project file. One object for the process (state());
// resetState() gives a fresh one for tests.
//
// What the glue needs from the running program beyond the project data comes
// through GaisanHost, installed at start-up; without it a headless default
// answers from the project data and opens no window.

#include "main/autodesign/patterndata.h"
#include "main/glue/anchorworkrows.h"
#include "main/glue/dorered.h"

#include "cost/engine/devocalc.h"
#include "cost/entry/clsfrmout.h"
#include "cost/records/condrecords.h"

#include <cstdint>
#include <memory>

namespace tervan::bas_Gaisan {

inline constexpr int kCondRows = 500; // condition rows 1 .. 500

struct GaisanState {
    qost::typCOND_COMM gCondComm;
    qost::AncRows gCondAnc = qost::AncRows(kCondRows + 1);       // row i = stage i; element 0 spare
    qost::FrameRows gCondFrame = qost::FrameRows(kCondRows + 1); // row i = frame step i; element 0 spare
    qost::typDEVO_RESULT gDevoResultAnc;   // anchor work of the last computing run
    qost::typDEVO_RESULT gDevoResultFrame; // reaction structure
    qost::typDEVO_RESULT gDevoResultIji;   // maintenance work
    std::shared_ptr<qost::clsDevoCalc> gDevoCalc;   // between CreateDevoCalc and ReleaseDevoCalc
    std::shared_ptr<qost::clsFrmOut> gGaisanFrmOut; // between CreateFrmOut and ReleaseFrmOut
    AnchorWorkRows AnchorWork; // the anchor-work calculation's own rows (anchorworkrows.h)
};

class GaisanHost {
public:
    virtual ~GaisanHost() = default;
    // The reaction-structure kind of the reaction-structure library (Type_Han + 1).
    virtual int16_t HanType() const = 0;
    // The program's start mode (2 when it runs as the data-exchange server).
    virtual int16_t StartMode() const = 0;
    // The cost summary of one case: the output object estimates it with cost
    // lines and shows its summary window; returns when the window has closed.
    virtual void ShowSummary(qost::clsFrmOut& out, const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm,
                             qost::AncRows& anc, qost::FrameRows& frame) = 0;
};

// The kind of the project's reaction-structure record, a normal start, and
// for a summary the estimate with cost lines without a window (the result
// stays in the output object).
class HeadlessGaisanHost : public GaisanHost {
public:
    int16_t HanType() const override;
    int16_t StartMode() const override;
    void ShowSummary(qost::clsFrmOut& out, const qost::typCOND_CHOICE& choice, qost::typCOND_COMM& comm,
                     qost::AncRows& anc, qost::FrameRows& frame) override;
};

// Installs the host (not owned); nullptr restores the headless default.
// Returns the host installed before (nullptr for the headless default).
GaisanHost* setGaisanHost(GaisanHost* host);
GaisanHost& gaisanHost();

} // namespace tervan::bas_Gaisan

namespace tervan::glue {

struct GlueState {
    bas_Gaisan::GaisanState Gaisan;
    bas_hensu::DorEredLists DorEred;
    autodesign::PatternData Patterns;
};

GlueState& state();
void resetState();

} // namespace tervan::glue
