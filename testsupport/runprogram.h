#pragma once
// Runs an outside program from a test (a converter, a viewer's text dump, a
// copy of one of our own programs) and waits for it to end.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

enum class ProgramOutput { OutAndErrors, OutOnly };

// How long an outside program may go without a sign of progress before it is
// taken as hung: six minutes, several times the longest quiet stretch seen on
// a crowded machine (a word processor starting cold under heavy load, about a
// minute and a half).
inline constexpr int kProgramQuietGuardMs = 6 * 60 * 1000;

// A sign of progress other than output: a number that changes while the
// program works (the files it has written so far, their size).
using ProgressProbe = std::function<qint64()>;

// Runs program with args (no shell) and waits for it to end, however long a
// busy machine makes that. The wait is bounded by a hang guard only: the
// program is ended when for quietGuardMs it has written nothing and the
// probe (when given) has not changed, so a program that is still working
// is never ended. *ok when it ended normally with status 0. Returns its
// standard output, followed by its error output unless OutOnly; when the
// guard ended it, the text (and the test's error output) says which program
// and which files it was waiting for.
QString runProgram(const QString& program, const QStringList& args, bool* ok,
                   ProgramOutput output = ProgramOutput::OutAndErrors, const ProgressProbe& progress = {},
                   int quietGuardMs = kProgramQuietGuardMs);

// Waits for a program a test started itself (with its own environment or
// folder) to end, up to the hang guard of quick programs (two minutes: they
// end within seconds on a crowded machine). A program still running then is
// ended, and the failure names it and the arguments it was given.
::testing::AssertionResult processEnded(QProcess& process);

} // namespace testsupport
