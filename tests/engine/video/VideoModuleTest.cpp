/*
 * Checks how the video module, a shared library reached through a table of functions, is loaded
 * and where it is searched for. The default lookup must yield a table of the expected version,
 * while unsuitable files must yield null and a telling reason. The search order is read with the
 * environment variable set and then unset, so that test changes process-wide state and puts it
 * back.
 */
#include "engine/video/VideoModule.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/video/module/VideoModuleApi.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::VideoModule;
namespace fs = std::filesystem;

// A real shared library this test has loaded that is not a video module.
fs::path SomeOtherLibrary() {
    // The address of a linked SQLite function leads dladdr to the file holding it, so no installed
    // path is hard-coded.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

TEST(VideoModuleTest, TheBuiltModuleLoadsAndFilesThatAreNoVideoModuleAreRefused) {
    std::string error;
    const CasebookVideoApi* api = VideoModule::Default(&error);
    ASSERT_TRUE(api) << error;
    EXPECT_EQ(api->version, engine::VIDEO_API_VERSION);
    // A clip that is not there is refused by the module itself, with its reason.
    char why[256] = {};
    EXPECT_EQ(api->open("/nonexistent/clip.mp4", 360, 360, why, sizeof(why)), nullptr);
    EXPECT_STRNE(why, "");

    casebook::test::TempDir dir;
    std::ofstream(dir / "text.so") << "not a shared library";
    const fs::path other = SomeOtherLibrary();
    ASSERT_FALSE(other.empty());
    struct Refused {
        fs::path file;
        const char* reason;
    };
    for (const Refused& r : {Refused{dir / "missing.so", "No such file"}, Refused{dir / "text.so", "text.so"},
                             Refused{other, "not a video module"}}) {
        // A fresh string per case keeps an earlier reason from satisfying a later check.
        std::string reason;
        EXPECT_EQ(VideoModule::Load(r.file, &reason), nullptr) << r.file;
        EXPECT_NE(reason.find(r.reason), std::string::npos) << reason;
    }
}

TEST(VideoModuleTest, TheChosenFileIsTheOnlyPlaceLookedInElseBesideTheProgramThenTheBuildTree) {
    const char* before = std::getenv("CASEBOOK_VIDEO_MODULE");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("CASEBOOK_VIDEO_MODULE", "/somewhere/libvideo.so", 1);
    EXPECT_EQ(VideoModule::SearchPaths(), std::vector<fs::path>{"/somewhere/libvideo.so"});
    unsetenv("CASEBOOK_VIDEO_MODULE");
    const std::vector<fs::path> paths = VideoModule::SearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), fs::read_symlink("/proc/self/exe").parent_path() / VideoModule::FILE_NAME);
    EXPECT_EQ(paths.back().filename(), VideoModule::FILE_NAME);
    EXPECT_TRUE(fs::exists(paths.back())) << "the build tree's module: " << paths.back();
    if (before) setenv("CASEBOOK_VIDEO_MODULE", saved.c_str(), 1);
}

}  // namespace
