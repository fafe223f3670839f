/*
 * Lets one game at a time own a data folder and passes links from later starts to it. Claim takes
 * an exclusive file lock, binds a Unix socket in the folder and starts a listener thread;
 * HandOver, in the other process, connects, sends one line and reads one back. On the owner's side
 * Listen accepts connections one by one, Serve checks the sender and reads the link, and Deliver
 * passes it to the receiver or keeps it until SetReceiver brings one. The mutex guards the
 * receiver and the waiting links, which two threads share.
 */
#include "app/InstanceGuard.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Both answers carry their line end, as sent. ReadLine cuts it off, so HandOver adds it again
// before comparing.
constexpr std::string_view ACCEPTED = "ok\n";
constexpr std::string_view REFUSED = "refused\n";
// How long one connection may take to send its link before it is dropped.
constexpr int RECEIVE_TIMEOUT_SECONDS = 2;

// Call it straight after the failure, since later calls may overwrite errno.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The socket's address. A folder path too long for an address is reached through the
// folder's open descriptor, which names the same folder in a few bytes.
bool SocketAddress(const fs::path& dataDir, int dirFd, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::string path = (dataDir / InstanceGuard::SOCKET_FILE).string();
    if (path.size() >= sizeof address.sun_path) {
        if (dirFd < 0) return false;
        // An address of this form works only in this process and only while `dirFd` stays open, so
        // callers keep the descriptor until they are done with the address.
        path = "/proc/self/fd/" + std::to_string(dirFd) + "/" + InstanceGuard::SOCKET_FILE;
    }
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE would by
        // default end the process. A send may also take only part of the bytes, hence the loop.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Reads up to the first line end, at most `limit` bytes; false on a timeout, an error, or
// a line that does not end within the limit.
bool ReadLine(int fd, size_t limit, std::string& line) {
    line.clear();
    char buffer[1024];
    // A read can carry the line past the limit, so the length is checked again once the end is
    // found: with limit 64, a line of 70 bytes arriving in one piece is read and then refused.
    while (line.size() <= limit) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the peer closed before ending its line; a timeout comes back as a negative
        // result.
        if (n <= 0) return false;
        line.append(buffer, static_cast<size_t>(n));
        if (const size_t end = line.find('\n'); end != std::string::npos) {
            line.resize(end);
            return line.size() <= limit;
        }
    }
    return false;
}

// Limits sends as well as receives, so a peer that stops reading cannot block an answer forever.
void SetReceiveTimeout(int fd, int seconds) {
    timeval tv{};
    tv.tv_sec = seconds;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

}  // namespace

// Null has two meanings: with `error` empty another game holds the folder, with `error` set the
// claim itself failed.
std::unique_ptr<InstanceGuard> InstanceGuard::Claim(const fs::path& dataDir, std::string& error) {
    error.clear();
    const fs::path lockPath = dataDir / LOCK_FILE;
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        error = Errno(("cannot open " + lockPath.string()).c_str());
        return nullptr;
    }
    // LOCK_NB returns at once instead of waiting for the other game to end. The kernel drops the
    // lock with its last descriptor, so a crashed game leaves the file behind but not the lock.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        if (!held) error = Errno(("cannot lock " + lockPath.string()).c_str());
        ::close(lockFd);
        return nullptr;
    }
    const int dirFd = ::open(dataDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    sockaddr_un address;
    if (!SocketAddress(dataDir, dirFd, address)) {
        error = "the data folder's path is too long for its socket: " + dataDir.string();
        if (dirFd >= 0) ::close(dirFd);
        ::close(lockFd);
        return nullptr;
    }
    // Holding the lock, any socket already there was left by a game that is gone.
    const fs::path socketPath = dataDir / SOCKET_FILE;
    std::error_code ec;
    // Looks at the entry itself, so even a dangling symbolic link is found; bind fails if the name
    // exists in any form.
    if (fs::exists(fs::symlink_status(socketPath, ec))) {
        engine::log::Info("replacing the socket a game that ended left in {}", dataDir.string());
        fs::remove(socketPath, ec);
    }
    const int listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int stop[2] = {-1, -1};
    // Closes whatever is open so far; descriptors not made yet are -1 and passed over. The message
    // is built before the closing, while errno still belongs to the failed call.
    auto fail = [&](const std::string& message) {
        error = message;
        for (int fd : {listenFd, stop[0], stop[1], dirFd, lockFd})
            if (fd >= 0) ::close(fd);
        return nullptr;
    };
    if (listenFd < 0) return fail(Errno("cannot make the link socket"));
    if (::bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail(Errno(("cannot bind " + socketPath.string()).c_str()));
    // Only this user's programs may hand links over.
    ::chmod(socketPath.c_str(), 0600);
    // Connections are refused until this call, a gap that HandOver bridges by trying again.
    if (::listen(listenFd, 8) != 0) return fail(Errno("cannot listen for links"));
    if (::pipe2(stop, O_CLOEXEC) != 0) return fail(Errno("cannot make a pipe"));
    // The new object owns all five descriptors from here, and its destructor closes them.
    return std::unique_ptr<InstanceGuard>(new InstanceGuard(dataDir, lockFd, dirFd, listenFd, stop));
}

bool InstanceGuard::CannotWriteTo(const fs::path& dataDir) {
    // Other failures give false: a folder that does not exist sets ENOENT, for example.
    return ::access(dataDir.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES);
}

InstanceGuard::InstanceGuard(fs::path dataDir, int lockFd, int dirFd, int listenFd, int stopFds[2])
    : dataDir_(std::move(dataDir)),
      lockFd_(lockFd),
      dirFd_(dirFd),
      listenFd_(listenFd),
      stopRead_(stopFds[0]),
      stopWrite_(stopFds[1]) {
    // Started last, because the thread uses the descriptors set above straight away.
    listener_ = std::thread([this] { Listen(); });
}

InstanceGuard::~InstanceGuard() {
    // The byte wakes the poll in Listen, which has no timeout. The join has to come before the
    // closing below, as the thread still uses those descriptors.
    const char stop = 's';
    [[maybe_unused]] const ssize_t n = ::write(stopWrite_, &stop, 1);
    if (listener_.joinable()) listener_.join();
    std::error_code ec;
    // The socket is removed before the lock is let go, so the next game finds neither.
    fs::remove(dataDir_ / SOCKET_FILE, ec);
    for (int fd : {listenFd_, stopRead_, stopWrite_, dirFd_, lockFd_})
        if (fd >= 0) ::close(fd);
}

// Waiting links are passed on in order of arrival, on the caller's thread and with the mutex held,
// so a link arriving meanwhile comes after them. The receiver must therefore not call SetReceiver
// itself. An empty receiver makes later links wait again.
void InstanceGuard::SetReceiver(Receiver receiver) {
    std::vector<std::string> waiting;
    std::lock_guard lock(mutex_);
    receiver_ = std::move(receiver);
    if (!receiver_) return;
    waiting.swap(waiting_);
    for (auto& link : waiting) receiver_(std::move(link));
}

// Called on the listener thread, so the receiver runs there too.
void InstanceGuard::Deliver(std::string link) {
    std::lock_guard lock(mutex_);
    if (receiver_) {
        receiver_(std::move(link));
    } else {
        waiting_.push_back(std::move(link));
    }
}

void InstanceGuard::Listen() {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            engine::log::Warning("{}; links can no longer be handed to this game", Errno("waiting for links"));
            return;
        }
        // Tested before the socket, so a stop wins when both are ready.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Served in place, so links are delivered in the order their connections were accepted.
        Serve(connection);
        ::close(connection);
    }
}

void InstanceGuard::Serve(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials, not the sender. If they cannot be read, the link is
    // refused as well.
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) {
        engine::log::Warning("refused a link from user {}, who does not own this game", peer.uid);
        WriteAll(connection, REFUSED);
        return;
    }
    SetReceiveTimeout(connection, RECEIVE_TIMEOUT_SECONDS);
    std::string link;
    if (!ReadLine(connection, MAX_LINK_BYTES, link)) {
        engine::log::Warning("refused a handed-over link that did not arrive whole within {} bytes", MAX_LINK_BYTES);
        WriteAll(connection, REFUSED);
        return;
    }
    engine::log::Info("a link was handed over by process {}", peer.pid);
    // The answer follows the delivery, so "ok" means the link has reached the receiver or the
    // waiting list.
    Deliver(std::move(link));
    WriteAll(connection, ACCEPTED);
}

bool InstanceGuard::HandOver(const fs::path& dataDir, const std::string& link, std::string& error,
                             std::chrono::milliseconds timeout) {
    // A line end closes the message, so a link containing one would arrive cut short.
    if (link.find('\n') != std::string::npos || link.size() > MAX_LINK_BYTES) {
        error = "the link is not one line of at most 8 KiB";
        return false;
    }
    const int dirFd = ::open(dataDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    sockaddr_un address;
    if (!SocketAddress(dataDir, dirFd, address)) {
        if (dirFd >= 0) ::close(dirFd);
        error = "the data folder's path is too long for its socket: " + dataDir.string();
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int fd = -1;
    // The running game may still be starting: its socket comes a moment after its lock.
    for (;;) {
        // Each try gets a new socket, because the state of one whose connect failed is
        // unspecified.
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
        const std::string reason = Errno("cannot reach the running game");
        if (fd >= 0) ::close(fd);
        fd = -1;
        // Tested after a try, so even a timeout of zero makes one attempt.
        if (std::chrono::steady_clock::now() >= deadline) {
            error = reason;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (dirFd >= 0) ::close(dirFd);
    if (fd < 0) return false;
    // Whole seconds, at least one: 2500 ms becomes 2 and 300 ms becomes 1. A zero here would
    // switch the limit off.
    SetReceiveTimeout(fd, static_cast<int>(std::max<long long>(1, timeout.count() / 1000)));
    std::string answer;
    const bool sent = WriteAll(fd, link + "\n");
    const bool answered = sent && ReadLine(fd, 64, answer);
    ::close(fd);
    if (!answered || answer + "\n" != ACCEPTED) {
        error = answered ? "the running game refused the link" : "the running game did not take the link";
        return false;
    }
    return true;
}

}  // namespace app
