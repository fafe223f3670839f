#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Backend;
class Clock;
}  // namespace engine

namespace app {

class AppSession;
class InstanceGuard;

// The casebook program: chooses the window or the headless run, starts the game on the
// matching backend and clock through an AppSession, and runs it (the driver's run,
// --drive, is DriveMode's).
class App {
public:
    // `links`, when given, hands the links of later programs on the same data folder to the game.
    App(AppOptions options, std::filesystem::path executable, std::ostream& out, std::ostream& err,
        InstanceGuard* links = nullptr);

    // Runs to the end and gives the process exit code (0 done, 1 failed).
    int Run();

    // Window size and headless frame size when --size is not given.
    static constexpr engine::Vec2i WINDOW_SIZE{540, 960};
    static constexpr engine::Vec2i HEADLESS_SIZE{1080, 1920};
    // Frames before a --screenshot, and the length of the headless demo (1/60 s each).
    static constexpr int SCREENSHOT_FRAMES = 30;
    static constexpr int DEMO_FRAMES = 180;
    static constexpr const char* DEMO_SCREENSHOT = "demo.png";
    // Without a display the program plays this many levels, a screenshot of each in the data folder.
    static constexpr int DEMO_LEVELS = 3;
    static constexpr const char* DEMO_SHOTS_DIR = "autoplay";

private:
    int RunWindow();
    int RunHeadless(bool demo);
    // Autoplay (and the level screenshots) on the headless backend and a manual clock.
    int RunAutoplay(int levels, const std::filesystem::path& shotsDir);
    // Christmas autoplay (`levels`), or the Christmas screenshots when `shotsDir` is given.
    int RunChristmas(int levels, const std::filesystem::path& shotsDir);
    int RunLevelScreenshots(const std::filesystem::path& dir);
    // A session whose frames are not drawn (screenshots draw their own).
    std::unique_ptr<AppSession> StartUndrawnSession(std::string& error);
    std::unique_ptr<AppSession> StartSession(std::unique_ptr<engine::Backend> backend,
                                             std::shared_ptr<engine::Clock> clock, std::string& error);
    int Fail(const std::string& message);

    AppOptions options_;
    std::filesystem::path executable_;
    std::ostream& out_;
    std::ostream& err_;
    InstanceGuard* links_;
};

}  // namespace app
