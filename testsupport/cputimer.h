#pragma once
// Time spent by the calling thread on a processor, in milliseconds. Tests that
// record how long a window takes to open (for the log: no test judges a time,
// which depends on the machine) measure this rather than the clock on the
// wall, which also counts the time the thread waited for a processor.

#include <ctime>

namespace testsupport {

class ThreadCpuTimer {
public:
    ThreadCpuTimer() { start(); }
    void start() { mStart = now(); }
    double elapsedMs() const { return (now() - mStart) * 1000.0; }

private:
    static double now()
    {
        timespec ts{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
    }
    double mStart = 0;
};

} // namespace testsupport
