#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace app {

// Plays Christmas levels headless through the real flow: the Christmas home's start button,
// pans (drags that start on empty snow) until each target is on the screen, taps on it until
// it counts, the win dialog's next button. One line per level and a summary.
class ChristmasAutoplay {
public:
    ChristmasAutoplay(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

    // Plays `levels` levels from the stored Christmas progress; 0 when every one was won.
    int Run(int levels);
    // The Christmas level's documentation screenshots (start, zoomed, a flip card, the
    // tooltip, the pause and win dialogs) into `dir`; 0 when all were written.
    int WriteScreenshots(const std::filesystem::path& dir);

private:
    struct LevelResult {
        bool won = false;
        int taps = 0;
        int pans = 0;
        std::string error;
    };
    bool OpenFromHome(std::string& error);
    bool WaitForLevel(int chapterBefore, int levelBefore, bool fresh, std::string& error);
    LevelResult PlayLevel();
    // Pans until object `index` of the query has its centre on the screen; false when it never came.
    bool BringOnScreen(size_t index, nlohmann::json& object, int& pans);
    bool PressDialogButton(const char* dialog, const char* button);
    void TapTopLeft(engine::Vec2 point);

    engine::Engine& engine_;
    std::ostream& out_;
};

}  // namespace app
