/*
 * Parses the command line and hands the options to either the drive mode or the app, returning
 * that call's result as the exit status. Bad arguments give 2, help gives 0.
 */
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/driver/DriveMode.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "casebook: " << error << "\n" << app::AppOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::AppOptions::Usage();
        return 0;
    }
    // Parsing is already done by here, so only exceptions from the two run paths become status 1.
    try {
        if (options->drive) return app::DriveMode::RunOnStandardStreams(*options, app::AppPaths::Executable(argv[0]));
        return app::App(std::move(*options), app::AppPaths::Executable(argv[0]), std::cout, std::cerr).Run();
    } catch (const std::exception& e) {
        std::cerr << "casebook: " << e.what() << "\n";
        return 1;
    }
}
