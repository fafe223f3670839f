#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace casebook::test {

// A tiny HTTP server on 127.0.0.1 (an ephemeral port) serving canned responses by
// path, including broken ones, for download tests. Unknown paths answer 404. Every
// connection is closed after its response; the destructor ends all of them.
class LocalHttpServer {
public:
    enum class Behaviour {
        Complete,            // the whole response
        HalfBodyThenClose,   // declares the full length, sends half the body and hangs up
        HalfBodyThenStall,   // sends half the body and then nothing until the server stops
        CloseWithoutAnswer,  // reads the request and hangs up
    };
    struct Response {
        int status = 200;
        std::string body;
        Behaviour behaviour = Behaviour::Complete;
        bool sendContentLength = true;  // false: the end of the connection ends the body
        std::vector<std::pair<std::string, std::string>> headers;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Sets the response for requests of `path` ("/file.bin").
    void Serve(const std::string& path, Response response);
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    // How many requests asked for `path` so far.
    int RequestCount(const std::string& path) const;

    // A loopback port on which nothing listens (connections are refused).
    static int UnusedPort();

private:
    void AcceptLoop();
    void HandleConnection(int fd);
    bool WaitReadable(int fd) const;  // false when the server is stopping

    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::map<std::string, int> requestCounts_;
    std::vector<std::thread> connections_;
    std::thread acceptThread_;
};

}  // namespace casebook::test
