/*
 * Checks the row and kind, puts the run's settings into the cost library's keeper, makes sure the
 * pattern table holds the row, and then runs one summary while an output object exists.
 */
#include "main/autodesign/kekkagaisan.h"

#include "main/autodesign/patterndata.h"
#include "main/glue/gaisan.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "cost/engine/devocalc.h"

#include "common/vb/vberror.h"

namespace tervan::autodesign {

namespace {

// The output object lives for the one summary, also when it fails.
struct FrmOutScope {
    FrmOutScope() { bas_Gaisan::CreateFrmOut(); }
    ~FrmOutScope() { bas_Gaisan::ReleaseFrmOut(); }
    FrmOutScope(const FrmOutScope&) = delete;
    FrmOutScope& operator=(const FrmOutScope&) = delete;
};

} // namespace

void showResultRowCost(const prj::ProjectData& p, int k, int j)
{
    if (k < 0 || j < 0 || j > 2)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    qost::DataKeeperForDevoDll keeper;
    keeper.SetTargetRangeOfAnchorForAutoCalc();
    keeper.setOnerFormtype(1);
    keeper.setRSIInjectionType(p.Auto.AutoRSIInjectionType);
    keeper.setRSIRepeatPourNum(p.Auto.AutoRSIRepeatPourNum);

    glue::GlueState& g = glue::state();
    // Result rows count from 0 and patterns from 1, so row 0 is looked up as pattern 1; the table
    // is filled only when that pattern is not held yet.
    if (!g.Patterns.holds(k + 1))
        fillPatternData(p.AutoResults, g.Patterns);
    const FrmOutScope out;
    bas_Gaisan::SetDevoCondition(k + 1, 1, j, bas_Gaisan::kSourcePattern, 0);
}

} // namespace tervan::autodesign
