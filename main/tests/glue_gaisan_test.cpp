// One case priced through the glue: a pattern of the automatic design
// computed through the estimate driver, the cost summaries of a result row,
// the checks of the pattern number and result row before anything is
// written, the object lifetimes and the drilling type of the quantity
// take-off.

#include "main/glue/gaisan.h"
#include "main/tests/gluefixtures.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace tervan::bas_Gaisan {

using gluetest::GlueReset;
using gluetest::RecordingCostHost;
using gluetest::TestGaisanHost;

namespace {

// Runs f and gives the number of the VbError it throws, or 0 if it returns normally. Other
// exceptions pass through and fail the test. The tests below expect 9, subscript out of range, and
// 91, object not set.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(GlueGaisan, ComputingAPatternFillsTheConditionsAndRunsBothKinds)
{
    GlueReset reset;
    TestGaisanHost host;
    host.hanType = 7; // PC frame: product type 6
    RecordingCostHost costs;
    gluetest::preparePatterns(3);
    lumo::typ_Anc a = gluetest::designRecord(5, 2.5f);
    a.TeityakuType = 3;
    // Pattern 2 of three, so a mix-up between pattern numbers from 1 and list entries from 0 would
    // read an empty neighbour.
    gluetest::setPattern(2, a, {2, 3});
    prj::project().gCondChoice.LiftoffZairyoumei = QStringLiteral("治具");
    GaisanState& g = glue::state().Gaisan;
    // A marker standing in for an earlier maintenance result.
    g.gDevoResultIji.lngSumIjikanri = 4321;

    // Mode 0 computes through this object; without it the call below ends in error 91.
    CreateDevoCalc();
    SetDevoCondition(2, 0, 1, kSourcePattern, 7);

    // c is a reference into the state, so the checks after the second call see the new values.
    const qost::typCOND_COMM& c = g.gCondComm;
    EXPECT_EQ(c.bytSI, 1);
    EXPECT_EQ(c.bytUnit, 1);
    EXPECT_EQ(c.intStepNo, 1);
    EXPECT_EQ(c.intStepNumAnc, 5);
    EXPECT_EQ(c.intStepNumFrame, 2);
    // The record has Byt_SI = 1, which selects the second entry of Sgl_Td. The summary test below
    // clears it and gets the first, 30.5.
    EXPECT_DOUBLE_EQ(c.Td, 299.0);
    EXPECT_EQ(c.LiftoffTeityakuType, 2);
    EXPECT_EQ(c.FixingTeityakuType, 3);
    EXPECT_EQ(c.LiftoffZairyoumei, QStringLiteral("治具"));
    EXPECT_EQ(c.AnchorHead, 2);
    for (int i = 1; i <= 5; ++i) {
        // Steps of 2 and 3 rows cover the five stages, and HanType 7 is product type 6, so no row
        // is left at 0.
        EXPECT_EQ(g.gCondAnc[size_t(i)].intFrameNo, 6) << "row " << i;
        EXPECT_FLOAT_EQ(g.gCondAnc[size_t(i)].sglFreeL, 3 + i / 2.0f) << "row " << i;
    }
    EXPECT_FLOAT_EQ(g.gCondFrame[2].sglRowNum, 3);

    // Kind 1 was asked for, yet kind 0 runs first and then kind 1. The list is filled by the
    // anchor estimator alone; the frame estimator shows up only in its total.
    ASSERT_EQ(costs.calls.size(), 2u);
    EXPECT_EQ(costs.calls[0].kind, 0);
    EXPECT_EQ(costs.calls[1].kind, 1);
    // The recording estimators report 1000 per stage, 5 * 1000, and 500 per frame row, 2 * 500.
    EXPECT_EQ(g.gDevoResultAnc.lngSumAnc, 5000);
    EXPECT_EQ(g.gDevoResultFrame.lngSumFrame, 1000);
    EXPECT_EQ(g.gDevoResultIji.lngSumIjikanri, 4321) << "maintenance not chosen: kept";
    EXPECT_EQ(host.summaries, 0);

    // The last kind run stays in the conditions, whatever kind was asked.
    EXPECT_EQ(c.bytBroadKind, 1);

    // With maintenance chosen, its estimate runs last, as kind 2.
    prj::project().gCondChoice.IsIjikanri = true;
    SetDevoCondition(2, 0, 1, kSourcePattern, 7);
    EXPECT_EQ(c.bytBroadKind, 2);
    EXPECT_EQ(costs.calls.size(), 4u) << "the maintenance estimate is not an anchor estimator's";
    EXPECT_NE(g.gDevoResultIji.lngSumIjikanri, 4321);
}

TEST(GlueGaisan, AnchorHeadOfTheConditions)
{
    struct Case {
        int16_t teityakuType, method, head;
    };
    // Type 3 gives head 2 with either method. Type 2 depends on the method: 0 gives head 0 and 1
    // gives head 2.
    const Case cases[] = {{3, 0, 2}, {3, 1, 2}, {2, 0, 0}, {2, 1, 2}, {1, 0, 1}, {0, 1, 0}};
    GlueReset reset;
    for (const Case& k : cases) {
        prj::project().gCondChoice.TeityakuMethod = k.method;
        lumo::typ_Anc a = gluetest::designRecord(1, 2.0f);
        a.TeityakuType = k.teityakuType;
        SetCondCommFromAnc(a);
        EXPECT_EQ(glue::state().Gaisan.gCondComm.AnchorHead, k.head) << k.teityakuType << "/" << k.method;
    }
}

TEST(GlueGaisan, SummariesOfAResultRow)
{
    GlueReset reset;
    TestGaisanHost host;
    lumo::typ_Anc a = gluetest::designRecord(3, 2.5f);
    a.Byt_SI = 0;
    // A single result row n is read from entry n of the work area, while pattern n is read from
    // entry n - 1 of the pattern list.
    glue::state().DorEred.DorEredWork[4] = a;
    GaisanState& g = glue::state().Gaisan;
    // An old free length that the run must clear, since a result row gives none, and below it a
    // frame count that mode 1 must leave alone.
    g.gCondAnc[1].sglFreeL = 7;
    g.gCondComm.intStepNumFrame = 9;

    CreateFrmOut();
    SetDevoCondition(4, 1, 1, kSourceSingle, 0);
    ASSERT_EQ(host.summaries, 1);
    EXPECT_EQ(host.summaryComm.bytBroadKind, 0) << "kind is not used for a result row";
    EXPECT_EQ(host.summaryComm.bytUnit, 0);
    EXPECT_EQ(host.summaryComm.bytSI, 0);
    EXPECT_DOUBLE_EQ(host.summaryComm.Td, 30.5);
    EXPECT_EQ(host.summaryComm.intStepNumAnc, 3);
    EXPECT_EQ(host.summaryComm.intStepNumFrame, 9) << "frame rows are not touched";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(host.summaryAnc[size_t(i)].usrComm.sglAncNum, 1.0f);
        EXPECT_FLOAT_EQ(host.summaryAnc[size_t(i)].sglFreeL, 0.0f);
        EXPECT_FLOAT_EQ(host.summaryAnc[size_t(i)].usrComm.sglTd[0], 30.5f);
    }

    // Mode 2 is the maintenance summary. It runs as kind 2 with a single anchor row and carries
    // the 3 stages in the frame count, replacing the 9.
    SetDevoCondition(4, 2, 0, kSourceSingle, 0);
    ASSERT_EQ(host.summaries, 2);
    EXPECT_EQ(host.summaryComm.bytBroadKind, 2);
    EXPECT_EQ(host.summaryComm.intStepNumAnc, 1);
    EXPECT_EQ(host.summaryComm.intStepNumFrame, 3) << "the stages, for the maintenance estimate";

    // Other combinations do nothing.
    const qost::typCOND_COMM before = g.gCondComm;
    // Mode 0 is not defined for a single row, and 3 is no known source. Both calls return without
    // an error and without touching the conditions.
    SetDevoCondition(4, 0, 0, kSourceSingle, 0);
    SetDevoCondition(4, 1, 0, 3, 0);
    EXPECT_EQ(host.summaries, 2);
    EXPECT_EQ(g.gCondComm, before);
    ReleaseFrmOut();
    EXPECT_EQ(g.gGaisanFrmOut, nullptr);
}

TEST(GlueGaisan, APatternOrRowOutsideItsRangeIsRefusedBeforeAnythingIsWritten)
{
    GlueReset reset;
    TestGaisanHost host;
    RecordingCostHost costs;
    gluetest::preparePatterns(3);
    for (int n = 1; n <= 3; ++n)
        gluetest::setPattern(n, gluetest::designRecord(4, 2.0f), {4});
    glue::state().Patterns.gPatternFrameSteps[2][0].StepCount = 12; // pattern 3: too many frame steps
    // Both objects exist, so the error 9 expected below comes from the number and cannot be hidden
    // by error 91.
    CreateDevoCalc();
    CreateFrmOut();
    GaisanState& g = glue::state().Gaisan;
    // Markers in the common conditions and in the first anchor and frame rows. A check made after
    // the first write would change one of them.
    g.gCondComm.intStepNumAnc = 77;
    g.gCondAnc[1].intNo = 55;
    g.gCondFrame[1].intNo = 66;
    const qost::typCOND_COMM before = g.gCondComm; // bytSI 0, intStepNo 0: a case would change both

    struct Case {
        int n;
        uint8_t mode, source;
    };
    // Source 1 takes patterns from 1 up to the number held, so 0 and 4 fail. Source 2 takes rows 0
    // to 500, so there the failing values are -1 and 501.
    const Case cases[] = {
        {0, 0, 1}, {501, 0, 1}, {-1, 1, 1}, {4, 0, 1}, {3, 0, 1}, // 4: not held; 3: 12 frame steps
        {-1, 1, 2}, {501, 1, 2}, {501, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { SetDevoCondition(c.n, c.mode, 0, c.source, 0); }), 9)
            << c.n << " mode " << int(c.mode) << " source " << int(c.source);
        EXPECT_EQ(g.gCondComm, before);
        EXPECT_EQ(g.gCondAnc[1].intNo, 55);
        EXPECT_EQ(g.gCondFrame[1].intNo, 66);
    }
    for (int n : {0, 501}) {
        EXPECT_EQ(errorOf([n] { SetSuuryouSakukouType(n); }), 9) << n;
        EXPECT_EQ(g.gCondComm, before);
    }
    EXPECT_TRUE(costs.calls.empty());
    EXPECT_EQ(host.summaries, 0);

    // The bounds themselves are accepted.
    SetDevoCondition(500, 1, 0, kSourceSingle, 0);
    // Row 0 is valid for a single result because the work area has 501 entries, 0 to 500.
    SetDevoCondition(0, 1, 0, kSourceSingle, 0);
    EXPECT_EQ(host.summaries, 2);
}

TEST(GlueGaisan, RunsNeedTheirObjects)
{
    GlueReset reset;
    TestGaisanHost host;
    gluetest::preparePatterns(1);
    gluetest::setPattern(1, gluetest::designRecord(2, 2.0f), {2});
    // The pattern itself is valid, so the missing object is the cause. Mode 0 needs the one from
    // CreateDevoCalc and mode 1 the one from CreateFrmOut.
    EXPECT_EQ(errorOf([] { SetDevoCondition(1, 0, 0, kSourcePattern, 0); }), 91);
    EXPECT_EQ(errorOf([] { SetDevoCondition(1, 1, 0, kSourcePattern, 0); }), 91);
    EXPECT_EQ(errorOf([] { SetSuuryouSakukouType(1); }), 91);

    CreateDevoCalc();
    CreateFrmOut();
    prj::project().gCondChoice.WorkDay = 22; // the copy was taken at creation
    EXPECT_EQ(glue::state().Gaisan.gGaisanFrmOut->usrCondChoice().WorkDay, 0);
    SetDevoCondition(1, 1, 1, kSourcePattern, 0);
    EXPECT_EQ(host.summaries, 1);
    // For a pattern the asked kind is used, unlike the summary of a single row, which sets kind 0.
    EXPECT_EQ(host.summaryComm.bytBroadKind, 1);
    ReleaseDevoCalc();
    EXPECT_EQ(errorOf([] { SetDevoCondition(1, 0, 0, kSourcePattern, 0); }), 91);
}

TEST(GlueGaisan, DrillingTypeOfTheQuantityTakeOff)
{
    GlueReset reset;
    TestGaisanHost host;
    RecordingCostHost costs;
    gluetest::preparePatterns(1);
    gluetest::setPattern(1, gluetest::designRecord(3, 2.0f), {3});
    prj::ProjectData& p = prj::project();
    p.Auto.AutoRSIInjectionType = 0;
    GaisanState& g = glue::state().Gaisan;
    // Markers for the values of an earlier case that the quantity take-off has to leave in place.
    g.gCondComm.Td = 12;
    g.gCondComm.intStepNumFrame = 5;
    g.gCondFrame[1].intNo = 66;

    CreateDevoCalc();
    SetSuuryouSakukouType(1);
    EXPECT_EQ(p.gSuuryouJyouken.Sakukoutype, 0);
    EXPECT_EQ(g.gCondComm.intStepNumAnc, 3);
    EXPECT_EQ(g.gCondComm.Td, 12) << "only the stage count and unit are set";
    EXPECT_EQ(g.gCondComm.intStepNumFrame, 5);
    EXPECT_EQ(g.gCondFrame[1].intNo, 66);
    // 10 / 2.0 gives 5 anchors per stage; the anchor rows are rebuilt even though the frame rows
    // are not.
    EXPECT_FLOAT_EQ(g.gCondAnc[1].usrComm.sglAncNum, 5.0f);

    // The first result, 0, could also be a value never written. Changing the injection type and
    // running again with the same object shows that it is read anew and passed through to the
    // project.
    p.Auto.AutoRSIInjectionType = 1;
    SetSuuryouSakukouType(1);
    EXPECT_EQ(p.gSuuryouJyouken.Sakukoutype, 1);
}

TEST(GlueGaisan, ResetGivesEmptyConditionsAndNoObjects)
{
    GlueReset reset;
    CreateDevoCalc();
    CreateFrmOut();
    // Row 500 is the last one, so a reset that stopped short would leave the 3 behind.
    glue::state().Gaisan.gCondAnc[500].intNo = 3;
    glue::state().DorEred.DorEredOffset = 4;
    glue::resetState();
    const GaisanState& g = glue::state().Gaisan;
    EXPECT_EQ(g.gDevoCalc, nullptr);
    EXPECT_EQ(g.gGaisanFrmOut, nullptr);
    // Rows are numbered 1 to 500 and entry 0 is extra, so the reset must give back the full 501
    // entries and not empty lists.
    EXPECT_EQ(g.gCondAnc.size(), 501u);
    EXPECT_EQ(g.gCondFrame.size(), 501u);
    EXPECT_EQ(g.gCondAnc[500], qost::typCOND_ANC{});
    EXPECT_EQ(glue::state().DorEred.DorEredOffset, 0);
    EXPECT_EQ(glue::state().DorEred.DorEredWork.size(), 501u);
}

} // namespace tervan::bas_Gaisan
