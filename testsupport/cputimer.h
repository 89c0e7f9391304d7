#pragma once
// Time spent by the calling thread on a processor, in milliseconds. Tests that
// bound how long a window takes to open measure this rather than the clock on
// the wall: on a build machine running other tests beside this one, the wall
// clock also counts the time the thread waited for a processor.

#include <ctime>

namespace testsupport {

// A build with the address sanitizer runs several times slower, so a bound on
// how long something takes means nothing there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kTimingsHold = false;
#else
inline constexpr bool kTimingsHold = true;
#endif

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
