#include "reaction/report/reportvalues.h"

#include "reaction/state/modulestate.h"

namespace kovo {

// The chosen product's values reach the library state from the product result
// window; until that window stores them the report keeps the values it has.
void copySecondaryProducts(const mSubHanryoku::ModuleState& s, ReportValues& v)
{
    (void)s;
    (void)v;
}

} // namespace kovo
