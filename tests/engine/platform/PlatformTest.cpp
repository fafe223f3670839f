/*
 * Checks the platform service against the headless backend of a test engine. Calls go in through
 * Platform, and their effect is read back from the backend's records, the engine's quit flag or a
 * repeated run with the same seed.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

TEST(Platform, ReportsTheBackendScreenAndTheEngineFolders) {
    casebook::test::TestEngine te({720, 1280});
    auto& platform = te->Get<Platform>();
    EXPECT_EQ(platform.ScreenWidth(), 720);
    EXPECT_EQ(platform.ScreenHeight(), 1280);
    te.backend().SetScreenSize({1080, 2340});  // a rotation or resize is seen at once
    EXPECT_EQ(platform.ScreenHeight(), 2340);
    EXPECT_EQ(platform.persistentDataPath(), te.dataDir());
    EXPECT_EQ(platform.streamingAssetsPath(), te->assetsPath() / "StreamingAssets");
    EXPECT_EQ(platform.appIdentifier(), "org.casebook.game");
}

TEST(Platform, VibrateAndQuitReachTheBackendAndTheFrameLoop) {
    casebook::test::TestEngine te;
    auto& platform = te->Get<Platform>();
    platform.Vibrate();
    platform.Vibrate(50);
    // Both forms, with and without a duration, reach the backend and count once each.
    EXPECT_EQ(te.backend().vibrations(), 2);
    EXPECT_FALSE(te->quitRequested());
    platform.Quit();
    // Quitting only leaves a request for the frame loop, so the engine can still be asked here.
    EXPECT_TRUE(te->quitRequested());
}

TEST(Platform, OpensOnlyWebMailAndStoreLinks) {
    casebook::test::TestEngine te;
    auto& platform = te->Get<Platform>();
    // The scheme is matched without regard to case, as the second link shows.
    const std::vector<std::string> opened = {
        "https://example.org/privacy",
        "HTTP://example.org",
        "mailto:support@example.org?subject=Casebook",
        "market://details?id=org.casebook.game",
    };
    // Refused are links without a scheme or with nothing behind it, schemes outside the short
    // list, and a web link with a line break in it.
    const std::vector<std::string> refused = {
        "",
        "example.org",
        ":",
        "https:",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "intent://scan#Intent;end",
        "/usr/bin/xterm",
        "https://example.org/\n--help",
        "ht tp://example.org",
    };
    for (const auto& url : opened) EXPECT_TRUE(platform.OpenURL(url)) << url;
    for (const auto& url : refused) EXPECT_FALSE(platform.OpenURL(url)) << url;
    // One comparison covers three things: refused links never reach the backend, opened ones keep
    // their order, and their text is passed on unchanged, capitals included.
    EXPECT_EQ(te.backend().openedUrls(), opened);
}

TEST(Platform, RandomNumbersComeFromTheEngineSeed) {
    // Each call builds a new engine, so only the seed can make two runs alike.
    auto draws = [](uint64_t seed) {
        casebook::test::TestEngine te;
        te->random().Seed(seed);
        auto& platform = te->Get<Platform>();
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) out.push_back(platform.RandomRange(0.45f, 1.0f));
        // Whole-number arguments pick the integer overload, the float ones above the other. Values
        // up to 500 fit a float exactly, so the cast loses nothing.
        out.push_back(static_cast<float>(platform.RandomRange(200, 500)));
        out.push_back(platform.RandomValue());
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    // Guards against a generator that ignores its seed.
    EXPECT_NE(draws(7), draws(8));
}

}  // namespace
