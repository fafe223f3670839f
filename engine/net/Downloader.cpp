/*
 * Runs downloads and image fetches on one worker thread that drives a libcurl multi handle. The
 * main thread checks each request, counts it as pending and queues a Transfer; the worker starts
 * it, stores its bytes, and finishes it by renaming a temporary file or decoding a picture. Each
 * reported outcome, refusals included, goes through Report, which posts the callback to the main
 * thread and lowers the count there. The queue is guarded by a mutex, while the running transfers
 * belong to the worker alone.
 */
#include "engine/net/Downloader.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The destination as an absolute path inside `root`, or empty when it would leave it.
std::filesystem::path Contained(const std::filesystem::path& root, const std::filesystem::path& destination) {
    if (root.empty()) return {};
    std::error_code ec;
    // The root is resolved in the same way as the destination, so that a root reached through a
    // link still compares equal to the paths inside it.
    std::filesystem::path base = std::filesystem::weakly_canonical(std::filesystem::absolute(root, ec), ec);
    if (ec) return {};
    std::filesystem::path full = destination.is_absolute() ? destination : base / destination;
    full = std::filesystem::weakly_canonical(full, ec);  // resolves "..", and links that exist
    if (ec || !full.has_filename()) return {};
    std::filesystem::path relative = full.lexically_relative(base);
    // With a root of /data, "a/../../x" resolves to /x, whose relative form starts with ".." and
    // is refused; the root itself gives "." and is refused too.
    if (relative.empty() || relative == "." || *relative.begin() == "..") return {};
    return full;
}

}  // namespace

// One transfer: where its bytes go and whom to tell.
struct Transfer {
    std::string url;
    // Copied when the transfer is requested, so the worker reads its own copy and a later
    // SetLimits does not affect it.
    DownloadLimits limits;
    // A download to a file...
    std::filesystem::path destination;
    std::filesystem::path temporary;
    // -1 while no file is open, which tells Discard that there is nothing to close.
    int fd = -1;
    Downloader::DoneFn done;
    // ...or an image fetched into memory, from the network or a local file.
    bool image = false;
    std::filesystem::path localSource;
    std::vector<uint8_t> bytes;
    Downloader::ImageFn imageDone;

    CURL* easy = nullptr;
    // Bytes stored so far, compared with the size limit and with the declared length at the end.
    int64_t received = 0;
    std::chrono::steady_clock::time_point lastActivity;
    // The byte total at the last progress call that saw a change; together with lastActivity it
    // detects a stall.
    curl_off_t lastSeen = 0;
    // These three flags are set by the callbacks when they abort a transfer. libcurl then reports
    // only a general abort code, so Finish looks at the flags first to give the real reason.
    bool stalled = false;
    bool tooLarge = false;
    bool writeFailed = false;
    char curlError[CURL_ERROR_SIZE] = {};
};

// The worker thread together with its queue and libcurl handles. Add and the destructor are called
// from outside the thread; Run and what it calls stay on it, except that Report, and local image
// reading without libcurl, also run on the caller's thread.
struct Downloader::Worker {
    explicit Worker(Engine& e, std::shared_ptr<int> pendingCounter)
        : engine(e), pending(std::move(pendingCounter)), curl(CurlLibrary::Get(&unavailable)) {
        if (curl) multi = curl->multiInit();
        if (!multi) return;
        // At most six connections are open at once; libcurl holds further transfers back until one
        // is free.
        curl->multiSetopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 6L);
        // Started last, when the multi handle is ready and the members Run uses have been
        // constructed.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        if (!multi) return;
        // The flag is set before the wakeup so that the woken loop sees it, and the thread is
        // joined before the multi handle it uses is destroyed.
        stopping = true;
        curl->multiWakeup(multi);
        thread.join();
        curl->multiCleanup(multi);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        // Without libcurl every transfer fails at once, with the reason.
        if (!multi) {
            // A picture in a local file needs no libcurl, so it is still read, here on the calling
            // thread.
            if (transfer->localSource.empty())
                return Report(*transfer, "downloads are unavailable (" + unavailable + ")");
            return ReadLocalImage(*transfer);
        }
        {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(transfer));
        }
        // Ends the worker's poll early. A wakeup sent between two polls makes the next one return
        // at once, so a transfer queued at that moment is not left waiting.
        curl->multiWakeup(multi);
    }

    // Each round takes over the queue, starts the new transfers, lets libcurl move data, finishes
    // what is done and then sleeps in the poll.
    void Run() {
        while (!stopping) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            {
                std::lock_guard lock(mutex);
                // Swapping keeps the lock short: opening files and reading pictures happen after
                // it is released, so Add does not wait for them.
                incoming.swap(queued);
            }
            for (auto& t : incoming) {
                // Transfers not started by shutdown are dropped with the vector and report
                // nothing.
                if (stopping) break;
                Start(std::move(t));
            }
            int running = 0;
            curl->multiPerform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl->multiInfoRead(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                // The pointer stored by Start leads from libcurl's handle back to the transfer.
                curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
                // The result is passed by value because the message is no longer valid once Finish
                // removes the handle.
                Finish(*t, message->data.result);
            }
            // Running transfers are looked at often enough to notice a stall in time.
            if (!stopping) curl->multiPoll(multi, nullptr, 0, active.empty() ? 60000 : 100, nullptr);
        }
        // Shutting down: abandon what is still running and leave no partial files.
        for (auto& t : active) {
            curl->multiRemoveHandle(multi, t->easy);
            Discard(*t);
        }
        active.clear();
    }

    // Called by libcurl for each piece of the body. Returning fewer bytes than were offered aborts
    // the transfer.
    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t length = size * count;
        // Tested before storing, so the limit is not exceeded even when the server declares no
        // length. A body of exactly maxBytes passes.
        if (t.received + static_cast<int64_t>(length) > t.limits.maxBytes) {
            t.tooLarge = true;
            return 0;
        }
        if (t.image) {
            t.bytes.insert(t.bytes.end(), data, data + length);
        } else {
            // write may take only part of the data: if 10000 of 16384 bytes go out, the next round
            // writes the other 6384. An interrupted call is repeated.
            for (size_t written = 0; written < length;) {
                ssize_t n = ::write(t.fd, data + written, length - written);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    t.writeFailed = true;
                    return 0;
                }
                written += static_cast<size_t>(n);
            }
        }
        t.received += static_cast<int64_t>(length);
        return length;
    }

    // Called by libcurl during a transfer, also when no data arrives; a nonzero return aborts it.
    // A changed byte total restarts the stall clock.
    static int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t) {
        auto& t = *static_cast<Transfer*>(user);
        auto now = std::chrono::steady_clock::now();
        if (downloaded != t.lastSeen) {
            t.lastSeen = downloaded;
            t.lastActivity = now;
        } else if (now - t.lastActivity > t.limits.stallTimeout) {
            t.stalled = true;
            return 1;
        }
        return 0;
    }

    // Takes ownership and either deals with the transfer at once (local picture, failed temporary
    // file) or hands it to libcurl and keeps it in the active list.
    void Start(std::unique_ptr<Transfer> owned) {
        Transfer& t = *owned;
        if (!t.localSource.empty()) {
            ReadLocalImage(t);
            return;
        }
        if (!t.image && !CreateTemporary(t)) {
            Report(t, "cannot create " + t.temporary.string() + ": " + std::strerror(errno));
            return;
        }
        t.easy = curl->easyInit();
        curl->easySetopt(t.easy, CURLOPT_URL, t.url.c_str());
        // libcurl keeps this raw address, as it does for the callbacks and the error buffer. It
        // stays valid because moving the unique_ptr into the list does not move the Transfer.
        curl->easySetopt(t.easy, CURLOPT_PRIVATE, &t);
        curl->easySetopt(t.easy, CURLOPT_WRITEFUNCTION, &Worker::OnData);
        curl->easySetopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl->easySetopt(t.easy, CURLOPT_ERRORBUFFER, t.curlError);
        // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
        curl->easySetopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        // A local file is read through curl too, so it lands in place the same safe way.
        curl->easySetopt(t.easy, CURLOPT_PROTOCOLS_STR, StartsWithNoCase(t.url, FILE_SCHEME) ? "file" : "http,https");
        // A redirect from a web server therefore cannot lead to a local file.
        curl->easySetopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easySetopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easySetopt(t.easy, CURLOPT_MAXREDIRS, 5L);
        curl->easySetopt(t.easy, CURLOPT_FAILONERROR, 1L);
        curl->easySetopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.limits.connectTimeout.count()));
        // Refuses a body whose declared length is over the limit before it is read; OnData covers
        // lengths that are not declared.
        curl->easySetopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.maxBytes));
        // Progress reporting is off by default, and without this line OnProgress would not be
        // called and stalls would go unnoticed.
        curl->easySetopt(t.easy, CURLOPT_NOPROGRESS, 0L);
        curl->easySetopt(t.easy, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
        curl->easySetopt(t.easy, CURLOPT_XFERINFODATA, &t);
        // Starts the stall clock now; a default time point could look like a stall at the first
        // progress call.
        t.lastActivity = std::chrono::steady_clock::now();
        curl->multiAddHandle(multi, t.easy);
        active.push_back(std::move(owned));
    }

    // A name of its own per transfer, hidden, so two downloads of one file never share it.
    bool CreateTemporary(Transfer& t) {
        std::error_code ec;
        // An error here is not checked separately, because opening the file below then fails and
        // supplies the reason.
        std::filesystem::create_directories(t.destination.parent_path(), ec);
        for (int attempt = 0; attempt < 100; ++attempt) {
            // For a.png and the number 7 the name is ".a.png.7.part". It shares the destination's
            // folder so that the final rename stays within one file system.
            t.temporary = t.destination.parent_path() /
                          ("." + t.destination.filename().string() + "." + std::to_string(++nextId) + ".part");
            // O_EXCL refuses a name that already exists, such as a leftover of an earlier run, as
            // the numbers start again with each worker. The loop then tries the next number; other
            // errors end it.
            t.fd = ::open(t.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (t.fd >= 0) return true;
            if (errno != EEXIST) break;
        }
        return false;
    }

    void ReadLocalImage(Transfer& t) {
        std::error_code ec;
        auto size = std::filesystem::file_size(t.localSource, ec);
        if (ec) return Report(t, "cannot read " + t.localSource.string() + ": " + ec.message());
        // Checked before the buffer is sized, so a large file costs no memory.
        if (static_cast<int64_t>(size) > t.limits.maxBytes) return Report(t, "larger than the size limit");
        std::ifstream in(t.localSource, std::ios::binary);
        t.bytes.resize(size);
        if (!in.read(reinterpret_cast<char*>(t.bytes.data()), static_cast<std::streamsize>(size)))
            return Report(t, "cannot read " + t.localSource.string());
        Decode(t);
    }

    // Turns the collected bytes into a texture on the current thread and reports it, or reports
    // the reason with a null texture.
    void Decode(Transfer& t) {
        std::string error;
        std::shared_ptr<Texture> texture = Texture::Decode(t.bytes, &error);
        if (texture) {
            texture->name = t.url;
            error.clear();
        } else {
            error = "cannot decode the picture: " + error;
        }
        Report(t, std::move(error), std::move(texture));
    }

    // Settles a transfer libcurl is done with. The first failing check gives the reason, and the
    // transfer is destroyed on the last line, so nothing may use it after that.
    void Finish(Transfer& t, CURLcode result) {
        long status = 0;
        // Stays negative when the server declares no length, and the length check is then skipped.
        curl_off_t declared = -1;
        curl->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        curl->easyGetinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        std::string error;
        if (t.stalled) {
            error = "no data for " + std::to_string(t.limits.stallTimeout.count()) + " ms";
        } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = "larger than " + std::to_string(t.limits.maxBytes) + " bytes";
        } else if (t.writeFailed) {
            error = "cannot write " + t.temporary.string() + ": " + std::strerror(errno);
        } else if (result != CURLE_OK) {
            error = t.curlError[0] ? t.curlError : curl->easyStrerror(result);
        } else if (!StartsWithNoCase(t.url, FILE_SCHEME) && (status < 200 || status > 299)) {
            error = "HTTP status " + std::to_string(status);
        } else if (declared >= 0 && declared != t.received) {
            error = "received " + std::to_string(t.received) + " of " + std::to_string(declared) + " bytes";
        } else if (!t.image && ::fsync(t.fd) != 0) {
            error = "cannot write " + t.temporary.string() + ": " + std::strerror(errno);
        }
        if (error.empty() && !t.image) {
            ::close(t.fd);
            // Marks the file as closed so that Discard does not close the descriptor a second
            // time.
            t.fd = -1;
            std::error_code ec;
            std::filesystem::rename(t.temporary, t.destination, ec);
            if (ec) error = "cannot move the download into place: " + ec.message();
        }
        // The handle must leave the multi handle before Discard cleans it up.
        curl->multiRemoveHandle(multi, t.easy);
        // After a successful rename the temporary name no longer exists and the removal does
        // nothing; after a failure it deletes the partial file.
        Discard(t);
        if (t.image && error.empty()) {
            Decode(t);
        } else {
            Report(t, error);
        }
        active.remove_if([&](const auto& p) { return p.get() == &t; });
    }

    // Closes the transfer's handles and removes its temporary file if still there.
    void Discard(Transfer& t) {
        if (t.easy) curl->easyCleanup(t.easy);
        t.easy = nullptr;
        if (t.fd >= 0) ::close(t.fd);
        t.fd = -1;
        std::error_code ec;
        if (!t.temporary.empty()) std::filesystem::remove(t.temporary, ec);
    }

    // Hands the outcome to the main thread; an empty error means success.
    void Report(Transfer& t, std::string error, std::shared_ptr<Texture> texture = nullptr) {
        if (!error.empty()) log::Warning("{} of {} failed: {}", t.image ? "Image fetch" : "Download", t.url, error);
        if (t.image) {
            // The callback is moved out and the counter shared, so the posted task needs neither
            // the Transfer nor the Worker. The count drops before the callback runs, so
            // pendingCount no longer includes this transfer inside it.
            engine.mainThread().Post([done = std::move(t.imageDone), counter = pending, texture = std::move(texture)] {
                --*counter;
                if (done) done(texture);
            });
        } else {
            engine.mainThread().Post([done = std::move(t.done), counter = pending, error = std::move(error)] {
                --*counter;
                if (done) done(error.empty(), error);
            });
        }
    }

    Engine& engine;
    std::shared_ptr<int> pending;
    // Declared before curl because the constructor fills it while initialising that member.
    std::string unavailable;  // why libcurl cannot be had, when it cannot
    const CurlLibrary* curl;
    CURLM* multi = nullptr;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    // Guarded by the mutex: the main thread appends and the worker swaps the contents out.
    std::vector<std::unique_ptr<Transfer>> queued;
    std::list<std::unique_ptr<Transfer>> active;  // worker thread only
    uint64_t nextId = 0;
    DownloadLimits limits;  // main thread only
    std::thread thread;
};

Downloader::Downloader(Engine& engine) : engine_(engine), pending_(std::make_shared<int>(0)) {
    worker_ = std::make_unique<Worker>(engine, pending_);
}

// Defined here because destroying the unique_ptr needs the complete Worker type. It waits for the
// worker thread to end.
Downloader::~Downloader() = default;

bool Downloader::IsDownloadableURL(std::string_view url) {
    size_t hostStart = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (hostStart == 0 || hostStart >= url.size() || url[hostStart] == '/') return false;
    // Refuses spaces and control characters anywhere in the URL; bytes above 0x7f pass.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Downloader::IsLocalFileURL(std::string_view url) {
    if (!StartsWithNoCase(url, FILE_SCHEME) || url.size() <= FILE_SCHEME.size() + 1) return false;
    if (url[FILE_SCHEME.size()] != '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

void Downloader::SetLimits(const DownloadLimits& limits) { worker_->limits = limits; }

int Downloader::pendingCount() const { return *pending_; }

void Downloader::Download(const std::string& url, const std::filesystem::path& destination, DoneFn done) {
    const char* refusal = IsDownloadableURL(url) ? nullptr : "only http and https URLs can be downloaded";
    StartFileTransfer(url, destination, std::move(done), refusal);
}

void Downloader::DownloadLocalFile(const std::string& url, const std::filesystem::path& destination, DoneFn done) {
    const char* refusal = IsLocalFileURL(url) ? nullptr : "only absolute file URLs can be copied";
    StartFileTransfer(url, destination, std::move(done), refusal);
}

void Downloader::StartFileTransfer(const std::string& url, const std::filesystem::path& destination, DoneFn done,
                                   const char* refusal) {
    // Counted before any check, because Report lowers the count for refused requests as well.
    // Their callback is also posted, not called from inside this function.
    ++*pending_;
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->done = std::move(done);
    transfer->limits = worker_->limits;
    if (refusal) return worker_->Report(*transfer, refusal);
    transfer->destination = Contained(engine_.dataPath(), destination);
    if (transfer->destination.empty())
        return worker_->Report(*transfer, "the destination " + destination.string() + " is outside the data folder");
    worker_->Add(std::move(transfer));
}

void Downloader::FetchImage(const std::string& url, ImageFn done) {
    ++*pending_;
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->image = true;
    transfer->imageDone = std::move(done);
    transfer->limits = worker_->limits;
    if (StartsWithNoCase(url, FILE_SCHEME)) {
        std::filesystem::path local(url.substr(FILE_SCHEME.size()));
        transfer->localSource = local.is_absolute() ? Contained(engine_.dataPath(), local) : std::filesystem::path();
        if (transfer->localSource.empty())
            return worker_->Report(*transfer, "only files inside the data folder can be read");
    } else if (!IsDownloadableURL(url)) {
        return worker_->Report(*transfer, "only http, https and data-folder file URLs can be fetched");
    }
    worker_->Add(std::move(transfer));
}

}  // namespace engine
