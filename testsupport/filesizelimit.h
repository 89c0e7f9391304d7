#pragma once
// A full disk without root: work runs in a child process whose files may not
// grow beyond a few bytes (RLIMIT_FSIZE). SIGXFSZ is ignored there, so a write
// past the limit fails with EFBIG, as a write to a full disk fails.

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// The child's exit status: 0 when work returned true, 1 when it returned
// false; -1 when the child crashed or could not be started.
inline int runWithFileSizeLimit(rlim_t limitBytes, const std::function<bool()>& work)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace testsupport
