#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/AppOptions.h"
#include "app/driver/Driver.h"
#include "engine/core/Math.h"
#include "game/foundation/HostValue.h"
#include "tests/support/SourceLocation.h"

namespace app {
class AppSession;
}
namespace engine {
class Engine;
}
namespace host {
class ScriptedHost;
}

namespace casebook::test {

class Game;
class TempDir;

// How the world looks before the game starts: the player's stored state, the host's
// answers, the first scene. Converts into a started Game, so a test reads
// `Game game = Game::FreshPlayer().WithPref("demo_taps", 4);`.
class GameSetup {
public:
    GameSetup&& AtScene(std::string scene) &&;
    GameSetup&& WithSeed(uint64_t seed) &&;
    GameSetup&& WithHost(app::AppOptions::Host host) &&;
    GameSetup&& WithScreen(engine::Vec2i size) &&;
    // The install referral keyword the host reports.
    GameSetup&& WithReferral(std::string keyword) &&;
    // The referral path the host reports (getRfNewMode; 2 marks a player referred to the quiz).
    GameSetup&& WithReferNewMode(int mode) &&;
    // The link the app was opened with (getLaunchURLString).
    GameSetup&& WithLaunchUrl(std::string url) &&;
    // Shipped content from another folder than the project's assets.
    GameSetup&& WithAssets(std::filesystem::path dir) &&;
    // The data folder to play in (a test's own disk), instead of a fresh scratch folder.
    GameSetup&& WithDataFolder(std::filesystem::path dir) &&;
    GameSetup&& WithDriverLimits(app::DriverLimits limits) &&;
    // The app was opened from a notification: "hint", "energy", "chapter" or "clue".
    GameSetup&& LaunchedFrom(std::string notification) &&;
    // What the scripted host answers from the first frame on (kept across restarts).
    GameSetup&& WithHostAnswer(std::string className, std::string method, game::HostValue value) &&;
    // A stored value the player already has.
    GameSetup&& WithPref(std::string key, int value) &&;
    GameSetup&& WithPref(std::string key, float value) &&;
    GameSetup&& WithPref(std::string key, std::string value) &&;

    Game Start() &&;
    operator Game() &&;  // NOLINT: reads as the player's first step

private:
    friend class Game;
    struct Pref {
        std::string key;
        std::variant<int, float, std::string> value;
    };
    app::AppOptions options_;
    engine::Vec2i screen_{1080, 1920};
    app::DriverLimits limits_;
    std::vector<Pref> prefs_;
    struct HostAnswer {
        std::string className;
        std::string method;
        game::HostValue value;
    };
    std::vector<HostAnswer> hostAnswers_;
    std::filesystem::path dataFolder_;
};

// The game as a flow test plays it: the real program's session (headless backend, manual
// clock, scripted host, a data folder of its own) driven through the driver's commands,
// with helpers named after the player's steps. Failed steps are reported as test
// failures at the caller's line and the test goes on.
class Game {
public:
    using Answer = app::Driver::Answer;

    // A player who has never run the game, on the demo screen.
    static GameSetup FreshPlayer();

    Game(Game&&) noexcept;
    Game& operator=(Game&&) noexcept;
    ~Game();

    // Runs a driver command that must succeed; its answer.
    Answer Do(std::string_view command, SourceLocation where = SourceLocation::current());
    // Runs a driver command whatever comes of it; its answer (for tests of refusals).
    Answer Try(std::string_view command);

    // Steps of the player.
    Answer Tap(std::string_view path, SourceLocation where = SourceLocation::current());
    Answer TapAt(float x, float y, SourceLocation where = SourceLocation::current());
    Answer Drag(engine::Vec2 from, engine::Vec2 to, double seconds, SourceLocation where = SourceLocation::current());
    Answer Back(SourceLocation where = SourceLocation::current());
    void Advance(double seconds, SourceLocation where = SourceLocation::current());
    void Frames(int count, SourceLocation where = SourceLocation::current());
    // Leaves the game and opens it again on the same data folder, as a returning player.
    void Restart();
    // Runs frames, pausing a little in real time between them (the level's pictures decode
    // on a worker), until the level reports its pictures built and no transition covers
    // it (a test failure when about ten seconds pass first); the last answer of the level query.
    Answer WaitForLevel();

    // What the player (and the store) can tell.
    Answer Query(std::string_view path, SourceLocation where = SourceLocation::current());
    bool Exists(std::string_view path, SourceLocation where = SourceLocation::current());
    bool IsActive(std::string_view path, SourceLocation where = SourceLocation::current());
    std::string Text(std::string_view path, SourceLocation where = SourceLocation::current());
    // The node's screen rectangle (pixels, origin top-left).
    engine::Rect Rect(std::string_view path, SourceLocation where = SourceLocation::current());
    std::string SceneName(SourceLocation where = SourceLocation::current());
    bool DialogOpen(std::string_view name, SourceLocation where = SourceLocation::current());
    std::optional<int> PrefInt(const std::string& key, SourceLocation where = SourceLocation::current());

    host::ScriptedHost& Host();
    engine::Engine& engine();
    const std::filesystem::path& dataDir() const;

private:
    explicit Game(GameSetup setup);
    void Boot();

    GameSetup setup_;
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<app::AppSession> session_;
    std::unique_ptr<app::Driver> driver_;
    friend class GameSetup;
};

}  // namespace casebook::test
