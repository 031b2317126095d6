#include "support/Processes.h"

#include <array>

#include <sys/wait.h>
#include <unistd.h>

namespace pebblenix::test {

bool succeedsInTwoProcesses(const std::function<bool(int process)>& work) {
    std::array<int, 2> start{};
    if (::pipe(start.data()) != 0)
        return false;
    std::array<pid_t, 2> children{-1, -1};
    for (int process = 0; process < 2; ++process) {
        children.at(process) = ::fork();
        if (children.at(process) != 0)
            continue;
        ::close(start[1]);
        char go = 0;
        // Only the end of the pipe lets either begin.
        bool isDone = ::read(start[0], &go, 1) == 0;
        try {
            isDone = isDone && work(process);
        } catch (...) {
            isDone = false;
        }
        ::_exit(isDone ? 0 : 1);
    }
    ::close(start[0]);
    ::close(start[1]);
    bool succeeded = true;
    for (const pid_t child : children) {
        int status = 0;
        succeeded &= child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    }
    return succeeded;
}

} // namespace pebblenix::test
