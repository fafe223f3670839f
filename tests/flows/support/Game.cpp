/*
 * Runs the whole game inside a test, headless, and drives it with text commands. GameSetup
 * collects options, stored preferences and host answers in a chain of calls; Game writes the
 * preferences to the data folder and boots a session with a driver on its engine. Taps, time steps
 * and queries go through Do, which fails the test when a command is refused, while Try hands the
 * refusal back. Restart boots again from the same setup and data folder.
 */
#include "tests/flows/support/Game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/AppSession.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "host/ScriptedHost.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// The setters work on a temporary and return that same object, so a chain must end in a Game or be
// moved into a setup within one expression. A named setup needs std::move before each call.
GameSetup&& GameSetup::AtScene(std::string scene) && {
    options_.scene = std::move(scene);
    return std::move(*this);
}
GameSetup&& GameSetup::WithSeed(uint64_t seed) && {
    options_.seed = seed;
    return std::move(*this);
}
GameSetup&& GameSetup::WithHost(app::AppOptions::Host host) && {
    options_.host = host;
    return std::move(*this);
}
GameSetup&& GameSetup::WithScreen(engine::Vec2i size) && {
    screen_ = size;
    return std::move(*this);
}
GameSetup&& GameSetup::WithReferral(std::string keyword) && {
    options_.referKeyword = std::move(keyword);
    return std::move(*this);
}
GameSetup&& GameSetup::WithReferNewMode(int mode) && {
    options_.referNewMode = mode;
    return std::move(*this);
}
GameSetup&& GameSetup::WithLaunchUrl(std::string url) && {
    options_.launchUrl = std::move(url);
    return std::move(*this);
}
GameSetup&& GameSetup::WithAssets(std::filesystem::path dir) && {
    options_.assetsDir = std::move(dir);
    return std::move(*this);
}
// With no folder given, the game uses "data" inside its own temporary directory.
GameSetup&& GameSetup::WithDataFolder(std::filesystem::path dir) && {
    dataFolder_ = std::move(dir);
    return std::move(*this);
}
GameSetup&& GameSetup::WithDriverLimits(app::DriverLimits limits) && {
    limits_ = limits;
    return std::move(*this);
}
GameSetup&& GameSetup::LaunchedFrom(std::string notification) && {
    options_.notify = std::move(notification);
    return std::move(*this);
}
GameSetup&& GameSetup::WithPref(std::string key, int value) && {
    prefs_.push_back({std::move(key), value});
    return std::move(*this);
}
// A fraction needs the f suffix: a plain 0.5 is a double, which fits the int and float overloads
// equally well and does not compile.
GameSetup&& GameSetup::WithPref(std::string key, float value) && {
    prefs_.push_back({std::move(key), value});
    return std::move(*this);
}
GameSetup&& GameSetup::WithPref(std::string key, std::string value) && {
    prefs_.push_back({std::move(key), std::move(value)});
    return std::move(*this);
}

// Kept in the setup and given to the scripted host at every boot, so these answers also hold after
// Restart.
GameSetup&& GameSetup::WithHostAnswer(std::string className, std::string method, game::HostValue value) && {
    hostAnswers_.push_back({std::move(className), std::move(method), std::move(value)});
    return std::move(*this);
}

Game GameSetup::Start() && { return Game(std::move(*this)); }
// Lets a function that returns Game end in a setup chain without calling Start.
GameSetup::operator Game() && { return Game(std::move(*this)); }

// The fixed seed and the scripted host are defaults, like the scene; later calls in the chain
// replace them.
GameSetup Game::FreshPlayer() {
    GameSetup setup;
    setup.options_.mode = app::AppOptions::Mode::Headless;
    setup.options_.assetsDir = CASEBOOK_ASSETS_DIR;
    setup.options_.host = app::AppOptions::Host::Scripted;
    setup.options_.seed = 1;
    setup.options_.scene = "Demo";
    return setup;
}

// Preferences are written here and not in Boot, so a Restart finds what the game itself stored and
// does not put the starting values back.
Game::Game(GameSetup setup) : setup_(std::move(setup)), dir_(std::make_unique<TempDir>()) {
    setup_.options_.dataDir = setup_.dataFolder_.empty() ? dir_->path() / "data" : setup_.dataFolder_;
    if (!setup_.prefs_.empty()) {
        // The player's stored state from before this run, written where the game will read it.
        engine::KeyValueStore store(setup_.options_.dataDir / engine::KeyValueStore::FILE_NAME);
        // The variant holds one type at a time, so one of the three branches stores the value,
        // under the type that WithPref was called with.
        for (const auto& p : setup_.prefs_) {
            if (auto* i = std::get_if<int>(&p.value)) store.SetInt(p.key, *i);
            if (auto* f = std::get_if<float>(&p.value)) store.SetFloat(p.key, *f);
            if (auto* s = std::get_if<std::string>(&p.value)) store.SetString(p.key, *s);
        }
        // Flushing before Boot puts the values on disk for the session that opens this folder
        // next.
        if (!store.Flush()) throw std::runtime_error("the test could not store the player's preferences");
    }
    Boot();
}

Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

Game::~Game() {
    // The driver was built on the session's engine, so it goes before the session.
    driver_.reset();
    session_.reset();
}

void Game::Boot() {
    std::string error;
    session_ = app::AppSession::Create(setup_.options_, {}, std::make_unique<engine::HeadlessBackend>(setup_.screen_),
                                       std::make_shared<engine::ManualClock>(), error);
    // The answers go in before the scene starts, so host calls made during its start already get
    // them. A session that could not be created skips this and is reported by the throw below.
    if (session_ && !setup_.hostAnswers_.empty()) {
        host::ScriptedHost* scripted = session_->scriptedHost();
        if (!scripted) throw std::logic_error("host answers need the scripted host");
        for (const auto& a : setup_.hostAnswers_) scripted->Answer(a.className, a.method, a.value);
    }
    if (!session_ || !session_->StartScene(setup_.options_.scene, error))
        throw std::runtime_error("the game did not start: " + error);
    // One frame runs before the driver exists, so the first command of a test meets a scene that
    // has been through a frame.
    session_->engine().RunFrames(1);
    driver_ = std::make_unique<app::Driver>(session_->engine(), setup_.limits_);
}

void Game::Restart() {
    // The old session is gone before Boot opens the same data folder again. References taken from
    // Host or engine must be fetched anew afterwards.
    driver_.reset();
    session_.reset();
    Boot();
}

Game::Answer Game::Try(std::string_view command) { return driver_->Execute(command); }

// An answer without "ok" counts as failed. The failure is reported at the caller's line, which is
// why the wrappers pass `where` on, and it does not stop the test: the answer is still returned.
Game::Answer Game::Do(std::string_view command, SourceLocation where) {
    Answer answer = driver_->Execute(command);
    if (!answer.value("ok", false))
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "'" << command << "' failed: " << answer.dump();
    return answer;
}

Game::Answer Game::Tap(std::string_view path, SourceLocation where) { return Do("tap " + std::string(path), where); }

Game::Answer Game::TapAt(float x, float y, SourceLocation where) {
    return Do("tap-at " + std::to_string(x) + " " + std::to_string(y), where);
}

// Numbers are sent with six decimals, so half a second goes out as 0.500000.
Game::Answer Game::Drag(engine::Vec2 from, engine::Vec2 to, double seconds, SourceLocation where) {
    return Do("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
                  std::to_string(to.y) + " " + std::to_string(seconds),
              where);
}

Game::Answer Game::Back(SourceLocation where) { return Do("key back", where); }

void Game::Advance(double seconds, SourceLocation where) { Do("advance " + std::to_string(seconds), where); }

void Game::Frames(int count, SourceLocation where) { Do("frames " + std::to_string(count), where); }

// Runs up to 3000 frames, one at a time, until the level is ready and no transition covers it. On
// giving up it records a failure and returns the last answer, so callers still check that answer
// before using its fields.
Game::Answer Game::WaitForLevel() {
    Answer level;
    for (int i = 0; i < 3000; ++i) {
        Frames(1);
        // Try, because the command may be refused while no level is there yet, and that must not
        // fail the test.
        level = Try("level");
        if (level.value("ready", false) && !Do("scene")["transition"].get<bool>()) return level;
        // Frames alone take little real time; the pause leaves some for work that does not run on
        // the game's clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the level did not open, or a transition still covers it: " << level.dump();
    return level;
}

Game::Answer Game::Query(std::string_view path, SourceLocation where) {
    return Do("query " + std::string(path), where);
}

// A missing object gives false here without failing the test, as long as the query itself
// succeeds.
bool Game::Exists(std::string_view path, SourceLocation where) { return Query(path, where).value("exists", false); }

bool Game::IsActive(std::string_view path, SourceLocation where) { return Query(path, where).value("active", false); }

std::string Game::Text(std::string_view path, SourceLocation where) {
    Answer a = Query(path, where);
    // Unlike Exists and IsActive, asking for text that is not there fails the test; the empty
    // result just lets it go on.
    if (!a.contains("text")) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "'" << path << "' shows no text: " << a.dump();
        return {};
    }
    return a["text"].get<std::string>();
}

engine::Rect Game::Rect(std::string_view path, SourceLocation where) {
    Answer a = Query(path, where);
    // As with Text, a missing rectangle fails the test at the caller's line and yields an empty
    // result.
    if (!a.contains("rect")) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "'" << path << "' has no rectangle: " << a.dump();
        return {};
    }
    const Answer& r = a["rect"];
    return {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()};
}

std::string Game::SceneName(SourceLocation where) { return Do("scene", where).value("scene", std::string()); }

bool Game::DialogOpen(std::string_view name, SourceLocation where) {
    const Answer stack = Do("dialogs", where);
    // The whole list is searched, so a dialog counts as open even when another one lies over it.
    for (const auto& d : stack["dialogs"])
        if (d.is_object() && d.value("name", std::string()) == name) return true;
    return false;
}

// An absent key and a value of another type both give nothing, without a failure. Tests that
// accept an unset key add value_or(0).
std::optional<int> Game::PrefInt(const std::string& key, SourceLocation where) {
    Answer a = Do("prefs " + key, where);
    if (!a.value("exists", false) || a.value("type", std::string()) != "int") return std::nullopt;
    return a["value"].get<int>();
}

host::ScriptedHost& Game::Host() {
    host::ScriptedHost* scripted = session_->scriptedHost();
    // Throws when the setup chose another host with WithHost, so callers need no null check.
    if (!scripted) throw std::logic_error("this game runs without the scripted host");
    return *scripted;
}

engine::Engine& Game::engine() { return session_->engine(); }

const std::filesystem::path& Game::dataDir() const { return session_->dataDir(); }

}  // namespace casebook::test
