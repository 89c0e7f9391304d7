#include "main/autodesign/patterndata.h"

namespace tervan::autodesign {

void PatternData::resize(int count)
{
    const auto n = static_cast<size_t>(count < 0 ? 0 : count);
    gPatternDigTable.assign(n, PatternDigTable{});
    gPatternFreeLen.assign(n, PatternFreeLen{});
    gPatternFrameSteps.assign(n, PatternFrameSteps{});
    gPatternFrameRows.assign(n, PatternFrameRows{});
}

bool PatternData::holds(int n) const
{
    if (n < 1)
        return false;
    const auto i = static_cast<size_t>(n);
    return i <= gPatternDigTable.size() && i <= gPatternFreeLen.size() && i <= gPatternFrameSteps.size()
        && i <= gPatternFrameRows.size();
}

} // namespace tervan::autodesign
