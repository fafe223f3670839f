/*
 * Answers requests on httplib's own threads while the test thread registers bodies, asks for
 * counts and lets held responses go. One mutex guards the bodies, the counts and the release flag
 * that both sides use. The constructor returns once the server is running, so a URL can be fetched
 * right away.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace casebook::test {

// A real HTTP server on 127.0.0.1 (an ephemeral port) serving offer media for the cache
// tests: whole files, a 404, a body cut off halfway, and a body held back until the test
// releases it. Counts the requests per path. Stopped by the destructor.
class MediaServer {
public:
    MediaServer() {
        server_.Get(R"(/media/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req.path);
            // Taken after Count has returned, because Count locks the same mutex and a std::mutex
            // can't be locked twice by one thread.
            std::lock_guard lock(mutex_);
            auto it = files_.find(req.matches[1]);
            if (it == files_.end()) {
                res.status = 404;
                res.set_content("not here", "text/plain");
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        server_.Get(R"(/half/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req.path);
            // A copy, which the provider below captures by value, as it runs after this handler
            // has returned. A name that was not registered gives 4096 bytes, of which 2048 are
            // sent.
            const std::string body = Body(req.matches[1]);
            // Declares the whole length, sends half and hangs up.
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The second call comes with the offset at the half, and
                                         // returning false makes httplib drop the connection.
                                         if (offset >= body.size() / 2) return false;
                                         sink.write(body.data(), body.size() / 2);
                                         return true;
                                     });
        });
        server_.Get(R"(/slow/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            Count(req.path);
            const std::string body = Body(req.matches[1]);
            res.set_content_provider(
                body.size(), "application/octet-stream", [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                    // Half at once, the rest when the test says so.
                    if (offset == 0) return sink.write(body.data(), body.size() / 2);
                    std::unique_lock lock(mutex_);
                    // The wait gives up the mutex, so counts can be read meanwhile. Testing the
                    // flag covers a release that came before the wait, and the limit keeps a
                    // forgotten release from blocking for good.
                    released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
                    return sink.write(body.data() + offset, body.size() - offset);
                });
        });
        // Binding before the thread starts fixes the port, which Url needs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Listening blocks, hence a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~MediaServer() {
        // Comes first, since a response still held back would delay the shutdown by up to 20
        // seconds.
        Release();
        server_.stop();
        // A std::thread that is destroyed without being joined ends the program.
        thread_.join();
    }
    MediaServer(const MediaServer&) = delete;
    MediaServer& operator=(const MediaServer&) = delete;

    void Serve(const std::string& name, std::string body) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier body of that name. Responses under way keep the copy they started
        // with.
        files_[name] = std::move(body);
    }
    // Lets the held-back halves of /slow/ responses go.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            // Stays set, so /slow/ responses after the first release are no longer held back.
            release_ = true;
        }
        released_.notify_all();
    }
    // The path must begin with a slash, as it follows the port directly.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Takes the full path with its route, such as "/media/clip.mp4". Looking it up with find
    // leaves the map unchanged for a path that was not requested.
    int Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }

private:
    void Count(const std::string& path) {
        std::lock_guard lock(mutex_);
        ++counts_[path];
    }
    // Locks the mutex itself, so it must not be called with the lock held.
    std::string Body(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto it = files_.find(name);
        return it == files_.end() ? std::string(4096, 'x') : it->second;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> counts_;
};

}  // namespace casebook::test
