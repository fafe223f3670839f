/*
 * Exercises a Downloader inside a headless engine against a local HTTP server, checking both what
 * the callback receives and what ends up on disk. A worker moves the data while the test thread
 * runs frames, and completions arrive only during a frame, so a test starts a request and then
 * loops frames until its callback has set a local variable. Fixture tests get a server, engine and
 * data folder of their own, and listing that folder afterwards reveals leftover partial files.
 * Picture fetching goes through the same Downloader and ends in a texture or null. The shutdown
 * test builds its own engine to end it mid-transfer.
 */
#include "engine/net/Downloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using casebook::test::LocalHttpServer;
using casebook::test::TempDir;
using Behaviour = LocalHttpServer::Behaviour;

namespace {

// The default thread id belongs to no running thread, so an Outcome that no completion filled in
// cannot pass the comparison with the test's own thread.
struct Outcome {
    bool ok = false;
    std::string error;
    std::thread::id thread;
};

// Runs frames (with a little real time for the worker) until `done` holds; false on time-out.
template <class Condition>
bool FramesUntil(Engine& engine, Condition done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    // The condition is tested before the clock and before any frame, so a condition that already
    // holds returns true without running a frame. A steady clock keeps the limit unaffected by
    // changes to the system time.
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Binary mode matters because the generated bodies contain line-end bytes that must come back
// unchanged.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below `dir`, for checking that nothing was left behind.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    // Paths are made relative to the folder and sorted, since directory iteration has no fixed
    // order and callers compare with an exact list. Only regular files count, so an empty
    // subfolder does not show up.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Builds a repeatable binary pattern: byte 0 is 7, byte 1 is 38, byte 8 is 255, and byte 9 wraps
// to 286 & 255 = 30. As 31 is odd, the sequence passes through all 256 byte values before
// repeating, zero and line ends included, so treating the data as text would show.
std::string Body(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 31 + 7) & 0xff);
    return body;
}

class DownloaderTest : public ::testing::Test {
protected:
    // Starts a download and runs frames until its completion arrives.
    Outcome DownloadNow(const std::string& url, const std::filesystem::path& destination) {
        // Staying empty until the callback runs lets the wait tell "not finished" from "finished
        // with a failure".
        std::optional<Outcome> outcome;
        downloader.Download(url, destination, [&](bool ok, std::string error) {
            outcome = Outcome{ok, std::move(error), std::this_thread::get_id()};
        });
        // EXPECT is used because gtest's ASSERT macros cannot appear in a function that returns a
        // value. After a time-out the failing fallback below is returned instead.
        EXPECT_TRUE(FramesUntil(te.engine(), [&] { return outcome.has_value(); })) << url;
        return outcome.value_or(Outcome{false, "no completion"});
    }

    // Members are built in this order and destroyed in reverse: the server exists before the
    // engine and outlives it, and the reference to the Downloader can only be bound once the
    // engine is there.
    LocalHttpServer server;
    casebook::test::TestEngine te;
    Downloader& downloader = te->Get<Downloader>();
};

// Covers the plain success path: the bytes match, the completion ran on the test's thread, nothing
// is pending, and the destination is the sole file, so any temporary one is gone.
TEST_F(DownloaderTest, ACompleteDownloadLandsAtItsDestinationAndNothingElse) {
    const std::string body = Body(300000);
    server.Serve("/media/video.mp4", {.body = body});
    Outcome outcome = DownloadNow(server.Url("/media/video.mp4"), te.dataDir() / "nwvdad_abc.mp4");
    EXPECT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(ReadFile(te.dataDir() / "nwvdad_abc.mp4"), body);
    EXPECT_EQ(FilesIn(te.dataDir()), std::vector<std::string>{"nwvdad_abc.mp4"});
    EXPECT_EQ(downloader.pendingCount(), 0);
}

TEST_F(DownloaderTest, SuccessfulVariantsAreAccepted) {
    // With no Content-Length the closing connection is the only end marker, so a missing length
    // must not be treated as a broken transfer.
    server.Serve("/no-length", {.body = "delimited by the end of the connection", .sendContentLength = false});
    server.Serve("/empty", {.body = ""});
    // The Location is a path without a host, so following it also requires resolving it against
    // the URL that was asked for.
    server.Serve("/moved", {.status = 302, .headers = {{"Location", "/empty"}}});
    EXPECT_TRUE(DownloadNow(server.Url("/no-length"), "a.bin").ok);  // relative: inside the data folder
    EXPECT_EQ(ReadFile(te.dataDir() / "a.bin"), "delimited by the end of the connection");
    EXPECT_TRUE(DownloadNow(server.Url("/moved"), te.dataDir() / "cache" / "b.bin").ok);  // folder made
    EXPECT_TRUE(std::filesystem::exists(te.dataDir() / "cache" / "b.bin"));
    EXPECT_EQ(std::filesystem::file_size(te.dataDir() / "cache" / "b.bin"), 0u);
}

TEST_F(DownloaderTest, AnExistingFileIsReplacedOnlyBySuccess) {
    const auto file = te.dataDir() / "icon.png";
    // The temporary stream is closed at the end of this statement, so the old content is on disk
    // before the download starts.
    std::ofstream(file) << "old";
    server.Serve("/broken", {.body = Body(10000), .behaviour = Behaviour::HalfBodyThenClose});
    server.Serve("/good", {.body = "new"});
    EXPECT_FALSE(DownloadNow(server.Url("/broken"), file).ok);
    // The failed transfer had already received some bytes. Finding "old" intact shows that they
    // were not written over the destination while still incomplete.
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_TRUE(DownloadNow(server.Url("/good"), file).ok);
    EXPECT_EQ(ReadFile(file), "new");
}

// A transfer that must fail and leave nothing behind.
struct FailureCase {
    const char* name;
    LocalHttpServer::Response response;
    // Text that must occur somewhere in the reported error; it is matched as a substring, so the
    // full wording stays free to change.
    const char* errorMentions;
    // The default of 1048576 bytes is above the largest body in the table, 200000, so only the
    // rows that set 4096 can run into the size limit.
    int64_t maxBytes = 1 << 20;
};

// gtest finds this overload by argument type and prints the case name in failure messages instead
// of dumping the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Each row pairs a server response with a piece of the expected error. The two TooLarge rows send
// 5000 bytes against a limit of 4096: one announces its length up front, while the other sends no
// length, so its excess can only be noticed by counting what arrives. Stalled delivers half of its
// 5000 bytes and then goes silent with the connection open, which only a time-out can end.
const FailureCase FAILURES[] = {
    {"NotFound", {.status = 404, .body = "missing"}, "404"},
    {"ServerError", {.status = 500, .body = "oops"}, "500"},
    {"BrokenHalfWay", {.body = Body(200000), .behaviour = Behaviour::HalfBodyThenClose}, ""},
    {"HungUpWithoutAnswer", {.behaviour = Behaviour::CloseWithoutAnswer}, ""},
    {"Stalled", {.body = Body(5000), .behaviour = Behaviour::HalfBodyThenStall}, "no data"},
    {"TooLargeDeclared", {.body = Body(5000)}, "larger", 4096},
    {"TooLargeUndeclared", {.body = Body(5000), .sendContentLength = false}, "larger", 4096},
    {"RedirectToAFile", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}}, ""},
    {"RedirectWithoutLocation", {.status = 301}, "301"},
};

// Adds a table row as parameter to the ordinary fixture, so each case runs with a fresh server,
// engine and data folder.
class DownloaderFailure : public DownloaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloaderFailure, ReportsFailureAndLeavesNoFinalOrTemporaryFile) {
    // The limits are set before the download starts. The 300 ms stall time-out makes the Stalled
    // row end long before the 20 second limit of the frame loop, which would otherwise report it
    // as a missing completion.
    downloader.SetLimits({.stallTimeout = std::chrono::milliseconds(300), .maxBytes = GetParam().maxBytes});
    server.Serve("/target", GetParam().response);
    Outcome outcome = DownloadNow(server.Url("/target"), te.dataDir() / "media" / "nwvdad_x.png");
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find(GetParam().errorMentions), std::string::npos) << outcome.error;
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    // The destination lies in a subfolder, and the listing descends into subfolders, so a partial
    // file beside the destination would be found as well.
    EXPECT_EQ(FilesIn(te.dataDir()), std::vector<std::string>{});
    // Exactly one request means that a failure is reported straight away and not retried.
    EXPECT_EQ(server.RequestCount("/target"), 1);
}

// The generator turns the row's name into the test's suffix. gtest requires these names to be
// unique and to hold only letters, digits and underscores, which limits what a new row may be
// called.
INSTANTIATE_TEST_SUITE_P(Cases, DownloaderFailure, ::testing::ValuesIn(FAILURES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DownloaderTest, ARefusedConnectionFails) {
    // Nothing listens on this port, so the failure comes from connecting and not from an HTTP
    // status.
    const std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/x";
    Outcome outcome = DownloadNow(url, "x.bin");
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(FilesIn(te.dataDir()), std::vector<std::string>{});
}

TEST_F(DownloaderTest, OnlyWebUrlsAndDestinationsInsideTheDataFolderAreAccepted) {
    TempDir outside;
    // The link sits inside the data folder but leads out of it, so a check that compares only the
    // text of the path would let "link/through-a-link.bin" pass.
    std::filesystem::create_directory_symlink(outside.path(), te.dataDir() / "link");
    server.Serve("/file", {.body = "payload"});
    struct Case {
        std::string url;
        std::filesystem::path destination;
    };
    // The first five rows vary the URL with a harmless destination; the other five use a working
    // URL and vary the destination. In the "sub/../.." row the first ".." cancels "sub" and the
    // second leaves the data folder, although the path begins with it.
    const Case cases[] = {
        {"file:///etc/hostname", "a.bin"},
        {"ftp://127.0.0.1/file", "a.bin"},
        {"", "a.bin"},
        {"http:///file", "a.bin"},
        {server.Url("/file") + " --next", "a.bin"},
        {server.Url("/file"), "../escape.bin"},
        {server.Url("/file"), outside / "abs.bin"},
        {server.Url("/file"), te.dataDir()},
        {server.Url("/file"), te.dataDir() / "sub" / ".." / ".." / "up.bin"},
        {server.Url("/file"), "link/through-a-link.bin"},
    };
    for (const Case& c : cases) {
        Outcome outcome = DownloadNow(c.url, c.destination);
        EXPECT_FALSE(outcome.ok) << c.url << " -> " << c.destination;
        // A refused request still completes through a frame on the main thread, so callers need no
        // separate path for bad arguments.
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    }
    // Zero requests shows that the refusal comes before any contact with the server, not after a
    // wasted transfer.
    EXPECT_EQ(server.RequestCount("/file"), 0);
    EXPECT_EQ(FilesIn(outside.path()), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(te.dataDir().parent_path() / "escape.bin"));
    // The same URL succeeds with an acceptable destination, which proves that the refusals above
    // were not caused by the server or the address.
    EXPECT_TRUE(DownloadNow(server.Url("/file"), "HTTPS-and-case.bin").ok);
    EXPECT_TRUE(Downloader::IsDownloadableURL("HTTPS://example.org/a.png"));
}

TEST_F(DownloaderTest, CompletionWaitsForAFrameOnTheMainThread) {
    server.Serve("/file", {.body = "payload"});
    std::optional<Outcome> outcome;
    downloader.Download(server.Url("/file"), "f.bin", [&](bool ok, std::string error) {
        outcome = Outcome{ok, std::move(error), std::this_thread::get_id()};
    });
    // The worker finishes the file on its own, but tells nobody until a frame runs.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(te.dataDir() / "f.bin") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The file can appear slightly before its completion is queued. The extra 50 ms gives a
    // wrongly early callback time to show itself before the checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(outcome.has_value());
    // A finished transfer stays pending until its callback has been delivered, so the count falls
    // to zero only after the frames that follow.
    EXPECT_EQ(downloader.pendingCount(), 1);
    ASSERT_TRUE(FramesUntil(te.engine(), [&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->thread, std::this_thread::get_id());
    EXPECT_EQ(downloader.pendingCount(), 0);
}

TEST_F(DownloaderTest, SimultaneousDownloadsOfOneFileDoNotShareATemporaryFile) {
    const std::string body = Body(400000);
    server.Serve("/same", {.body = body});
    // Plain integers are enough because completions run on this thread, inside the frame loop.
    // Adding the bool counts 1 for a success and 0 for a failure.
    int succeeded = 0, finished = 0;
    for (int i = 0; i < 4; ++i)
        downloader.Download(server.Url("/same"), "same.bin", [&](bool ok, std::string) {
            ++finished;
            succeeded += ok;
        });
    ASSERT_TRUE(FramesUntil(te.engine(), [&] { return finished == 4; }));
    EXPECT_EQ(succeeded, 4);
    // Four transfers race for one destination. Had they written to one temporary file, mixed or
    // missing data would show here, or an extra file in the listing below.
    EXPECT_EQ(ReadFile(te.dataDir() / "same.bin"), body);
    EXPECT_EQ(FilesIn(te.dataDir()), std::vector<std::string>{"same.bin"});
}

// Uses no fixture because the engine must end inside the test. The server, data folder and flag
// are declared outside the inner scope, so they are still alive while the engine shuts down and
// can be inspected afterwards.
TEST(DownloaderShutdown, AnInFlightTransferIsAbortedWithoutCompletionOrLeftovers) {
    LocalHttpServer server;
    server.Serve("/stall", {.body = Body(100000), .behaviour = LocalHttpServer::Behaviour::HalfBodyThenStall});
    TempDir data;
    bool called = false;
    {
        EngineOptions options;
        options.backend = std::make_unique<HeadlessBackend>();
        options.dataPath = data.path();
        Engine engine(std::move(options));
        engine.Get<Downloader>().Download(server.Url("/stall"), "big.bin", [&](bool, std::string) { called = true; });
        // Wait until the transfer is under way: its temporary file holds the first half.
        auto underWay = [&] {
            // Half of the 100000 byte body is 50000, the size at which the stalled transfer stops
            // growing. Matching by size avoids depending on the temporary file's name.
            for (const auto& name : FilesIn(data.path()))
                if (std::filesystem::file_size(data.path() / name) == 50000) return true;
            return false;
        };
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The loop only sleeps and runs no frames, as the worker makes progress without them.
        while (!underWay() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(underWay());
        ASSERT_EQ(server.RequestCount("/stall"), 1);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(FilesIn(data.path()), std::vector<std::string>{});
}

// One pixel differs from the fill colour, so a decoded picture can be checked for pixel position
// as well as colour. Callers use pictures at least two pixels wide so that (1, 0) exists.
std::string PngOfSize(int width, int height) {
    Texture texture(width, height);
    texture.Fill(0x3366CCFF);
    texture.SetPixel(1, 0, 0xFF0000FF);
    auto png = texture.EncodePng();
    return {png.begin(), png.end()};
}

class FetchImageTest : public DownloaderTest {
protected:
    // Fetches and runs frames until the texture (or null) arrives.
    std::shared_ptr<Texture> FetchNow(const std::string& url) {
        // A separate flag is needed because null is a valid answer and cannot also mean that
        // nothing has arrived yet.
        bool arrived = false;
        std::shared_ptr<Texture> result;
        downloader.FetchImage(url, [&](std::shared_ptr<Texture> texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            arrived = true;
            result = std::move(texture);
        });
        EXPECT_TRUE(FramesUntil(te.engine(), [&] { return arrived; })) << url;
        return result;
    }
    // Recorded when the fixture is built, which happens on the thread that runs the test body and
    // its frames.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(FetchImageTest, DecodesAPictureFromTheNetworkOrTheDataFolder) {
    std::vector<std::string> warnings;
    // Collects warnings and anything more severe, so that a successful fetch can also be shown to
    // be quiet.
    log::SetSink([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    server.Serve("/icon.png", {.body = PngOfSize(6, 4)});
    auto remote = FetchNow(server.Url("/icon.png"));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->width(), 6);
    EXPECT_EQ(remote->height(), 4);
    EXPECT_EQ(remote->GetPixel(1, 0), 0xFF0000FFu);
    EXPECT_EQ(remote->GetPixel(0, 0), 0x3366CCFFu);

    ASSERT_TRUE(DownloadNow(server.Url("/icon.png"), "nwvdad_icon.png").ok);
    auto cached = FetchNow("file://" + (te.dataDir() / "nwvdad_icon.png").string());
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->width(), 6);
    EXPECT_EQ(cached->GetPixel(1, 0), 0xFF0000FFu);
    EXPECT_EQ(FilesIn(te.dataDir()), std::vector<std::string>{"nwvdad_icon.png"});  // fetching writes nothing
    log::SetSink({});
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(FetchImageTest, AnythingButAReachableImageGivesNull) {
    TempDir outside;
    // This is a valid picture, so null for it can only come from its place outside the data
    // folder, not from decoding.
    std::ofstream(outside / "secret.png", std::ios::binary) << PngOfSize(2, 2);
    std::ofstream(te.dataDir() / "notes.txt") << "not a picture";
    const std::string png = PngOfSize(8, 8);
    server.Serve("/text", {.body = "<html>not a picture</html>"});
    server.Serve("/cut.png", {.body = png, .behaviour = Behaviour::HalfBodyThenClose});
    // The server sends this shortened body as a complete response, so the transfer succeeds and
    // the decoder has to detect the damage; "/cut.png" breaks the transfer itself.
    server.Serve("/half.png", {.body = png.substr(0, png.size() / 2)});  // complete transfer, broken picture
    const std::string urls[] = {
        server.Url("/missing.png"),
        server.Url("/text"),
        server.Url("/cut.png"),
        server.Url("/half.png"),
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/a.png",
        "ftp://127.0.0.1/a.png",
        "file://" + (outside / "secret.png").string(),
        "file://" + (te.dataDir() / ".." / "secret.png").string(),
        "file://relative.png",
        "file://" + (te.dataDir() / "absent.png").string(),
        "file://" + (te.dataDir() / "notes.txt").string(),
    };
    // The fetches run one after another, each waiting for its callback, so a failure that never
    // answered would be reported with its URL.
    for (const auto& url : urls) EXPECT_EQ(FetchNow(url), nullptr) << url;
    EXPECT_EQ(downloader.pendingCount(), 0);
}

}  // namespace
