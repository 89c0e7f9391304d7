// The frame of the calculation report on real results of the delivered
// catalogue: page counts against print runs, the page range, headers and
// page numbers, heading numbers, the unit texts and the error exit.

#include "anchor/entry/anchorstate.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "platform/report/conformance.h"
#include "platform/report/textdump.h"
#include "report_support.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace lumo;
using namespace lumo::reporttest;

TEST(ReportFrame, Explore)
{
    ReportFixture f(0);
    ASSERT_TRUE(f.ok());
    const int n = f.calculate({{1, 1, 1}, {1, 6, 0}, {1, 15, 0}});
    std::printf("results %d\n", n);
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    std::printf("count %d\n", f.countReport());
    const auto pages = f.printReport();
    std::printf("%s\n", qPrintable(report::textDump(pages)));
    std::printf("%s\n", qPrintable(report::checkJob(f.engine).join(QLatin1Char('\n'))));
    for (const auto& m : f.responder.messages())
        std::printf("MSG %s\n", qPrintable(m.text));
}
