#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Where the program finds its shipped content and keeps the user's data.
class AppPaths {
public:
    // The assets folder: `given` when set, otherwise the first "assets" folder (one that holds
    // "Fonts") next to the program or up to MAX_PARENTS folders above it, then the source
    // tree's. Empty, with `error` set, when there is none.
    static std::filesystem::path FindAssets(const std::filesystem::path& given, const std::filesystem::path& executable,
                                            std::string& error);
    // The user's data folder, created when missing: `given`, else the system's per-user data
    // folder for "casebook" ($XDG_DATA_HOME/casebook on Linux). Empty, with `error` set, when it cannot be made.
    static std::filesystem::path FindDataDir(const std::filesystem::path& given, std::string& error);
    // This program's file; `argv0` is the fallback when the system does not say.
    static std::filesystem::path Executable(const char* argv0);
    // The folders FindAssets tries after `given`, in order.
    static std::vector<std::filesystem::path> AssetCandidates(const std::filesystem::path& executable);

    static constexpr int MAX_PARENTS = 4;
    static constexpr const char* APP_NAME = "casebook";
};

}  // namespace app
