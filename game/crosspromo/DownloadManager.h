#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

// The media cache of the cross-promotion offers: one flat file per URL in the data folder,
// fetched through the engine's downloader. A download lands as the cache name plus TMP only
// once it is complete and flushed, and is then moved into place; a failed one leaves no
// file. Two downloads of one URL share one transfer.
class DownloadManager {
public:
    static constexpr const char* PREFIX = "nwvdad_";
    static constexpr const char* TMP = ".tmp";
    static constexpr int MAX_CACHE_NUM = 20;
    // Longer Base64 names give way to a digest, so every name stays within file-name limits.
    static constexpr size_t MAX_BASE64_NAME = 160;
    static constexpr size_t MAX_EXTENSION = 5;  // alphanumerics after the dot

    // Runs on the main thread with true when the file was fetched now, false when it was
    // already in the cache.
    using Completion = std::function<void(bool downloaded)>;

    // Fetches `url` into the cache. An empty or unfetchable URL does nothing; a cached one
    // completes with false at once; otherwise old files are evicted and the transfer starts
    // (or joins one already running for the URL). A failed transfer never completes.
    void DownloadFile(const std::string& url, Completion onCompletedAction);

    // The cache file of `url` (the data folder, PREFIX, a flat safe name, the extension).
    static std::string GetLocalFile(const std::string& url);
    // Whether `url` is not empty and its cache file exists.
    static bool IsFileExist(const std::string& url);
    // Deletes the oldest cache files by last write time until at most MAX_CACHE_NUM remain.
    static void DeleteOldFiles();

    // The cache file's name without its folder: PREFIX, the URL-safe Base64 form of the URL
    // without padding (or "=" and its SHA-256 in hex when that would be too long), and the
    // URL's extension when it is short and alphanumeric. Never holds "/" or "..".
    static std::string CacheFileName(std::string_view url);
    static std::filesystem::path CacheFolder();
};

// The transfers in flight of one engine, so a second request for a URL joins the first.
class MediaCacheTransfers final : public engine::EngineModule {
public:
    explicit MediaCacheTransfers(engine::Engine&) {}
    // Adds a waiter; true when it is the first, so the caller starts the transfer.
    bool Join(const std::string& url, DownloadManager::Completion completion);
    // The waiters of `url`, forgotten.
    std::vector<DownloadManager::Completion> Take(const std::string& url);
    bool IsRunning(const std::string& url) const { return waiting_.count(url) > 0; }

private:
    std::map<std::string, std::vector<DownloadManager::Completion>> waiting_;
};

}  // namespace game
