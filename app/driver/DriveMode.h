#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/AppOptions.h"

namespace app {

class InstanceGuard;

// `casebook --drive`: the game headless on a manual clock, played through the driver's
// line protocol. Start-up failures go to the error stream with exit code 1; standard
// output carries nothing but answers.
class DriveMode {
public:
    // The headless frame size when --size is not given.
    static constexpr engine::Vec2i SCREEN_SIZE{1080, 1920};

    // Serves the protocol on the given streams; the process exit code.
    // `links`, when given, hands the links of later programs on the same data folder to the game.
    static int Run(const AppOptions& options, const std::filesystem::path& executable, std::istream& in,
                   std::ostream& out, std::ostream& err, InstanceGuard* links = nullptr);
    // Run on the process's standard streams. Whatever any code prints to standard output
    // from here on is sent to standard error instead, so it cannot break the answers.
    static int RunOnStandardStreams(const AppOptions& options, const std::filesystem::path& executable,
                                    InstanceGuard* links = nullptr);
};

}  // namespace app
