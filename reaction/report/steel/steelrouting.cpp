// The steel driver: which chapters a steel report prints.

#include "reaction/report/steel/steelreport.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace basPrnHara {

void PrintByPart(const ReportValues&, Route, int16_t, ReportScript& s)
{
    const mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    // Read as unsigned: a negative report part is as out of range as 5.
    switch (uint16_t(st.HaraReportPart)) {
    case 0:
    case 1:
    case 3:
        PrintWaler(s); // report parts 1 and 3 go on with the brackets (and pedestal)
        break;
    case 2:
        PrintBracket(s);
        break;
    case 4:
        PrintDaiza(s);
        break;
    default:
        break;
    }
    if (!s.paper() && st.PrintPageNo)
        s.pageNumbers(1, 0);
}

namespace {

const bool registered = registerReportDriver(ReportFamily::Steel, PrintByPart);

} // namespace

} // namespace basPrnHara

} // namespace kovo
