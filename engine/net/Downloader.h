#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class Texture;

// How long a transfer may take and how large it may grow before it is abandoned.
struct DownloadLimits {
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds stallTimeout{30000};  // no byte for this long ends the transfer
    int64_t maxBytes = 256ll << 20;                 // larger bodies are refused
};

// Fetches http and https URLs on a worker thread owned by the module. A download is
// written to a hidden temporary file next to its destination and renamed into place
// only when it completed (HTTP 2xx, and the whole declared length); every other
// outcome leaves neither file. Completions run on the main thread at the start of a
// frame; transfers still running when the engine shuts down are aborted and report
// nothing.
class Downloader final : public EngineModule {
public:
    using DoneFn = std::function<void(bool ok, std::string error)>;
    using ImageFn = std::function<void(std::shared_ptr<Texture> texture)>;

    explicit Downloader(Engine& engine);
    ~Downloader() override;
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Downloads `url` (http or https) to `destination`, which must lie inside the engine's
    // data folder (a relative path is taken from there; missing folders are made). A refused
    // URL or destination is logged and reported as a failure on the main thread too.
    void Download(const std::string& url, const std::filesystem::path& destination, DoneFn done);
    // The same for "file://" and an absolute path: copies a local file in the same safe way.
    // Separate from Download so that only a caller that means to read local files can.
    void DownloadLocalFile(const std::string& url, const std::filesystem::path& destination, DoneFn done);

    // Fetches a PNG or JPEG and decodes it on the worker; the texture is null on any
    // failure. Besides http and https, "file://" followed by the absolute path of a file
    // inside the data folder reads a picture the media cache downloaded.
    void FetchImage(const std::string& url, ImageFn done);

    // Applies to transfers started afterwards.
    void SetLimits(const DownloadLimits& limits);
    // Transfers asked for whose completion has not been delivered yet.
    int pendingCount() const;

    // Whether Download accepts the URL (http or https with a host).
    static bool IsDownloadableURL(std::string_view url);
    // Whether the URL is "file://" followed by an absolute path, which DownloadLocalFile copies.
    static bool IsLocalFileURL(std::string_view url);

private:
    struct Worker;
    // Both file downloads: a non-null `refusal` fails the transfer with that reason.
    void StartFileTransfer(const std::string& url, const std::filesystem::path& destination, DoneFn done,
                           const char* refusal);
    Engine& engine_;
    std::unique_ptr<Worker> worker_;
    std::shared_ptr<int> pending_;  // touched on the main thread only
};

}  // namespace engine
