#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace casebook::test {

// A program run by a test with pipes to its standard input and output; its standard
// error goes to a file, so a chatty child never blocks on a full pipe.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& errorFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Writes raw bytes to the child's input; false when the child no longer reads.
    bool Write(const std::string& bytes);
    // Ends the child's input.
    void CloseInput();
    // The next line of output (without its end); nothing at the end of output or after `timeout`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // Kills the child at once (SIGKILL), as a crash or a task killer would, and reaps it.
    void Kill();
    // Waits for the child to end; its exit code, or -1 when it was killed or did not end in time.
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // The child's process id (what /proc knows it by).
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    bool exited_ = false;
    int code_ = -1;
};

}  // namespace casebook::test
