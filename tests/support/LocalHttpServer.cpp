/*
 * Answers HTTP requests on the loopback interface, with one accepting thread and one further
 * thread per connection. Serve and RequestCount share mutex_ with those threads, so responses can
 * be set or replaced while the server runs. Waits for incoming data go through WaitReadable, which
 * polls a pipe beside the socket; the destructor writes one byte to that pipe, which ends the
 * waits so that the threads can be joined.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace casebook::test {

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Asks the socket for its own address, because after a bind to port 0 only the kernel knows which
// number it picked.
int BoundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Loops because send may take just part of the bytes. False means the connection failed; an empty
// string returns true without sending.
bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns writing to a closed connection into an error return; otherwise
        // SIGPIPE would by default end the whole test process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    int wake[2];
    if (::pipe(wake) != 0) throw std::runtime_error("LocalHttpServer: pipe failed");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    }
    port_ = BoundPort(listenFd_);
    // Started last, since AcceptLoop uses the listening socket and the wake pipe straight away.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &byte, 1);  // stays readable: wakes every waiter
    // The accept thread is joined first because it appends to connections_; after that the vector
    // no longer changes while it is walked without the lock.
    acceptThread_.join();
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void LocalHttpServer::Serve(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = requestCounts_.find(path);
    return it == requestCounts_.end() ? 0 : it->second;
}

int LocalHttpServer::UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    // Port 0 asks the kernel for a free one; if that fails there is no port to hand out.
    int port = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? BoundPort(fd) : 0;
    ::close(fd);  // bound but never listening, then released: connecting is refused
    return port;
}

bool LocalHttpServer::WaitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    while (!stopping_) {
        int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        // The wake pipe is looked at before fd, so stopping wins even when fd has data waiting.
        if (n < 0 || (fds[1].revents & POLLIN)) return false;
        // Hang-ups and errors count as readable too; the caller's next call on fd then reports
        // them.
        if (fds[0].revents) return true;
    }
    return false;
}

void LocalHttpServer::AcceptLoop() {
    while (WaitReadable(listenFd_)) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { HandleConnection(fd); });
    }
}

void LocalHttpServer::HandleConnection(int fd) {
    std::string request;
    char buffer[4096];
    // A request may arrive in pieces, so reading goes on until the blank line that ends the
    // headers; the size limit stops a client that keeps sending without one.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (!WaitReadable(fd)) break;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    size_t pathStart = request.find(' ');
    // The path lies between the first two spaces: "GET /a.bin HTTP/1.1" has them at 3 and 10,
    // which gives "/a.bin".
    size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
    if (pathEnd == std::string::npos) {
        ::close(fd);
        return;
    }
    const std::string path = request.substr(pathStart + 1, pathEnd - pathStart - 1);

    Response response;
    {
        std::lock_guard lock(mutex_);
        // Counted before the lookup, so unknown paths and requests that are dropped without an
        // answer count too.
        ++requestCounts_[path];
        auto it = responses_.find(path);
        if (it != responses_.end()) {
            // Copied so that the lock is released before sending; a stalled answer would otherwise
            // block Serve and the other connections.
            response = it->second;
        } else {
            response.status = 404;
            response.body = "not found";
        }
    }
    if (response.behaviour == Behaviour::CloseWithoutAnswer) {
        ::close(fd);
        return;
    }

    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    head += "Connection: close\r\nContent-Type: application/octet-stream\r\n";
    // The full size is declared even when half the body follows, which lets a client notice that
    // bytes are lacking.
    if (response.sendContentLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";

    const bool half = response.behaviour != Behaviour::Complete;
    if (SendAll(fd, head) && SendAll(fd, half ? response.body.substr(0, response.body.size() / 2) : response.body)) {
        if (response.behaviour == Behaviour::HalfBodyThenStall) {
            // Drain whatever the client sends until it gives up or the server stops.
            while (WaitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace casebook::test
