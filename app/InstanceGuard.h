#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace app {

// One game per data folder: the first program on a folder holds a lock file there and
// listens on a local socket beside it; a later one hands its launch link over that socket
// and ends, so the link reaches the game the player already has open. The lock goes with
// the process however it ends, so a socket left by a killed game is known for stale and
// replaced.
class InstanceGuard {
public:
    static constexpr const char* LOCK_FILE = "casebook.lock";
    static constexpr const char* SOCKET_FILE = "casebook.sock";
    // A link longer than this is refused before it is read to its end.
    static constexpr size_t MAX_LINK_BYTES = 8 * 1024;

    using Receiver = std::function<void(std::string link)>;

    // The guard of the game on `dataDir` when this process is the first; null when another
    // game holds the folder (`error` empty) or the folder cannot be locked (`error` set).
    static std::unique_ptr<InstanceGuard> Claim(const std::filesystem::path& dataDir, std::string& error);
    // True when nothing can be written in `dataDir` (a read-only disk or a folder this user
    // may not write): no lock can be taken there, and none is needed, since no game can
    // save there either.
    static bool CannotWriteTo(const std::filesystem::path& dataDir);
    // Hands `link` to the game running on `dataDir` and waits for it to take it (a game
    // still starting is given until `timeout`); false with `error` set when it cannot.
    static bool HandOver(const std::filesystem::path& dataDir, const std::string& link, std::string& error,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));

    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // Where handed-over links go, called on the guard's listening thread; links that came
    // while there was none are passed on when one is set. Empty: links wait again.
    void SetReceiver(Receiver receiver);

private:
    InstanceGuard(std::filesystem::path dataDir, int lockFd, int dirFd, int listenFd, int stopFds[2]);
    void Listen();
    void Serve(int connection);
    void Deliver(std::string link);

    std::filesystem::path dataDir_;
    int lockFd_ = -1;
    int dirFd_ = -1;
    int listenFd_ = -1;
    int stopRead_ = -1;
    int stopWrite_ = -1;
    std::mutex mutex_;
    Receiver receiver_;
    std::vector<std::string> waiting_;
    std::thread listener_;
};

}  // namespace app
