#include "reaction/report/reportvalues.h"

#include "reaction/state/modulestate.h"

namespace kovo {

// The ticked standard of the product result window, as that window stored it
// before the output.
void copySecondaryProducts(const mSubHanryoku::ModuleState& s, ReportValues& v)
{
    const typSelectNijiValues& n = s.SelectNijiValues;
    v.dblSecTa = n.dblSecTa;
    v.dblSecArea = n.dblSecArea;
    v.dblSecW = n.dblSecW;
    v.dblSecThick = n.dblSecThick;
    v.dblSecDim = n.dblSecDim;
    v.strSecName1 = n.strSecName1;
    v.strSecName2 = n.strSecName2;
}

} // namespace kovo
