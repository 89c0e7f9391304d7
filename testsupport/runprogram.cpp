#include "testsupport/runprogram.h"

#include "testsupport/patience.h"

#include <QProcess>

namespace testsupport {

QString runProgram(const QString& program, const QStringList& args, bool* ok, ProgramOutput output)
{
    // A document converter that starts cold on a busy machine may take a
    // minute; a program still running after several hang guards is hung.
    constexpr int guardMs = 3 * kHangGuardMs;
    QProcess p;
    p.start(program, args);
    *ok = p.waitForStarted(kHangGuardMs) && p.waitForFinished(guardMs) && p.exitStatus() == QProcess::NormalExit
          && p.exitCode() == 0;
    if (!*ok) {
        p.kill();
        p.waitForFinished(kHangGuardMs);
    }
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (output == ProgramOutput::OutAndErrors)
        text += QString::fromUtf8(p.readAllStandardError());
    return text;
}

} // namespace testsupport
