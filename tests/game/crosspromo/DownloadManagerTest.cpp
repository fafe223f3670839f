/*
 * Exercises the offer media cache from end to end, with a real HTTP server on this machine, the
 * engine's downloader and the files that land on disk. A test usually registers a body with the
 * server, starts a download, runs engine frames until the callback has come, and then compares the
 * cached file, the folder listing and the server's request count. A transfer needs both real time
 * and engine frames to finish, so results are read after a wait through FramesUntil or AllDone.
 * The request counts matter as much as the files, because fetching a URL twice would leave the
 * same bytes on disk.
 */
#include "game/crosspromo/DownloadManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/net/Downloader.h"
#include "tests/game/crosspromo/CrossPromoFixture.h"
#include "tests/game/crosspromo/MediaServer.h"

namespace {

using casebook::test::CrossPromoFixture;
using casebook::test::MediaServer;
using game::DownloadManager;
namespace fs = std::filesystem;

// Gives bytes that a test can predict. As 131 is odd, the low byte runs through all 256 values
// before it repeats, so zero bytes and line ends occur and a lossy or shortened copy shows up.
// With salt 1 the body starts 1, 132, 7 (1 + 262 = 263, less 256).
std::string Body(size_t size, int salt) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131 + static_cast<size_t>(salt)) & 0xff);
    return body;
}

// A file that can't be opened reads as an empty string, so comparing it with a body that isn't
// empty fails as it should.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in the cache folder that start with the prefix, and any temporary files.
std::vector<std::string> CacheNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(DownloadManager::CacheFolder())) {
        const std::string n = e.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The .part names are added so that a leftover of a broken transfer spoils
        // the comparisons below.
        if (n.rfind(DownloadManager::PREFIX, 0) == 0 || n.find(".part") != std::string::npos) names.push_back(n);
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

class DownloadManagerTest : public ::testing::Test {
protected:
    // Runs frames with a little real time for the worker until `done` holds or the downloads end.
    template <class Condition>
    bool FramesUntil(Condition done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The deadline is in real time, not frames, since the transfer goes over a socket. It is
        // looked at only while the condition is still false, so a condition met late still counts
        // as met.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            f.engine().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // True at once when nothing is pending, and true after a failure too, so callers must check
    // the outcome themselves.
    bool AllDone() {
        return FramesUntil([&] { return f.engine().Get<engine::Downloader>().pendingCount() == 0; });
    }

    // Declared before the fixture and so destroyed after it: the server outlives the engine whose
    // transfers talk to it.
    MediaServer server;
    CrossPromoFixture f;
};

TEST_F(DownloadManagerTest, CacheNamesAreFlatSafeAndKeepOnlyShortAlphanumericExtensions) {
    const std::pair<std::string, std::string> extensions[] = {
        {"https://cdn.example.org/a/b/video.mp4", ".mp4"},
        {"https://cdn.example.org/a/b/video.mp4?sig=1/2", ".mp4"},
        {"https://cdn.example.org/a.b/video", ""},
        {"https://cdn.example.org/x/../../etc/passwd", ""},
        {"https://cdn.example.org/v.ab/cd", ""},
        {"https://cdn.example.org/v.mp4%2F..", ""},
        {"https://cdn.example.org/v.toolongext", ""},
        {"https://cdn.example.org/v.", ""},
        {"file:///tmp/clip.webm", ".webm"},
    };
    for (const auto& [url, extension] : extensions) {
        SCOPED_TRACE(url);
        const std::string name = DownloadManager::CacheFileName(url);
        EXPECT_EQ(name.rfind("nwvdad_", 0), 0u);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find(".."), std::string::npos);
        // 255 is the usual limit for one file name, which a long URL would break if it were
        // encoded whole.
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.substr(name.size() - extension.size()), extension);
        // The parent is compared as a path, so a separator or a step upwards that survived in the
        // name would show here.
        EXPECT_EQ(fs::path(DownloadManager::GetLocalFile(url)).parent_path(), DownloadManager::CacheFolder());
    }
    // The URL-safe alphabet, not "+" and "/": these bytes encode to "-" and "_" there.
    EXPECT_EQ(DownloadManager::CacheFileName("http://a/>>>???"), "nwvdad_aHR0cDovL2EvPj4-Pz8_");
    // Different URLs, different files, also when a long URL gives way to a digest.
    const std::string longA = "https://cdn.example.org/" + std::string(400, 'a') + ".mp4";
    // As long as longA and different only in the last letter before the extension, so a name made
    // by cutting the URL short would be the same for both.
    const std::string longB = "https://cdn.example.org/" + std::string(399, 'a') + "b.mp4";
    EXPECT_NE(DownloadManager::CacheFileName(longA), DownloadManager::CacheFileName(longB));
    // The prefix with its "=" is 8 characters, then come 64 for the digest and 4 for ".mp4": 76 in
    // all, although the URL has over 400.
    EXPECT_EQ(DownloadManager::CacheFileName(longA).size(), std::string("nwvdad_=").size() + 64 + 4);
    EXPECT_NE(DownloadManager::CacheFileName("http://a/1"), DownloadManager::CacheFileName("http://a/2"));
}

TEST_F(DownloadManagerTest, ADownloadLandsInTheCacheAndASecondRequestFetchesNothing) {
    const std::string body = Body(200000, 1);
    server.Serve("clip.mp4", body);
    const std::string url = server.Url("/media/clip.mp4");
    std::vector<bool> completions;
    DownloadManager().DownloadFile(url, [&](bool downloaded) { completions.push_back(downloaded); });
    EXPECT_TRUE(completions.empty()) << "completes later, on the main thread";
    ASSERT_TRUE(FramesUntil([&] { return !completions.empty(); }));
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_TRUE(DownloadManager::IsFileExist(url));
    EXPECT_EQ(ReadFile(DownloadManager::GetLocalFile(url)), body);
    EXPECT_EQ(CacheNames(), std::vector<std::string>{DownloadManager::CacheFileName(url)});

    // With the file in the cache the callback runs inside this call and gets false, so no frames
    // are needed before the next check.
    DownloadManager().DownloadFile(url, [&](bool downloaded) { completions.push_back(downloaded); });
    EXPECT_EQ(completions, (std::vector<bool>{true, false})) << "at once, from the cache";
    // Waiting first gives a stray second transfer the time to reach the server and be counted.
    EXPECT_TRUE(AllDone());
    EXPECT_EQ(server.Requests("/media/clip.mp4"), 1);
}

TEST_F(DownloadManagerTest, FailedTransfersLeaveNoCacheFileAndNeverComplete) {
    // The three ways to fail are a 404, a body that ends halfway and a port that refuses the
    // connection.
    const std::string cases[] = {"/media/missing.mp4", "/half/cut.mp4", "http://127.0.0.1:1/refused.mp4"};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // A full URL is used as it stands, the others get the server's address and port in front.
        const std::string url = path.rfind("http", 0) == 0 ? path : server.Url(path);
        int completions = 0;
        DownloadManager().DownloadFile(url, [&](bool) { ++completions; });
        EXPECT_TRUE(AllDone());
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(DownloadManager::IsFileExist(url));
        EXPECT_TRUE(CacheNames().empty()) << "no cache file, no .tmp, no partial file";
        EXPECT_FALSE(f.engine().Get<game::MediaCacheTransfers>().IsRunning(url));
    }
    // One request means that the broken transfer wasn't repeated on its own. A new attempt has to
    // be asked for, as below.
    EXPECT_EQ(server.Requests("/half/cut.mp4"), 1);
    // A later attempt may succeed.
    server.Serve("missing.mp4", "found now");
    bool done = false;
    DownloadManager().DownloadFile(server.Url("/media/missing.mp4"), [&](bool) { done = true; });
    EXPECT_TRUE(FramesUntil([&] { return done; }));
}

TEST_F(DownloadManagerTest, TwoRequestsForOneUrlShareOneTransfer) {
    const std::string body = Body(64000, 2);
    server.Serve("shared.mp4", body);
    const std::string url = server.Url("/slow/shared.mp4");
    std::vector<std::string> completions;
    DownloadManager().DownloadFile(
        url, [&](bool downloaded) { completions.push_back(downloaded ? "first" : "first cached"); });
    // Wait until the slow response has started, then ask again while it is still running.
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/slow/shared.mp4") == 1; }));
    DownloadManager().DownloadFile(
        url, [&](bool downloaded) { completions.push_back(downloaded ? "second" : "second cached"); });
    // The server holds back the second half, so the transfer is sure to be still running here.
    EXPECT_TRUE(f.engine().Get<game::MediaCacheTransfers>().IsRunning(url));
    f.engine().RunFrames(3);
    EXPECT_TRUE(completions.empty());
    server.Release();
    ASSERT_TRUE(FramesUntil([&] { return completions.size() == 2; }));
    // Both callers get true, in the order they asked. A "cached" ending would mean that a request
    // was answered from the cache instead of joining the transfer.
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(server.Requests("/slow/shared.mp4"), 1);
    EXPECT_EQ(ReadFile(DownloadManager::GetLocalFile(url)), body);
    EXPECT_EQ(CacheNames().size(), 1u);
}

TEST_F(DownloadManagerTest, StartingADownloadWithTwentyFiveCachedDeletesTheFiveOldest) {
    const auto now = fs::file_time_type::clock::now();
    std::vector<std::string> urls;
    for (int i = 0; i < 25; ++i) {
        urls.push_back("https://cdn.example.org/old" + std::to_string(i) + ".png");
        CrossPromoFixture::Cache(urls.back());
        // Written in a shuffled order, so the names' order is not the age's.
        const int age = (i * 7) % 25;  // 0 is the newest
        // 7 and 25 share no factor, so i * 7 % 25 gives each age from 0 to 24 once: i = 1 has age
        // 7 and i = 4 has age 3. The extra hour keeps every file older than the new download.
        fs::last_write_time(DownloadManager::GetLocalFile(urls.back()), now - std::chrono::hours(age + 1));
    }
    // Lacks the cache prefix, so the clean-up must neither count nor delete it.
    std::ofstream(DownloadManager::CacheFolder() / "unrelated.bin") << "kept";
    server.Serve("new.png", "fresh");
    bool done = false;
    DownloadManager().DownloadFile(server.Url("/media/new.png"), [&](bool) { done = true; });
    // The oldest went before the transfer started.
    int kept = 0;
    for (int i = 0; i < 25; ++i) {
        const int age = (i * 7) % 25;
        // Of the ages 0 to 24, those from 20 up are the five that must be gone.
        EXPECT_EQ(DownloadManager::IsFileExist(urls[static_cast<size_t>(i)]), age < 20) << "age " << age;
        kept += DownloadManager::IsFileExist(urls[static_cast<size_t>(i)]) ? 1 : 0;
    }
    EXPECT_EQ(kept, 20);
    EXPECT_TRUE(fs::exists(DownloadManager::CacheFolder() / "unrelated.bin"));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // The 20 that were kept and the new one. CacheNames passes over unrelated.bin.
    EXPECT_EQ(CacheNames().size(), 21u);
}

TEST_F(DownloadManagerTest, EmptyAndUnfetchableUrlsDoNothing) {
    casebook::test::LogLines log;
    int completions = 0;
    for (const std::string& url :
         std::vector<std::string>{"", "ftp://example.org/a.mp4", "/etc/passwd", "file://", "http://a b/c.mp4",
                                  "http://127.0.0.1/" + std::string(3000, 'x')}) {
        DownloadManager().DownloadFile(url, [&](bool) { ++completions; });
        EXPECT_FALSE(DownloadManager::IsFileExist(url));
    }
    EXPECT_EQ(f.engine().Get<engine::Downloader>().pendingCount(), 0);
    EXPECT_EQ(completions, 0);
    // Six URLs give five warnings, so not every refusal is logged.
    EXPECT_EQ(log.Warnings(), 5);
    DownloadManager().DownloadFile("ftp://example.org/a.mp4", {});
    EXPECT_EQ(log.Warnings(), 5) << "logged once";
}

TEST_F(DownloadManagerTest, ALocalFileUrlIsCopiedIntoTheCache) {
    casebook::test::TempDir outside;
    const std::string body = Body(5000, 3);
    // The stream is a temporary that is closed at the end of this statement, so the whole body is
    // on disk before the download starts.
    std::ofstream(outside / "clip.mp4", std::ios::binary) << body;
    const std::string url = "file://" + (outside / "clip.mp4").string();
    bool done = false;
    // Takes over the argument, so a cache hit, which reports false, would not end the wait.
    DownloadManager().DownloadFile(url, [&](bool downloaded) { done = downloaded; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    EXPECT_EQ(ReadFile(DownloadManager::GetLocalFile(url)), body);
    // A missing one fails like any other transfer.
    DownloadManager().DownloadFile("file://" + (outside / "none.mp4").string(), [&](bool) { FAIL(); });
    EXPECT_TRUE(AllDone());
    // Just the first clip: the copy that failed left nothing behind.
    EXPECT_EQ(CacheNames().size(), 1u);
}

}  // namespace
