#include "app/App.h"

#include <chrono>
#include <fstream>
#include <ostream>
#include <thread>

#include "app/AppPaths.h"
#include "app/AppScenes.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/time/Clock.h"
#include "game/GameSetup.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// A frame never takes less than this, so a window without vsync does not spin a core.
constexpr std::chrono::microseconds MIN_FRAME_TIME{4000};
}  // namespace

App::App(AppOptions options, fs::path executable, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), executable_(std::move(executable)), out_(out), err_(err) {}

int App::Fail(const std::string& message) {
    err_ << "casebook: " << message << "\n";
    return 1;
}

int App::Run() {
    std::string error;
    assets_ = AppPaths::FindAssets(options_.assetsDir, executable_, error);
    if (assets_.empty()) return Fail(error);
    data_ = AppPaths::FindDataDir(options_.dataDir, error);
    if (data_.empty()) return Fail(error);

    if (options_.mode == AppOptions::Mode::Window) return RunWindow();
    if (options_.mode == AppOptions::Mode::Headless)
        return RunHeadless(options_.screenshot.empty() ? data_ / DEMO_SCREENSHOT : options_.screenshot);
    std::string reason;
    if (engine::SdlBackend::DisplayAvailable(&reason)) return RunWindow();
    out_ << "casebook: " << reason << "; running the headless demo instead\n";
    return RunHeadless(data_ / DEMO_SCREENSHOT);
}

std::unique_ptr<engine::Engine> App::MakeEngine(std::unique_ptr<engine::Backend> backend,
                                                std::shared_ptr<engine::Clock> clock) {
    engine::EngineOptions options;
    options.backend = std::move(backend);
    options.clock = std::move(clock);
    options.assetsPath = assets_;
    options.dataPath = data_;
    auto engine = std::make_unique<engine::Engine>(std::move(options));
    game::SetupGame(*engine);
    return engine;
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
    auto engine = MakeEngine(std::move(backend), std::make_shared<engine::SteadyClock>());
    if (!AppScenes::Start(*engine, options_.scene, error)) return Fail(error);
    while (!engine->quitRequested()) {
        auto start = std::chrono::steady_clock::now();
        engine->Frame();
        auto spent = std::chrono::steady_clock::now() - start;
        if (spent < MIN_FRAME_TIME) std::this_thread::sleep_for(MIN_FRAME_TIME - spent);
    }
    return 0;
}

int App::RunHeadless(const fs::path& screenshot) {
    engine::SdlBackendOptions backendOptions;
    backendOptions.mode = engine::SdlBackendOptions::Mode::Offscreen;
    backendOptions.size = options_.size.value_or(HEADLESS_SIZE);
    backendOptions.audio = false;
    std::string error;
    auto backend = engine::SdlBackend::Create(backendOptions, &error);
    if (!backend) return Fail(error);
    auto engine = MakeEngine(std::move(backend), std::make_shared<engine::ManualClock>());
    if (!AppScenes::Start(*engine, options_.scene, error)) return Fail(error);
    engine->RunFrames(options_.frames.value_or(options_.screenshot.empty() ? DEMO_FRAMES : SCREENSHOT_FRAMES));
    if (!WritePng(*engine, screenshot)) return 1;
    out_ << "screenshot: " << screenshot.string() << "\n";
    return 0;
}

bool App::WritePng(engine::Engine& engine, const fs::path& file) {
    engine::Texture frame(1, 1);
    if (!engine.backend().CaptureScreen(frame)) {
        Fail("the scene '" + options_.scene + "' drew no frame to capture");
        return false;
    }
    std::vector<uint8_t> png = frame.EncodePng();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (png.empty() || !stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())) ||
        !stream.flush()) {
        Fail("cannot write the screenshot '" + file.string() + "'");
        return false;
    }
    return true;
}

}  // namespace app
