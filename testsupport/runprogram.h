#pragma once
// Runs an outside program from a test (a converter, a viewer's text dump, a
// copy of one of our own programs) and waits for it to end.

#include <QString>
#include <QStringList>

namespace testsupport {

enum class ProgramOutput { OutAndErrors, OutOnly };

// Runs program with args (no shell) and waits for it to end, however long a
// busy machine makes that, up to a hang guard (six minutes). *ok when it
// ended normally with status 0; a program that does not end is killed. Returns
// its standard output, followed by its error output unless OutOnly.
QString runProgram(const QString& program, const QStringList& args, bool* ok,
                   ProgramOutput output = ProgramOutput::OutAndErrors);

} // namespace testsupport
