#include "testsupport/runprogram.h"

#include "testsupport/patience.h"

#include <QProcess>

namespace testsupport {

QString runProgram(const QString& program, const QStringList& args, bool* ok, ProgramOutput output)
{
    QProcess p;
    p.start(program, args);
    *ok = p.waitForStarted(kHangGuardMs) && p.waitForFinished(kHangGuardMs) && p.exitStatus() == QProcess::NormalExit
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
