/*
 * Picks one kind of run from the parsed options and carries it through to an exit code. The runs
 * share one shape: build a backend and a clock, start an AppSession on them, turn a null session
 * into a failure with the error string, then work on the session's engine. The window run follows
 * a steady clock in real time; the others use a headless backend and a manual clock.
 */
#include "app/App.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "app/AppSession.h"
#include "app/Autoplay.h"
#include "app/ChristmasAutoplay.h"
#include "app/FrameTimeOverlay.h"
#include "app/ScreenshotRenderer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/time/Clock.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// A frame never takes less than this, so a window without vsync does not spin a core.
constexpr std::chrono::microseconds MIN_FRAME_TIME{4000};
}  // namespace

// The streams and the guard are borrowed, not owned, so they must outlive the App. A null `links`
// makes the session starters skip ReceiveLinksFrom.
App::App(AppOptions options, fs::path executable, std::ostream& out, std::ostream& err, InstanceGuard* links)
    : options_(std::move(options)), executable_(std::move(executable)), out_(out), err_(err), links_(links) {}

int App::Fail(const std::string& message) {
    err_ << "casebook: " << message << "\n";
    return 1;
}

// The first match wins, so the order matters: Parse sets the mode to Headless for autoplay and the
// screenshot folders too, and testing the mode first would send them to RunHeadless. With mode
// Auto, the display check decides between the window and the demo.
int App::Run() {
    if (options_.autoplay && options_.christmas) return RunChristmas(*options_.autoplay, {});
    if (options_.autoplay) return RunAutoplay(*options_.autoplay, options_.shotsDir);
    if (!options_.christmasShotsDir.empty()) return RunChristmas(0, options_.christmasShotsDir);
    if (!options_.levelShotsDir.empty()) return RunLevelScreenshots(options_.levelShotsDir);
    if (options_.mode == AppOptions::Mode::Window) return RunWindow();
    if (options_.mode == AppOptions::Mode::Headless) return RunHeadless(options_.screenshot.empty());
    std::string reason;
    if (engine::SdlBackend::DisplayAvailable(&reason)) return RunWindow();
    out_ << "casebook: " << reason << "; running the headless demo instead\n";
    return RunAutoplay(DEMO_LEVELS, {});
}

std::unique_ptr<AppSession> App::StartSession(std::unique_ptr<engine::Backend> backend,
                                              std::shared_ptr<engine::Clock> clock, std::string& error) {
    auto session = AppSession::Create(options_, executable_, std::move(backend), std::move(clock), error);
    // A session whose scene does not start is dropped here, so the caller has only null to check.
    if (!session || !session->StartScene(options_.scene, error)) return nullptr;
    if (links_) session->ReceiveLinksFrom(*links_);
    return session;
}

int App::RunWindow() {
    engine::SdlBackendOptions backendOptions;
    backendOptions.mode = engine::SdlBackendOptions::Mode::Window;
    backendOptions.size = options_.size.value_or(WINDOW_SIZE);
    std::string error;
    auto backend = engine::SdlBackend::Create(backendOptions, &error);
    if (!backend) return Fail(error);
    engine::log::Info("window {}x{} pixels, renderer {}", backend->ScreenSize().x, backend->ScreenSize().y,
                      backend->rendererName());
    auto session = StartSession(std::move(backend), std::make_shared<engine::SteadyClock>(), error);
    if (!session) return Fail(error);
    engine::Engine& engine = session->engine();
    // Declared after the session, so it is destroyed before the engine it was built on.
    std::optional<FrameTimeOverlay> overlay;
    if (options_.showFps) overlay.emplace(engine);
    while (!engine.quitRequested()) {
        auto start = std::chrono::steady_clock::now();
        engine.Frame();
        auto end = std::chrono::steady_clock::now();
        // Taken before the sleep, so the overlay records the frame's own time without the padding.
        // A frame of 1.5 ms sleeps 2.5 ms more, which holds the loop to about 250 frames a second.
        auto spent = end - start;
        if (overlay) overlay->Record(spent, end);
        if (spent < MIN_FRAME_TIME) std::this_thread::sleep_for(MIN_FRAME_TIME - spent);
    }
    return 0;
}

std::unique_ptr<AppSession> App::StartUndrawnSession(std::string& error) {
    // Nothing is drawn frame by frame; a screenshot draws the frame it needs on its own.
    auto backend = std::make_unique<engine::HeadlessBackend>(options_.size.value_or(HEADLESS_SIZE));
    // No scene is started here: RunHeadless starts one itself, and the other callers pass the
    // engine on as it is.
    auto session =
        AppSession::Create(options_, executable_, std::move(backend), std::make_shared<engine::ManualClock>(), error);
    if (session && links_) session->ReceiveLinksFrom(*links_);
    return session;
}

int App::RunAutoplay(int levels, const fs::path& shotsDir) {
    std::string error;
    auto session = StartUndrawnSession(error);
    if (!session) return Fail(error);
    // An empty folder without --autoplay means Run fell back to the demo; a plain `--autoplay 5`
    // passes the empty folder on.
    Autoplay::Options options;
    options.levels = levels;
    // The demo keeps its screenshots in the data folder.
    options.shotsDir = shotsDir.empty() && !options_.autoplay ? session->dataDir() / DEMO_SHOTS_DIR : shotsDir;
    return Autoplay(session->engine(), out_, options).Run();
}

int App::RunChristmas(int levels, const fs::path& shotsDir) {
    std::string error;
    auto session = StartUndrawnSession(error);
    if (!session) return Fail(error);
    ChristmasAutoplay play(session->engine(), out_);
    // `levels` plays no part when a folder is given; Run passes 0 for it then.
    return shotsDir.empty() ? play.Run(levels) : play.WriteScreenshots(shotsDir);
}

int App::RunLevelScreenshots(const fs::path& dir) {
    std::string error;
    auto session = StartUndrawnSession(error);
    if (!session) return Fail(error);
    return Autoplay::WriteLevelScreenshots(session->engine(), dir, out_);
}

int App::RunHeadless(bool demo) {
    std::string error;
    auto session = StartUndrawnSession(error);
    if (!session || !session->StartScene(options_.scene, error)) return Fail(error);
    engine::Engine& engine = session->engine();
    // --frames wins over both defaults. Without it the demo runs 180 frames, 3 seconds of game
    // time, and a screenshot 30, half a second.
    engine.RunFrames(options_.frames.value_or(demo ? DEMO_FRAMES : SCREENSHOT_FRAMES));
    const fs::path file = demo ? session->dataDir() / DEMO_SCREENSHOT : options_.screenshot;
    engine::Texture frame(1, 1);
    ScreenshotRenderer renderer;
    if (!renderer.Capture(engine, frame, error))
        return Fail("the scene '" + options_.scene + "' drew no frame: " + error);
    if (!ScreenshotRenderer::WritePng(frame, file, error)) return Fail(error);
    out_ << "screenshot: " << file.string() << "\n";
    return 0;
}

}  // namespace app
