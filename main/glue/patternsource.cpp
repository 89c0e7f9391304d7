/*
 * Finds pattern and design records by number and hands out pointers or references straight into
 * the glue state and the project's results, without copying, so they last only as long as those
 * stores stay unchanged.
 */
#include "main/glue/patternsource.h"

#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"

namespace tervan::bas_Gaisan {

PatternSource patternSource(int n)
{
    const glue::GlueState& g = glue::state();
    const auto& results = prj::project().AutoResults;
    const auto need = static_cast<size_t>(n);
    // Without the n < 1 test, 0 would pass both size comparisons and need - 1 would wrap round to
    // the largest size_t.
    if (n < 1 || n > autodesign::kPatternMax || !g.Patterns.holds(n) || results.AutoKekka.size() < need
        || results.AutoKekkaCopy.size() < need)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    const size_t e = need - 1;
    PatternSource s;
    s.anc = &g.DorEred.DorEredList[e];
    s.kekka = &results.AutoKekka[e];
    s.kept = &results.AutoKekkaCopy[e];
    s.dig = &g.Patterns.gPatternDigTable[e];
    s.freeLen = &g.Patterns.gPatternFreeLen[e];
    s.steps = &g.Patterns.gPatternFrameSteps[e];
    s.rows = &g.Patterns.gPatternFrameRows[e];
    return s;
}

const lumo::typ_Anc& joyRecord(int n)
{
    const auto& work = glue::state().DorEred.DorEredWork;
    if (n < 0 || static_cast<size_t>(n) >= work.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return work[size_t(n)];
}

} // namespace tervan::bas_Gaisan
