/*
 * Starts a program with its standard input and output on pipes and its standard error in a file,
 * then feeds it bytes, reads its lines and reaps it. The constructor forks and keeps the parent's
 * two pipe ends. ReadLine buffers output in pending_ between calls. Wait and Kill record the end
 * of the child in exited_, so that its process id is neither waited for nor signalled again
 * afterwards.
 */
#include "tests/flows/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace casebook::test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& errorFile) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
    const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0) throw std::runtime_error("cannot open " + errorFile.string());
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into the strings of argv, so they are taken once argv has its final
    // size; growing it later could move the strings.
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::close(err);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err);
    // The child's ends are closed on this side by now. A copy of out[1] left open here would keep
    // ReadLine from ever seeing the end of output.
    input_ = in[1];
    output_ = out[0];
    // The child may stop reading early; a write then fails instead of killing the test.
    ::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    // Input closes first, then a child not yet reaped is killed and waited for, so no zombie stays
    // behind.
    CloseInput();
    if (output_ >= 0) ::close(output_);
    if (!exited_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::Write(const std::string& bytes) {
    // A pipe may take part of the data, so the loop goes on from the bytes already accepted.
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(input_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void ChildProcess::CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            // Bytes after the newline stay for the next call: reading "a\nb" returns "a" and keeps
            // "b".
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Stopping here also keeps a negative value from poll, which would take it as no time
        // limit.
        if (left.count() <= 0) return std::nullopt;
        pollfd p{output_, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buffer[4096];
        ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

void ChildProcess::Kill() {
    if (exited_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    exited_ = true;
    code_ = -1;
}

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
    if (exited_) return code_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        // WNOHANG makes this a check without blocking, repeated every 10 ms. After a timeout
        // exited_ stays false, so a later Wait or Kill still works.
        pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            exited_ = true;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return code_;
        }
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace casebook::test
