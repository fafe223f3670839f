#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace app {

// What the casebook program was asked to do, read from its command line.
struct AppOptions {
    enum class Mode { Auto, Window, Headless };

    Mode mode = Mode::Auto;               // Auto: a window when a display exists
    std::filesystem::path screenshot;     // headless: where the PNG of the last frame goes
    std::optional<engine::Vec2i> size;    // window points or headless pixels
    std::string scene = "Demo";
    std::optional<int> frames;            // headless: frames to run before the screenshot
    std::filesystem::path assetsDir;      // empty: found next to the program or the sources
    std::filesystem::path dataDir;        // empty: the user's data folder
    bool help = false;

    static constexpr int MAX_FRAMES = 1000000;

    // Parses the arguments after the program name; empty with `error` set when they make no sense.
    static std::optional<AppOptions> Parse(std::span<const std::string_view> args, std::string& error);
    // The help text.
    static std::string Usage();
};

}  // namespace app
