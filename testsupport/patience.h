#pragma once
// Waiting in tests. A test waits for the event it expects (a window shown, a
// file written, an answer read), never for a length of time: a machine busy
// with other work only makes the event come later. The one limit on a wait is
// a hang guard, far above any normal time, so a test that waits for something
// that never comes ends with a failure instead of running into ctest's own
// time-out.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>

#include <functional>

namespace testsupport {

// Two minutes: every wait of the suite ends within a few seconds on a busy
// two-core machine.
inline constexpr int kHangGuardMs = 120000;

// Serves the event loop until done() holds or the hang guard has passed;
// returns done().
inline bool waitUntil(const std::function<bool()>& done, int guardMs = kHangGuardMs)
{
    QDeadlineTimer guard(guardMs);
    while (!done()) {
        if (guard.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
        QThread::msleep(1);
    }
    return true;
}

// True once process has ended, whether within the hang guard or before the
// call: a wait of the event loop (a client waiting for an answer) may already
// have served its end, and QProcess::waitForFinished is false for a process
// that has ended.
inline bool waitForEnd(QProcess& process, int guardMs = kHangGuardMs)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(guardMs);
}

} // namespace testsupport
