/*
 * Runs a child process to its end, or ends it when it stays silent too long. runProgram collects
 * both output streams in a loop whose deadline moves on with new output or a changed probe value,
 * then turns the bytes and the exit state into its text and *ok. processEnded serves a process the
 * caller has already started: it leaves the waiting to waitForEnd and kills the process if that
 * fails.
 */
#include "testsupport/runprogram.h"

#include "testsupport/patience.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace testsupport {

namespace {

// The program and the arguments that name files, for the guard's message.
QString waitedFor(const QString& program, const QStringList& args)
{
    // Keeps absolute paths only, so options and relative names drop out: /usr/bin/conv with -o and
    // /tmp/a.txt gives "conv (/tmp/a.txt)".
    QStringList files;
    for (const QString& a : args)
        if (!a.startsWith(QLatin1Char('-')) && QFileInfo(a).isAbsolute())
            files << a;
    QString text = QFileInfo(program).fileName();
    if (!files.isEmpty())
        text += QStringLiteral(" (") + files.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

} // namespace

// ok must not be null, as it is written on both ways out. The probe runs in this thread about once
// a second, so it should be quick.
QString runProgram(const QString& program, const QStringList& args, bool* ok, ProgramOutput output,
                   const ProgressProbe& progress, int quietGuardMs)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(kHangGuardMs)) {
        *ok = false;
        return QStringLiteral("could not start %1: %2").arg(waitedFor(program, args), p.errorString());
    }
    QByteArray out, err;
    // Taken before the wait, so files already there do not count as progress; without a probe both
    // readings stay 0 and output alone counts.
    qint64 seen = progress ? progress() : 0;
    QDeadlineTimer quiet(quietGuardMs);
    bool hung = false;
    // Waits in short steps so that output and the probe can be read between
    // them; any sign of progress starts the guard again.
    while (!p.waitForFinished(1000) && p.state() != QProcess::NotRunning) {
        const QByteArray o = p.readAllStandardOutput();
        const QByteArray e = p.readAllStandardError();
        const qint64 now = progress ? progress() : 0;
        if (!o.isEmpty() || !e.isEmpty() || now != seen) {
            // The reads above emptied the process's buffers, so bytes not kept here would be lost.
            out += o;
            err += e;
            seen = now;
            quiet.setRemainingTime(quietGuardMs);
        } else if (quiet.hasExpired()) {
            hung = true;
            break;
        }
    }
    if (hung) {
        p.kill();
        p.waitForFinished(kHangGuardMs);
    }
    out += p.readAllStandardOutput();
    err += p.readAllStandardError();
    *ok = !hung && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Decoded only when complete, because a UTF-8 character can be split between two reads.
    QString text = QString::fromUtf8(out);
    if (output == ProgramOutput::OutAndErrors)
        text += QString::fromUtf8(err);
    if (hung) {
        const QString why = QStringLiteral("hang guard: %1 showed no progress for %2 s and was ended")
                                .arg(waitedFor(program, args))
                                .arg(quietGuardMs / 1000);
        std::fprintf(stderr, "%s\n", qPrintable(why));
        text += QLatin1Char('\n') + why;
    }
    return text;
}

::testing::AssertionResult processEnded(QProcess& process)
{
    if (waitForEnd(process))
        return ::testing::AssertionSuccess();
    process.kill();
    process.waitForFinished(kHangGuardMs);
    return ::testing::AssertionFailure() << "hang guard: " << qPrintable(QFileInfo(process.program()).fileName()) << " "
                                         << qPrintable(process.arguments().join(QLatin1Char(' '))) << " did not end within "
                                         << kHangGuardMs / 1000 << " s and was ended";
}

} // namespace testsupport
