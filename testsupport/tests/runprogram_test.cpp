// The wait for an outside program is a hang guard, not a time limit: a
// program that shows progress is waited for however long it takes; one that
// shows none for the guard's time is ended, and the message names it and
// the file it was working on.

#include "testsupport/runprogram.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(RunProgram, WaitsForAProgramThatShowsProgressAndEndsOneThatShowsNone)
{
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    bool ok = false;
    // Three seconds without output, but the probe changes at every look: the
    // guard of a tenth of a second never ends it.
    qint64 step = 0;
    testsupport::runProgram(sleep, {QStringLiteral("3")}, &ok, testsupport::ProgramOutput::OutAndErrors, [&step] { return ++step; },
               100);
    EXPECT_TRUE(ok);
    EXPECT_GT(step, 1);

    // No output and no probe: ended once the guard has passed, naming the
    // program and the file among its arguments.
    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    const QString text = testsupport::runProgram(
        sh, {QStringLiteral("-c"), QStringLiteral("exec sleep 600"), QStringLiteral("sh"), QStringLiteral("/tmp/waited-for.docx")},
        &ok, testsupport::ProgramOutput::OutAndErrors, {}, 100);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(text.contains(QStringLiteral("hang guard: sh (/tmp/waited-for.docx)"))) << text.toStdString();
}

} // namespace
