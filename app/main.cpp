#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/InstanceGuard.h"
#include "app/driver/DriveMode.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // A file-size limit then fails the write (and the store says so) instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "casebook: " << error << "\n" << app::AppOptions::Usage();
        return 2;
    }
    engine::log::SetMinimumLevel(options->logLevel);
    if (options->help) {
        std::cout << app::AppOptions::Usage();
        return 0;
    }
    try {
        // One game per data folder: a second program hands its link to the first and ends.
        const auto data = app::AppPaths::FindDataDir(options->dataDir, error);
        if (data.empty()) {
            std::cerr << "casebook: " << error << "\n";
            return 1;
        }
        options->dataDir = data;
        std::unique_ptr<app::InstanceGuard> guard = app::InstanceGuard::Claim(data, error);
        if (!guard && !error.empty() && app::InstanceGuard::CannotWriteTo(data)) {
            // The game plays on a folder it cannot write (and says so on screen); two games
            // there cannot overwrite each other, but links cannot be handed to this one.
            std::cerr << "casebook: " << error << "; nothing can be saved in " << data.string()
                      << ", and links cannot be handed over to this game\n";
        } else if (!guard) {
            if (!error.empty()) {
                std::cerr << "casebook: " << error << "\n";
                return 1;
            }
            if (options->launchUrl.empty()) {
                std::cerr << "casebook: a game is already running on the data folder " << data.string()
                          << "; open a link with it (casebook casebook://...) or choose another --data-dir\n";
                return 1;
            }
            if (!app::InstanceGuard::HandOver(data, options->launchUrl, error)) {
                std::cerr << "casebook: cannot hand the link to the game running on " << data.string() << ": " << error
                          << "\n";
                return 1;
            }
            std::cerr << "casebook: handed the link to the game already running on " << data.string() << "\n";
            return 0;
        }
        if (options->drive)
            return app::DriveMode::RunOnStandardStreams(*options, app::AppPaths::Executable(argv[0]), guard.get());
        return app::App(std::move(*options), app::AppPaths::Executable(argv[0]), std::cout, std::cerr, guard.get())
            .Run();
    } catch (const std::exception& e) {
        std::cerr << "casebook: " << e.what() << "\n";
        return 1;
    }
}
