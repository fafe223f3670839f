/*
 * Runs the game without a window and answers driver commands over streams. Run builds the session
 * on a headless backend and a manual clock, starts the scene, plays one frame and leaves the rest
 * to the driver loop. RunOnStandardStreams first moves the real standard output to a private
 * descriptor and points the usual one at standard error, then calls Run with a stream over that
 * private descriptor.
 */
#include "app/driver/DriveMode.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <streambuf>

#include "app/AppSession.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverLoop.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

namespace app {

namespace {
// An output stream buffer over a file descriptor of its own.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~DescriptorBuffer() override { sync(); }

protected:
    // Called when the buffer is full: it is written out first, and the character then goes into
    // the emptied space. An end-of-file argument only asks for the write, and success is still
    // reported with another value.
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const char* p = pbase();
        while (p < pptr()) {
            // One write may take only part of the bytes. If 5000 of 8192 are taken, the next round
            // sends the other 3192; a call broken off by a signal is simply repeated.
            ssize_t n = ::write(fd_, p, static_cast<size_t>(pptr() - p));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return -1;
            p += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

private:
    int fd_;
    char buffer_[8192];
};
}  // namespace

int DriveMode::Run(const AppOptions& options, const std::filesystem::path& executable, std::istream& in,
                   std::ostream& out, std::ostream& err, InstanceGuard* links) {
    std::string error;
    auto backend = std::make_unique<engine::HeadlessBackend>(options.size.value_or(SCREEN_SIZE));
    auto session =
        AppSession::Create(options, executable, std::move(backend), std::make_shared<engine::ManualClock>(), error);
    if (!session || !session->StartScene(options.scene, error)) {
        err << "casebook: " << error << "\n";
        return 1;
    }
    if (links) session->ReceiveLinksFrom(*links);
    // The first frame starts the scene's components and lays it out, as the player first sees it.
    session->engine().RunFrames(1);
    Driver driver(session->engine());
    return DriverLoop(driver, in, out).Run();
}

int DriveMode::RunOnStandardStreams(const AppOptions& options, const std::filesystem::path& executable,
                                    InstanceGuard* links) {
    std::ios::sync_with_stdio(false);
    // A reader that goes away ends the run through a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Text already buffered must leave before the descriptor changes its target, or it would come
    // out on standard error.
    std::fflush(stdout);
    std::cout.flush();
    const int answers = ::dup(STDOUT_FILENO);
    if (answers < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::cerr << "casebook: cannot set up standard output for the driver\n";
        return 1;
    }
    int code = 0;
    {
        // The inner block ends the buffer's life before the descriptor is closed, since its
        // destructor may still write.
        DescriptorBuffer buffer(answers);
        std::ostream out(&buffer);
        code = Run(options, executable, std::cin, out, std::cerr, links);
        out.flush();
    }
    ::close(answers);
    return code;
}

}  // namespace app
