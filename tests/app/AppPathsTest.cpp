/*
 * Checks how the assets and data folders are located, on small folder trees made for each test. An
 * assets folder is looked for beside the program, then above it, and last in the source tree,
 * unless one is given. Failure is reported as an empty path together with an error text.
 */
#include "app/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using app::AppPaths;
using casebook::test::TempDir;

// Sets an environment variable for the scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string, since the setenv below may invalidate the pointer
        // that getenv returned. The name is kept as a bare pointer and must outlive this object.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, because leaving it empty would not be
        // the same state.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppPaths, AssetsAreFoundAboveABuildFolder) {
    TempDir tree;
    fs::create_directories(tree / "assets" / "Fonts");
    fs::create_directories(tree / "build" / "release" / "app");
    fs::create_directories(tree / "build" / "release" / "assets");  // no fonts: not our content
    std::string error;
    // The program file itself is never created; only its path matters as the place where the
    // search starts.
    fs::path found = AppPaths::FindAssets({}, tree / "build" / "release" / "app" / "casebook", error);
    EXPECT_EQ(found, (tree / "assets").lexically_normal()) << error;
}

TEST(AppPaths, AssetsNextToTheProgramComeFirst) {
    TempDir tree;
    fs::create_directories(tree / "assets" / "Fonts");
    fs::create_directories(tree / "bin" / "assets" / "Fonts");
    std::string error;
    EXPECT_EQ(AppPaths::FindAssets({}, tree / "bin" / "casebook", error), (tree / "bin" / "assets").lexically_normal());
}

TEST(AppPaths, AGivenAssetsFolderMustExist) {
    TempDir tree;
    std::string error;
    EXPECT_TRUE(AppPaths::FindAssets(tree / "missing", {}, error).empty());
    EXPECT_NE(error.find("missing"), std::string::npos);
    // This folder gets no Fonts subfolder, yet it is accepted: a folder given by the user is not
    // held to the test that searched ones must pass.
    EXPECT_EQ(AppPaths::FindAssets(tree.path(), {}, error), fs::absolute(tree.path()));
}

TEST(AppPaths, TheSourceTreeIsTheLastPlaceLooked) {
    auto candidates = AppPaths::AssetCandidates("/nowhere/bin/casebook");
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), fs::path("/nowhere/bin/assets"));
    EXPECT_EQ(candidates.back(), fs::path(CASEBOOK_SOURCE_DIR) / "assets");
}

TEST(AppPaths, DataFolderIsMadeWhereAskedOrUnderXdgDataHome) {
    TempDir home;
    std::string error;
    fs::path asked = AppPaths::FindDataDir(home / "a" / "b", error);
    EXPECT_EQ(asked, home / "a" / "b") << error;
    EXPECT_TRUE(fs::is_directory(asked));

    // Declared after home, so the variable is restored before the temporary folder goes away.
    ScopedEnv xdg("XDG_DATA_HOME", (home / "xdg").string());
    fs::path byDefault = AppPaths::FindDataDir({}, error);
    EXPECT_EQ(byDefault.lexically_normal(), (home / "xdg" / "casebook").lexically_normal()) << error;
    EXPECT_TRUE(fs::is_directory(byDefault));
}

TEST(AppPaths, ADataFolderThatCannotBeMadeIsAnError) {
    TempDir home;
    // A regular file stands where a parent folder would be needed, so creating the folder below it
    // must fail whatever the user's permissions.
    std::ofstream(home / "file") << "x";
    std::string error;
    EXPECT_TRUE(AppPaths::FindDataDir(home / "file" / "data", error).empty());
    EXPECT_NE(error.find("data folder"), std::string::npos);
}

}  // namespace
