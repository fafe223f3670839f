#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace app {

// What the casebook program was asked to do, read from its command line.
struct AppOptions {
    enum class Mode { Auto, Window, Headless };
    // The native host: Default is the scripted host for the driver and the development host otherwise.
    enum class Host { Default, None, Dev, Scripted };

    Mode mode = Mode::Auto;             // Auto: a window when a display exists
    bool drive = false;                 // headless, commands on standard input (docs/driver.md)
    std::filesystem::path screenshot;   // headless: where the PNG of the last frame goes
    std::optional<engine::Vec2i> size;  // window points or headless pixels
    std::string scene = "Home";
    std::optional<int> frames;        // headless: frames to run before the screenshot
    std::filesystem::path assetsDir;  // empty: found next to the program or the sources
    std::filesystem::path dataDir;    // empty: the user's data folder
    Host host = Host::Default;
    std::filesystem::path configFile;     // the remote configuration the host answers
    std::string launchUrl;                // the link that opened the app
    std::string referKeyword;             // the install referral
    std::optional<int> referNewMode;      // the host's referral path (2: the quiz path)
    std::string adsDelay;                 // the development host's test ads: seconds before one loads, or "never"
    std::string notify;                   // the notification that opened the app: hint, energy, chapter or clue
    bool welcomeGift = false;             // the host says the welcome gift is due
    std::string purchase;                 // the development host's test purchases: succeed, fail, cancel or cheat
    std::filesystem::path offersFile;     // the development host's cross-promotion offers (JSON)
    std::string installed;                // the development host's installed apps: package ids, comma separated
    std::string installAfter;             // the development host: seconds from a store link to its app's install
    std::string purchaseDelay;            // the development host's test purchases: seconds before one answers
    std::filesystem::path giftCodesFile;  // the development host's gift-code table
    std::string verifyDelay;              // the development host's gift codes: seconds before one is answered
    std::optional<uint64_t> seed;         // every random draw of the engine
    // The least important log lines written to standard error: debug builds show every
    // line, optimised builds start at info.
    engine::LogLevel logLevel = DefaultLogLevel();
    bool help = false;
    bool showFps = false;                     // window: the frame-time box in the corner
    std::optional<int> autoplay;              // headless: story levels to play through the real flow
    std::filesystem::path shotsDir;           // autoplay: also write a screenshot of each level here
    std::filesystem::path levelShotsDir;      // headless: the level screen's documentation screenshots
    bool christmas = false;                   // autoplay: play Christmas levels instead of story levels
    std::filesystem::path christmasShotsDir;  // headless: the Christmas level's documentation screenshots

    static constexpr int MAX_FRAMES = 1000000;
    static constexpr int MAX_AUTOPLAY = 10000;

    // Parses the arguments after the program name; empty with `error` set when they make no sense.
    static constexpr engine::LogLevel DefaultLogLevel() {
#ifdef NDEBUG
        return engine::LogLevel::Info;
#else
        return engine::LogLevel::Debug;
#endif
    }

    static std::optional<AppOptions> Parse(std::span<const std::string_view> args, std::string& error);
    // The host the options ask for, with Default resolved.
    Host ResolvedHost() const;
    // The help text.
    static std::string Usage();
};

}  // namespace app
