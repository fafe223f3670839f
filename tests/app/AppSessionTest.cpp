/*
 * Checks that AppSession::Create wires the options to a running engine, a host and the game's
 * static services, without a window. Each test builds options on a temporary data folder, opens a
 * session and then asks the game side, such as ConfigController or PlatformUtils, what it sees.
 * Those answers are read through static calls, so they are asked while the session is alive. The
 * last tests cover seeding and starting scenes by name.
 */
#include "app/AppSession.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/ConfigController.h"
#include "host/DevHost.h"
#include "host/ScriptedHost.h"
#include "tests/support/TestEngine.h"

namespace {

using app::AppOptions;
using app::AppSession;
using casebook::test::TempDir;
using Host = AppOptions::Host;

// Supplies a backend without a display and a clock that only moves when told, so no result depends
// on the machine or on real time. A null result means the start failed and error says why.
std::unique_ptr<AppSession> Open(const AppOptions& options, std::string& error) {
    return AppSession::Create(options, {}, std::make_unique<engine::HeadlessBackend>(),
                              std::make_shared<engine::ManualClock>(), error);
}

AppOptions Options(const TempDir& dir) {
    AppOptions options;
    options.assetsDir = CASEBOOK_ASSETS_DIR;
    options.dataDir = dir / "data";
    return options;
}

TEST(AppSession, TheCommandLineChoosesTheHostAndWhatItAnswers) {
    TempDir dir;
    std::ofstream(dir / "config.json") << R"({"level_time": 75})";
    // Both hosts get identical options and must give the game identical answers; only which host
    // accessor is non-null may differ. Each session ends with its loop pass, before the next one
    // is created.
    for (Host host : {Host::Dev, Host::Scripted}) {
        SCOPED_TRACE(host == Host::Dev ? "dev" : "scripted");
        AppOptions options = Options(dir);
        options.host = host;
        options.configFile = dir / "config.json";
        options.launchUrl = "casebook://giftcode?code=X1";
        options.referKeyword = "harbor";
        options.referNewMode = 2;
        std::string error;
        auto session = Open(options, error);
        ASSERT_TRUE(session) << error;
        EXPECT_EQ(session->devHost() != nullptr, host == Host::Dev);
        EXPECT_EQ(session->scriptedHost() != nullptr, host == Host::Scripted);
        EXPECT_EQ(game::ConfigController::GetLevelTime(), 75);
        EXPECT_EQ(game::PlatformUtils::GetLaunchURLString(), "casebook://giftcode?code=X1");
        EXPECT_EQ(game::PlatformUtils::GetReferKeyword(), "harbor");
        EXPECT_EQ(game::PlatformUtils::GetReferNewMode(), 2);
    }

    // Without a host the game falls back to its own values: a level time of 120 rather than the 75
    // from the file, no launch link and refer mode 0. This also shows that nothing from the
    // sessions above lingers.
    AppOptions none = Options(dir);
    none.host = Host::None;
    std::string error;
    auto session = Open(none, error);
    ASSERT_TRUE(session) << error;
    EXPECT_FALSE(session->devHost() || session->scriptedHost());
    EXPECT_EQ(game::ConfigController::GetLevelTime(), 120);
    EXPECT_EQ(game::PlatformUtils::GetLaunchURLString(), std::nullopt);
    EXPECT_EQ(game::PlatformUtils::GetReferNewMode(), 0);
}

TEST(AppSession, TheDriverDefaultsToTheScriptedHostAndPlayToTheDevelopmentHost) {
    TempDir dir;
    AppOptions play = Options(dir);
    std::string error;
    // The session is a temporary that ends with this statement, so it is gone before the driver's
    // session opens on the same data folder.
    EXPECT_TRUE(Open(play, error)->devHost());
    AppOptions drive = Options(dir);
    drive.drive = true;
    EXPECT_TRUE(Open(drive, error)->scriptedHost());
}

TEST(AppSession, AMissingConfigurationFileStopsTheStart) {
    TempDir dir;
    AppOptions options = Options(dir);
    options.configFile = dir / "nowhere.json";
    std::string error;
    EXPECT_FALSE(Open(options, error));
    EXPECT_NE(error.find("nowhere.json"), std::string::npos) << error;
}

TEST(AppSession, TheSeedDecidesEveryDraw) {
    TempDir dir;
    // Opens a new session for every call and takes its first eight draws. Sharing one session
    // would continue a single random sequence, and the two runs with seed 42 would then differ.
    auto draws = [&](std::optional<uint64_t> seed) {
        AppOptions options = Options(dir);
        options.seed = seed;
        std::string error;
        auto session = Open(options, error);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(session->engine().random().Range(0, 1000000));
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    // Eight draws from a range of a million make a chance match between two seeds practically
    // impossible.
    EXPECT_NE(draws(42), draws(43));
}

TEST(AppSession, StartsTheDemoScreen) {
    TempDir dir;
    std::string error;
    auto session = Open(Options(dir), error);
    ASSERT_TRUE(session) << error;
    ASSERT_TRUE(session->StartScene("Demo", error)) << error;
    EXPECT_EQ(session->engine().scenes().activeName(), "Demo");
    // An unknown scene is reported through the return value and the error text, with the session
    // still open.
    EXPECT_FALSE(session->StartScene("Nowhere", error));
    EXPECT_NE(error.find("unknown scene 'Nowhere'"), std::string::npos);
}

}  // namespace
