#pragma once
// The whole calculation report as the program prints it: page numbers, the
// formula letters in the faces this machine has, the tendon document and the
// calculation report.

#include "anchor/entry/anchorstate.h"
#include "platform/reportrender/fontaliases.h"

namespace lumo::reporttest {

inline void printWholeReport()
{
    state().entry.PrintPageNo = true;
    state().entry.intMtFlag = reportrender::faceAvailable(QStringLiteral("MT Extra")) ? 1 : 0;
    state().entry.intTimesFlag = reportrender::faceAvailable(QStringLiteral("Times New Roman")) ? 1 : 0;
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
}

} // namespace lumo::reporttest
