#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace casebook::test {

// A child process that plays a reward flow and reports its steps to the parent, one
// character per step, until the parent kills it.
class ReportPipe {
public:
    explicit ReportPipe(int fd) : fd_(fd) {}
    void Report(char step) const {
        if (::write(fd_, &step, 1) != 1) ::_exit(3);
    }

private:
    int fd_;
};

// Forks a child running `child` (which never returns), waits until it reported `step` `count`
// times, kills it with SIGKILL `killAfterMicros` later and returns every step it reported.
inline std::string KillChildAfter(const std::function<void(const ReportPipe&)>& child, char step, int count,
                                  int killAfterMicros) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        child(ReportPipe(fds[1]));
        ::_exit(4);
    }
    ::close(fds[1]);
    std::string steps;
    for (char c = 0;
         static_cast<int>(std::count(steps.begin(), steps.end(), step)) < count && ::read(fds[0], &c, 1) == 1;)
        steps += c;
    ::usleep(static_cast<useconds_t>(killAfterMicros));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) steps.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    return steps;
}

}  // namespace casebook::test
