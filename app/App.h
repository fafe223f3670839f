#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Backend;
class Clock;
class Engine;
}  // namespace engine

namespace app {

// The casebook program: resolves its folders, chooses the window or the headless run,
// builds the engine on the matching backend and clock, starts the scene and runs it.
class App {
public:
    App(AppOptions options, std::filesystem::path executable, std::ostream& out, std::ostream& err);

    // Runs to the end and gives the process exit code (0 done, 1 failed).
    int Run();

    // Window size and headless frame size when --size is not given.
    static constexpr engine::Vec2i WINDOW_SIZE{540, 960};
    static constexpr engine::Vec2i HEADLESS_SIZE{1080, 1920};
    // Frames before a --screenshot, and the length of the headless demo (1/60 s each).
    static constexpr int SCREENSHOT_FRAMES = 30;
    static constexpr int DEMO_FRAMES = 180;
    static constexpr const char* DEMO_SCREENSHOT = "demo.png";

private:
    int RunWindow();
    int RunHeadless(const std::filesystem::path& screenshot);
    std::unique_ptr<engine::Engine> MakeEngine(std::unique_ptr<engine::Backend> backend,
                                               std::shared_ptr<engine::Clock> clock);
    bool WritePng(engine::Engine& engine, const std::filesystem::path& file);
    int Fail(const std::string& message);

    AppOptions options_;
    std::filesystem::path executable_;
    std::filesystem::path assets_;
    std::filesystem::path data_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace app
