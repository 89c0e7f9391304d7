// The calculation chapters of the anchor document: ground friction, design
// anchor force, SSL failure load, tendon check and anchor length, written on
// the delivered templates from a real calculation and read back.

#include "reportdoc_support.h"

#include "anchor/report/reportstate.h"

#include <cstdio>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

class AnchorDocChapters : public AnchorDoc {
protected:
    // Runs the report of the first result; its dump.
    QString report()
    {
        state().entry.intOutTendonDoc = 0;
        state().entry.intOutCalcReport = 1;
        EXPECT_EQ(rd::WordCalcReport(), 0);
        return dump();
    }
    static void giveStages(int n, float la = 6.0f)
    {
        ReportState& s = state().report;
        s.intFreeLenGiven = 1;
        s.intLaGiven = 1;
        s.sngLaGiven = la;
        s.usrFreeLen.assign(size_t(n), ReportFreeLen{});
        for (int i = 0; i < n; ++i) {
            ReportFreeLen& st = s.usrFreeLen[size_t(i)];
            st.intStage = int16_t(i + 1);
            st.sngFreeLen = 4.0f + 0.125f * float(i % 8);
            st.sngAncLen = la + st.sngFreeLen;
        }
        s.intFreeLenCount = int16_t(n);
        state().entry.intFreeLenInCount = int16_t(n);
    }
};

TEST_F(AnchorDocChapters, Dump)
{
    if (qEnvironmentVariableIsEmpty("TV_DUMP"))
        GTEST_SKIP();
    ReportFixture f(int16_t(qEnvironmentVariableIntValue("TV_DUMP_UNIT")));
    ASSERT_TRUE(f.ok());
    const int16_t me = int16_t(qEnvironmentVariableIntValue("TV_DUMP_ME"));
    ASSERT_GT(calculate(f, {{1, me ? me : int16_t(1), 0}}), 0);
    if (qEnvironmentVariableIsSet("TV_DUMP_STAGES"))
        giveStages(qEnvironmentVariableIntValue("TV_DUMP_STAGES"));
    else
        state().calc.usrCalInf[0].sngFreeLen = 4.5f;
    std::printf("%s\n", qPrintable(report()));
}

} // namespace
