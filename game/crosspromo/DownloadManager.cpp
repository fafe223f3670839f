/*
 * Caches offer media on disk under names computed from their URLs, so a lookup needs no index.
 * DownloadFile answers from the cache when it can; otherwise it registers the caller with
 * MediaCacheTransfers, and the first waiter for a URL evicts old files and starts the transfer.
 * The finished file is renamed from its temporary name, and then the waiters are called. The
 * waiting lists belong to the engine module, so separate DownloadManager objects share them.
 */
#include "game/crosspromo/DownloadManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/Downloader.h"
#include "game/crosspromo/AdContent.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/OnceLog.h"

namespace game {

namespace {

std::string Base64Url(std::string_view bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                           static_cast<uint8_t>(bytes[i + 2]);
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += ALPHABET[(v >> 6) & 63];
        out += ALPHABET[v & 63];
    }
    // A tail of one byte gives two characters and one of two bytes gives three, without padding: 4
    // input bytes make 4 + 2 = 6 characters.
    if (i < bytes.size()) {
        uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        if (i + 1 < bytes.size()) out += ALPHABET[(v >> 6) & 63];
    }
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

// The extension of the URL's path (query and fragment left out), dot included, when it is
// short and alphanumeric; otherwise empty.
std::string Extension(std::string_view url) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string_view ext = path.substr(dot + 1);
    if (ext.empty() || ext.size() > DownloadManager::MAX_EXTENSION) return {};
    if (!std::all_of(ext.begin(), ext.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return {};
    return "." + std::string(ext);
}

// Temporary files are left out so that eviction neither counts nor deletes a download that awaits
// its rename.
bool IsCacheFile(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    return name.rfind(DownloadManager::PREFIX, 0) == 0 && entry.is_regular_file(ec) &&
           !(name.size() >= 4 && name.compare(name.size() - 4, 4, DownloadManager::TMP) == 0);
}

}  // namespace

std::string DownloadManager::CacheFileName(std::string_view url) {
    std::string encoded = Base64Url(url);
    // 120 URL bytes encode to exactly 160 characters and still fit; 121 give 162 and switch to the
    // digest. "=" is not in the alphabet, so the two kinds of name cannot collide.
    if (encoded.size() > MAX_BASE64_NAME) encoded = "=" + Sha256Hex(url);
    return PREFIX + encoded + Extension(url);
}

std::filesystem::path DownloadManager::CacheFolder() { return CurrentEngine().dataPath(); }

std::string DownloadManager::GetLocalFile(const std::string& url) {
    return (CacheFolder() / CacheFileName(url)).string();
}

bool DownloadManager::IsFileExist(const std::string& url) {
    if (url.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(GetLocalFile(url), ec);
}

void DownloadManager::DeleteOldFiles() {
    struct Cached {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
    };
    std::vector<Cached> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(), ec)) {
        if (!IsCacheFile(entry)) continue;
        std::error_code timeError;
        auto written = entry.last_write_time(timeError);
        // A file whose time cannot be read is neither counted nor deleted.
        if (!timeError) files.push_back({entry.path(), written});
    }
    if (files.size() <= static_cast<size_t>(MAX_CACHE_NUM)) return;
    std::sort(files.begin(), files.end(), [](const Cached& a, const Cached& b) {
        // The path breaks ties between equal times, which keeps the eviction order definite.
        return a.written != b.written ? a.written < b.written : a.path < b.path;
    });
    // With 23 files and a limit of 20, the three oldest go.
    const size_t excess = files.size() - MAX_CACHE_NUM;
    for (size_t i = 0; i < excess; ++i) std::filesystem::remove(files[i].path, ec);
}

void DownloadManager::DownloadFile(const std::string& url, Completion onCompletedAction) {
    if (url.empty()) return;
    if (!IsFetchableMediaUrl(url)) {
        OnceLog::Report("offer media url", url, "DownloadManager: not an http, https or file URL of a sane length: {}",
                        OnceLog::Clip(url));
        return;
    }
    if (IsFileExist(url)) {
        // Runs before DownloadFile returns, so callers must be ready for a completion during the
        // call.
        if (onCompletedAction) onCompletedAction(false);
        return;
    }
    engine::Engine& engine = CurrentEngine();
    // Joining comes before any disk work: later callers for the same URL leave here and wait for
    // the first one's transfer.
    if (!engine.Get<MediaCacheTransfers>().Join(url, std::move(onCompletedAction))) return;
    // Evicts before the new file exists, so a full cache of 20 can hold 21 once the transfer
    // lands.
    DeleteOldFiles();
    const std::filesystem::path target = GetLocalFile(url);
    const std::filesystem::path temporary = target.string() + TMP;
    auto& downloader = engine.Get<engine::Downloader>();
    // The offer document may name local media (the development host's samples do).
    auto start = engine::Downloader::IsLocalFileURL(url) ? &engine::Downloader::DownloadLocalFile
                                                         : &engine::Downloader::Download;
    (downloader.*start)(url, temporary, [&engine, url, target, temporary](bool ok, const std::string&) {
        // Removes the list even on failure, so a later request can start a new transfer. It also
        // happens before the waiters run, so one of them may request the same URL again.
        std::vector<Completion> waiting = engine.Get<MediaCacheTransfers>().Take(url);
        std::error_code ec;
        // IsFileExist looks for the final name, so the file counts as cached only from this step
        // on.
        if (ok) std::filesystem::rename(temporary, target, ec);
        if (!ok || ec) {
            std::filesystem::remove(temporary, ec);
            // Still reached with ok set when the rename failed; ec can no longer tell, as the
            // removal above overwrote it.
            if (ok) engine::log::Warning("DownloadManager: cannot move {} into the cache", url);
            return;
        }
        for (Completion& done : waiting)
            if (done) done(true);
    });
}

bool MediaCacheTransfers::Join(const std::string& url, DownloadManager::Completion completion) {
    // try_emplace leaves an existing list untouched, and its flag tells whether this call created
    // the entry.
    auto [it, first] = waiting_.try_emplace(url);
    it->second.push_back(std::move(completion));
    return first;
}

std::vector<DownloadManager::Completion> MediaCacheTransfers::Take(const std::string& url) {
    auto it = waiting_.find(url);
    if (it == waiting_.end()) return {};
    std::vector<DownloadManager::Completion> out = std::move(it->second);
    waiting_.erase(it);
    return out;
}

}  // namespace game
