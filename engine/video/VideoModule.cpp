#include "engine/video/VideoModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

#include "engine/platform/SharedLibrary.h"
#include "engine/video/module/VideoModuleApi.h"

namespace engine {

std::vector<std::filesystem::path> VideoModule::SearchPaths() {
    if (const char* chosen = std::getenv("CASEBOOK_VIDEO_MODULE"); chosen && *chosen) return {chosen};
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) paths.push_back(self.parent_path() / FILE_NAME);
#ifdef CASEBOOK_VIDEO_MODULE_BUILT
    if (std::filesystem::path built = CASEBOOK_VIDEO_MODULE_BUILT; paths.empty() || built != paths.front())
        paths.push_back(std::move(built));
#endif
    return paths;
}

const CasebookVideoApi* VideoModule::Load(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) -> const CasebookVideoApi* {
        if (error) *error = why;
        return nullptr;
    };
    void* library = OpenSharedLibrary(file, error);
    if (!library) return nullptr;
    auto entry = reinterpret_cast<CasebookVideoApiEntry>(dlsym(library, VIDEO_API_ENTRY));
    const CasebookVideoApi* api = entry ? entry() : nullptr;
    if (!api || api->version != VIDEO_API_VERSION || !api->open || !api->close || !api->frameDuration ||
        !api->decodeNextFrame) {
        dlclose(library);
        return fail(file.string() + (entry ? ": another version of the video module" : ": not a video module"));
    }
    // Kept open for the rest of the run: clips may still hold the module's code.
    return api;
}

const CasebookVideoApi* VideoModule::Default(std::string* error) {
    static const LoadedLibrary<CasebookVideoApi> found = [] {
        auto result = LoadFirstLibrary<CasebookVideoApi>(
            SearchPaths(), [](const std::filesystem::path& path, std::string* why) { return Load(path, why); });
        if (!result.library && result.error.empty()) result.error = "no place to look for the video module";
        return result;
    }();
    if (!found.library && error) *error = found.error;
    return found.library;
}

}  // namespace engine
