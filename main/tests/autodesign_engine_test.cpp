// The automatic design run: walking the ranges, the store it fills, stops,
// library errors, rows that do not line up, and the movie calls.

#include "main/tests/autodesignfakes.h"

#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

namespace tervan::autodesign {

using namespace testing;

namespace {

std::vector<double> walk(std::array<double, 3> r)
{
    return RangeWalk(r).values();
}

} // namespace

// The vectors are compared exactly, so the walk must yield the very doubles of the literals. Plain
// adding would not do: 2.3 + 0.3 comes out just below 2.6. An end value off the grid is added as a
// shorter last step, as 3.0 after 2.9, and one on the grid appears once.
TEST(AutoDesignWalk, VisitsFromStepAndAlwaysEndsOnTo)
{
    struct Case {
        const char* what;
        std::array<double, 3> range;
        std::vector<double> values;
    };
    // A single value still needs a positive step: 3 to 3 with step 1 gives one value, with step 0
    // none.
    const Case cases[] = {
        {"off the step grid", {2.0, 3.0, 0.3}, {2.0, 2.3, 2.6, 2.9, 3.0}},
        {"stages 2 to 5 step 2", {2, 5, 2}, {2, 4, 5}},
        {"on the grid", {1.0, 2.0, 0.5}, {1.0, 1.5, 2.0}},
        {"from = to", {3, 3, 1}, {3}},
        {"step 0", {3, 3, 0}, {}},
        {"negative step", {2, 5, -1}, {}},
        {"reversed range", {5, 2, 1}, {}},
        {"unset inclination", {vb::UnsetDouble, 30, 5}, {}},
        {"values from 9999 on are never visited", {9998, 10001, 1}, {9998}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walk(c.range), c.values) << c.what;
}

TEST(AutoDesignWalk, PatternCountIsTheWalkTimesTheTendons)
{
    EXPECT_EQ(AnchorDrawModule::GetPatternCount({2.0, 3.0, 0.3}, {3, 3, 1}, {30, 30, 5}, 2), 10);
    EXPECT_EQ(AnchorDrawModule::GetPatternCount({2.0, 3.0, 0.3}, {2, 5, 2}, {20, 30, 5}, 1), 5 * 3 * 3);
    // One range without values makes the whole product 0, which the run treats as nothing to do.
    EXPECT_EQ(AnchorDrawModule::GetPatternCount({2, 3, 1}, {3, 3, 1}, {vb::UnsetDouble, 30, 5}, 1), 0);
    // Ranges far beyond 500 values stop counting once the answer is "too many".
    EXPECT_GT(AnchorDrawModule::GetPatternCount({0.001, 100, 0.001}, {1, 1, 1}, {30, 30, 1}, 1), 500);
}

// The anchor library is called once per pattern and yields a row for each tendon, so five calls
// fill ten rows. Row r belongs to pattern r / 2 and tendon r % 2 + 1: row 5 is spacing 2.6 with
// T2.
TEST(AutoDesignRun, WalksThePatternsAndFillsTheStoreInRunOrder)
{
    EngineFixture f;
    f.p.gAncInf.intTendonNum = 2;
    f.setRanges({2.0, 3.0, 0.3}, {3, 3, 1}, {30, 30, 5});
    f.engine.ExecAutoCalc();

    std::vector<float> spacings;
    for (const AnchorCall& c : f.anc.calls)
        spacings.push_back(c.a);
    // The spacing reaches the library as a Single, hence the float literals.
    EXPECT_EQ(spacings, (std::vector<float>{2.0f, 2.3f, 2.6f, 2.9f, 3.0f}));

    AutoResultStore& s = f.store();
    EXPECT_EQ(s.AutoKekkaSaveNum, 10);
    // The index is that of the last row, counted from 0, while the number saved is a count. The
    // vector itself holds one element more than the rows saved.
    EXPECT_EQ(s.AutoKekkaIndex, 9);
    EXPECT_EQ(s.AutoKekka.size(), 11u);
    EXPECT_EQ(s.KekkaPriceFlag, 1);
    EXPECT_EQ(s.CalcStopFlag, 0);
    for (int r = 0; r < 10; ++r) {
        EXPECT_FLOAT_EQ(s.AutoKekkaCopy[std::size_t(r)].Kankaku, spacings[std::size_t(r / 2)]) << r;
        EXPECT_EQ(s.AutoKekkaCopy[std::size_t(r)].Tendon, QStringLiteral("T%1").arg(r % 2 + 1)) << r;
    }
    EXPECT_EQ(s.AutoPatternSumCopy[3].SumTaityou, 15.0); // La 5 × 3 stages
    EXPECT_EQ(f.view.counterTotal, 10);
    // Progress counts rows, not patterns, so it moves by the two tendons at a time and goes back
    // to 0 at the end.
    EXPECT_EQ(f.view.progress, (std::vector<int>{0, 2, 4, 6, 8, 10, 0}));
    EXPECT_EQ(f.view.progressShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(f.view.recognitions, 1); // strata once per run
    EXPECT_EQ(f.dorEred.DorEredPatternCount, 5);
    EXPECT_EQ(f.dorEred.DorEredOffset, 0);
    EXPECT_EQ(f.dorEred.DorEredList[9].Int_StepNumAnc, 5); // row 9 is the fifth pattern's
    EXPECT_EQ(f.anc.endCalls, 1);
    EXPECT_EQ(f.han.endCalls, 1);
}

TEST(AutoDesignRun, RangesOutsideOneTo500RunNothing)
{
    struct Case {
        const char* what;
        std::array<double, 3> a;
    };
    // The first two give no rows at all, the third 1000.
    const Case cases[] = {
        {"step 0", {2, 3, 0}},
        {"negative step", {2, 3, -0.5}},
        {"more than 500 rows", {0.01, 10, 0.01}},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        // Stands for an earlier run's results, which a refused run must leave in place.
        f.store().AutoKekkaSaveNum = 7;
        f.setRanges(c.a, {3, 3, 1}, {30, 30, 5});
        f.engine.ExecAutoCalc();
        EXPECT_TRUE(f.anc.calls.empty()) << c.what;
        EXPECT_EQ(f.store().AutoKekkaSaveNum, 7) << c.what;
        EXPECT_EQ(f.store().CalcStopFlag, -1) << c.what;
        EXPECT_TRUE(f.view.progressShown.empty()) << c.what;
    }
}

TEST(AutoDesignRun, AStopKeepsThePatternsRunAndTheirCopies)
{
    EngineFixture f;
    f.p.gAncInf.intTendonNum = 2;
    f.setRanges({2.0, 3.0, 0.3}, {3, 3, 1}, {30, 30, 5});
    // The stop comes at the third poll, when three patterns have been calculated. Their 3 × 2 rows
    // stay, the last at index 5 with spacing 2.6, and are copied as after a full run.
    f.view.stopAtPoll = 3;
    f.engine.ExecAutoCalc();

    const AutoResultStore& s = f.store();
    EXPECT_EQ(f.anc.calls.size(), 3u);
    EXPECT_EQ(s.CalcStopFlag, -1);
    EXPECT_EQ(s.AutoKekkaSaveNum, 6);
    EXPECT_EQ(s.AutoKekkaIndex, 5);
    EXPECT_FLOAT_EQ(s.AutoKekkaCopy[5].Kankaku, 2.6f);
    EXPECT_EQ(f.dorEred.DorEredPatternCount, 3);
    EXPECT_EQ(f.anc.endCalls, 1);
    // The counter shows the last row kept of the six, not the run's 6 / 10.
    EXPECT_EQ(f.view.counterTotal, 6);
    EXPECT_EQ(f.view.counterCurrent, 6);
}

TEST(AutoDesignRun, ALibraryErrorEndsTheRunOnceLikeAStop)
{
    EngineFixture f;
    f.setRanges({2, 4, 1}, {3, 3, 1}, {30, 30, 5});
    // Calls are counted from 0, so the second of three patterns throws. The first has one row, as
    // this run has one tendon, and that row is kept.
    f.anc.beforeCalc = [](int call) {
        if (call == 1)
            throw vb::VbError(vb::ErrNo::SubscriptOutOfRange);
    };
    f.engine.ExecAutoCalc();

    EXPECT_EQ(f.view.errors, 1);
    EXPECT_EQ(f.view.errorText, vb::VbError::standardText(9));
    EXPECT_EQ(f.anc.calls.size(), 2u);
    EXPECT_EQ(f.store().CalcStopFlag, -1);
    EXPECT_EQ(f.store().AutoKekkaSaveNum, 1);
    // The library must be ended and the progress display hidden after an error too, each just
    // once.
    EXPECT_EQ(f.anc.endCalls, 1);
    EXPECT_EQ(f.view.progressShown, (std::vector<bool>{true, false}));
}

TEST(AutoDesignRun, PatternsWhoseRowsDoNotLineUpKeepRowsWithoutResults)
{
    EngineFixture f;
    f.p.gAncInf.intTendonNum = 2;
    f.setRanges({2, 4, 1}, {3, 3, 1}, {30, 30, 5});
    f.p.Auto.AutoSaveImage = true;
    f.p.Auto.AutoImageFile = QStringLiteral("/tmp/run.avi");
    // Pattern 0 returns one row for two tendons, pattern 1 fails the check
    // (the library keeps the rows before), pattern 2 is whole.
    f.anc.rowsFor = [&f](const lumo::typANCINF& anc) {
        auto rows = FakeAnchorLib::defaultRows(anc);
        // The call is already recorded when the rows are asked for, so a size of 1 means pattern
        // 0, whereas checkPasses below gets an index from 0.
        if (f.anc.calls.size() == 1)
            rows.resize(1);
        return rows;
    };
    f.anc.checkPasses = [](int call) {
        if (call == 1)
            msg::MsgBox(QStringLiteral("アンカー傾角が範囲外です。"));
        return call != 1;
    };
    msg::ScriptedResponder responder;
    f.engine.ExecAutoCalc();

    const AutoResultStore& s = f.store();
    ASSERT_EQ(s.AutoKekkaSaveNum, 6);
    // Integer division gives spacings 2, 2, 3, 3. The rows keep the input values they were run
    // with but no results; even the one row pattern 0 did return is not used. Each pattern still
    // fills two rows, which keeps the row numbering of later patterns.
    for (int r = 0; r < 4; ++r) {
        const lumo::TypKekka& row = s.AutoKekkaCopy[std::size_t(r)];
        EXPECT_TRUE(row.Tendon.isEmpty()) << r;
        EXPECT_EQ(row.Dansuu, 3) << r;
        EXPECT_FLOAT_EQ(row.Kankaku, float(2 + r / 2)) << r;
        EXPECT_EQ(row.Kettei_La, 0.0f) << r;
    }
    EXPECT_EQ(s.AutoKekkaCopy[4].Tendon, QStringLiteral("T1"));
    EXPECT_EQ(s.AutoKekkaCopy[5].Tendon, QStringLiteral("T2"));
    // Rows without results get blank cost records, still two per pattern.
    EXPECT_EQ(f.dorEred.DorEredList[1].Int_StepNumAnc, 0);
    // Row 4 is the first of the third pattern, whose number counts from 1.
    EXPECT_EQ(f.dorEred.DorEredList[4].Int_StepNumAnc, 3);
    EXPECT_EQ(f.view.captures, 2); // the whole pattern's rows only
    EXPECT_EQ(f.view.finishes, 1);
    EXPECT_EQ(responder.messages().size(), 1);
}

TEST(AutoDesignRun, TheCheckMessageIsShownOncePerRun)
{
    EngineFixture f;
    // Four patterns, each failing the check with its own message box. All four are still
    // calculated, so a failed check does not end the run, and only the first message gets through.
    f.setRanges({2, 5, 1}, {3, 3, 1}, {30, 30, 5});
    f.anc.checkPasses = [](int) {
        msg::MsgBox(QStringLiteral("アンカー傾角が範囲外です。"));
        return false;
    };
    msg::ScriptedResponder responder;
    f.engine.ExecAutoCalc();
    EXPECT_EQ(f.anc.calls.size(), 4u);
    EXPECT_EQ(responder.messages().size(), 1);
    f.engine.ExecAutoCalc(); // a new run tells it again
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST(AutoDesignRun, TheMovieGetsOneFrameAStoredRowAndIsAlwaysFinished)
{
    struct Case {
        const char* what;
        bool opens;
        QString reason;
        int captures;
        int messages;
    };
    // Three spacings with two tendons make six frames. When the file cannot be opened, no frame is
    // captured and one message appears.
    const Case cases[] = {
        {"written", true, {}, 6, 0},
        {"cannot be written", false, QStringLiteral("書き込みできません"), 0, 1},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.p.gAncInf.intTendonNum = 2;
        f.setRanges({2, 4, 1}, {3, 3, 1}, {30, 30, 5});
        f.p.Auto.AutoSaveImage = true;
        f.p.Auto.AutoImageFile = QStringLiteral("/nowhere/run.avi");
        f.view.openResult = c.opens;
        f.view.finishReason = c.reason;
        f.engine.ExecAutoCalc();
        EXPECT_EQ(f.view.opened, QStringList{QStringLiteral("/nowhere/run.avi")}) << c.what;
        EXPECT_EQ(f.view.captures, c.captures) << c.what;
        // Finishing is expected even after a failed opening. The fake's finishReason must turn up
        // in the message together with the path.
        EXPECT_EQ(f.view.finishes, 1) << c.what;
        // Has to stop here on a mismatch, since the first message is indexed below.
        ASSERT_EQ(f.view.messages.size(), c.messages) << c.what;
        if (c.messages) {
            EXPECT_TRUE(f.view.messages[0].contains(QStringLiteral("/nowhere/run.avi")));
            EXPECT_TRUE(f.view.messages[0].contains(c.reason));
        }
    }
}

} // namespace tervan::autodesign
