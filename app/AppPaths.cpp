/*
 * Finds the shipped content and the user's data folder from explicit options, the program's
 * location and the environment. Each search tries its sources in a fixed order and reports failure
 * as an empty path with error set. Filesystem checks use error codes, so a path that cannot be
 * read counts as absent instead of throwing.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

#include "engine/backend/sdl/SdlBackend.h"

namespace app {

namespace fs = std::filesystem;

namespace {
bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// A folder that looks like our shipped content, not any folder that happens to be called "assets".
bool LooksLikeAssets(const fs::path& p) { return IsDirectory(p / "Fonts"); }

bool MakeDirectory(const fs::path& p, std::string& error) {
    std::error_code ec;
    fs::create_directories(p, ec);
    // The outcome is judged by whether the folder is there now, because create_directories also
    // returns false for one that already existed.
    if (IsDirectory(p)) return true;
    error = "cannot make the data folder '" + p.string() + "'" + (ec ? ": " + ec.message() : "");
    return false;
}
}  // namespace

std::vector<fs::path> AppPaths::AssetCandidates(const fs::path& executable) {
    std::vector<fs::path> result;
    if (!executable.empty()) {
        fs::path dir = executable.parent_path();
        // Tries the program's own folder and up to four above it: /opt/a/bin/casebook gives
        // /opt/a/bin, /opt/a, /opt and then /.
        for (int i = 0; i <= MAX_PARENTS && !dir.empty(); ++i) {
            result.push_back(dir / "assets");
            // The root is its own parent, so without this stop it would be added again and again.
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
#ifdef CASEBOOK_SOURCE_DIR
    result.push_back(fs::path(CASEBOOK_SOURCE_DIR) / "assets");
#endif
    return result;
}

fs::path AppPaths::FindAssets(const fs::path& given, const fs::path& executable, std::string& error) {
    if (!given.empty()) {
        // A given folder only has to exist; the Fonts test is for guessed candidates.
        if (IsDirectory(given)) return fs::absolute(given);
        error = "the assets folder '" + given.string() + "' does not exist";
        return {};
    }
    for (const fs::path& candidate : AssetCandidates(executable))
        if (LooksLikeAssets(candidate)) return candidate.lexically_normal();
    error = "no assets folder found next to '" + executable.string() + "' or in the source tree; pass --assets DIR";
    return {};
}

fs::path AppPaths::FindDataDir(const fs::path& given, std::string& error) {
    fs::path dir = given;
    if (dir.empty()) dir = engine::SdlBackend::UserDataPath(APP_NAME);
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            dir = fs::path(xdg) / APP_NAME;
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            dir = fs::path(home) / ".local" / "share" / APP_NAME;
        } else {
            error = "no data folder: neither $XDG_DATA_HOME nor $HOME is set; pass --data-dir DIR";
            return {};
        }
    }
    if (!MakeDirectory(dir, error)) return {};
    return fs::absolute(dir);
}

fs::path AppPaths::Executable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    // An empty path is a valid answer: AssetCandidates then skips the folders around the program.
    if (!argv0 || !*argv0) return {};
    return fs::absolute(argv0, ec);
}

}  // namespace app
