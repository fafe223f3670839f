// The store on a real disk that fills, turns read-only or cannot hold the path: the file
// is never moved aside or deleted for such a fault, its values are read when they can be,
// saving says why it stopped, and it resumes once the fault clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/SmallDisk.h"

using namespace engine;
using casebook::test::LogCapture;
using casebook::test::ReadFile;
using casebook::test::ReadOnlyFile;
using casebook::test::SmallDisk;
using casebook::test::TempDir;

namespace {

// Every file in the folder but the filler and an open connection's log and index, so a
// test sees anything moved aside or removed.
std::vector<std::string> Files(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != ".filler" && !name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A player's store: progress and coins, closed cleanly.
void WriteProgress(const std::filesystem::path& file) {
    KeyValueStore store(file);
    store.SetInt("current_chapter", 5);
    store.SetInt("wm_coins", 930);
    store.SetString("name", "Holmes");
    ASSERT_TRUE(store.Flush());
}

#define REQUIRE_DISK(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << (disk).why()

// A fault present when the game starts, and how it clears.
struct StartFault {
    const char* name;
    void (*make)(SmallDisk& disk);
    void (*clear)(SmallDisk& disk);
    const char* problem;
};

const StartFault START_FAULTS[] = {
    {"FullDisk", [](SmallDisk& d) { d.Fill(); }, [](SmallDisk& d) { d.Free(); }, "the device is full"},
    {"ReadOnlyFolder", [](SmallDisk& d) { d.SetReadOnly(true); }, [](SmallDisk& d) { d.SetReadOnly(false); },
     "cannot be written"},
};

void PrintTo(const StartFault& fault, std::ostream* os) { *os << fault.name; }

class StoreStartFault : public ::testing::TestWithParam<StartFault> {};

TEST_P(StoreStartFault, TheIntactFileIsReadLeftAloneAndWrittenOnceTheFaultClears) {
    SmallDisk disk;
    REQUIRE_DISK(disk);
    const auto file = disk / "prefs.sqlite3";
    WriteProgress(file);
    const std::string before = ReadFile(file);
    const auto filesBefore = Files(disk.path());

    GetParam().make(disk);
    LogCapture logs;
    {
        KeyValueStore store(file);
        // The player keeps their progress on screen; nothing claims to be saved.
        EXPECT_EQ(store.GetInt("current_chapter"), 5);
        EXPECT_EQ(store.GetInt("wm_coins"), 930);
        EXPECT_FALSE(store.IsSaving());
        EXPECT_TRUE(store.CanResume());
        EXPECT_NE(store.SaveProblem().find(GetParam().problem), std::string::npos) << store.SaveProblem();
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find(GetParam().problem), std::string::npos) << logs.lines[0];
        store.SetInt("wm_coins", 950);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(logs.lines.size(), 2u);  // the failed save is logged once
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_EQ(Files(disk.path()), filesBefore);
        EXPECT_TRUE(store.MovedAside().empty());

        GetParam().clear(disk);
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(store.IsSaving());
        EXPECT_TRUE(store.SaveProblem().empty());
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("current_chapter"), 5);
    EXPECT_EQ(reopened.GetInt("wm_coins"), 950);
    EXPECT_EQ(reopened.GetString("name"), "Holmes");
    EXPECT_TRUE(reopened.IsSaving());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreStartFault, ::testing::ValuesIn(START_FAULTS),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(StoreDiskFault, ADiskThatFillsDuringPlayStopsSavingUntilSpaceIsFreedAndLosesNothing) {
    SmallDisk disk;
    REQUIRE_DISK(disk);
    const auto file = disk / "prefs.sqlite3";
    KeyValueStore store(file);
    store.SetInt("wm_coins", 200);
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(store.IsSaving());
    const uint64_t saved = store.SavedCount();

    disk.Fill();
    // Enough at once that the log must grow past what the full disk holds.
    for (int i = 0; i < 200; ++i) store.SetString("clue_" + std::to_string(i), std::string(500, 'c'));
    store.SetInt("wm_coins", 488);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.IsSaving());
    EXPECT_NE(store.SaveProblem().find("full"), std::string::npos) << store.SaveProblem();
    EXPECT_FALSE(store.Retry());
    EXPECT_EQ(store.SavedCount(), saved);

    disk.Free();
    EXPECT_TRUE(store.Retry());
    EXPECT_TRUE(store.IsSaving());
    EXPECT_EQ(store.SavedCount(), saved + 1);
    KeyValueStore other(file);  // a second connection sees what the retry committed
    EXPECT_EQ(other.GetInt("wm_coins"), 488);
    EXPECT_EQ(other.GetString("clue_199"), std::string(500, 'c'));
}

TEST(StoreDiskFault, AFileThatCannotBeWrittenIsReadAndSaysSoUntilItCanBe) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    WriteProgress(file);
    const std::string before = ReadFile(file);
    ReadOnlyFile readOnly(file);
    if (!readOnly.mounted()) GTEST_SKIP() << "cannot bind-mount the file read-only; run the tests as root";
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.GetInt("wm_coins"), 930);
        EXPECT_FALSE(store.IsSaving());
        EXPECT_NE(store.SaveProblem().find("cannot be written"), std::string::npos) << store.SaveProblem();
        store.SetInt("wm_coins", 1000);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(ReadFile(file), before);
        readOnly.Release();
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(store.IsSaving());
    }
    EXPECT_EQ(KeyValueStore(file).GetInt("wm_coins"), 1000);
}

// SQLite opens no path longer than about 500 characters: such a data folder is reported,
// and the store there (copied in by other means) stays exactly as it was.
TEST(StoreDiskFault, ADataFolderPathTooLongToOpenLeavesTheStoreThereUntouched) {
    TempDir dir;
    std::filesystem::path deep = dir.path();
    while (deep.string().size() < 600) deep /= std::string(60, 'd');
    std::filesystem::create_directories(deep);
    WriteProgress(dir / "short.sqlite3");
    const auto file = deep / "prefs.sqlite3";
    std::filesystem::copy_file(dir / "short.sqlite3", file);
    const std::string before = ReadFile(file);

    LogCapture logs;
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.IsSaving());
        EXPECT_FALSE(store.CanResume());  // nothing read, so nothing may ever overwrite it
        EXPECT_NE(store.SaveProblem().find("path is too long"), std::string::npos) << store.SaveProblem();
        store.SetInt("wm_coins", 200);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Retry());
    }
    ASSERT_FALSE(logs.lines.empty());
    EXPECT_NE(logs.lines[0].find("path is too long"), std::string::npos) << logs.lines[0];
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Files(deep), std::vector<std::string>{"prefs.sqlite3"});
}

TEST(StoreDiskFault, SomethingThatCannotBeOpenedWhereTheFileShouldBeIsLeftAlone) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    std::filesystem::create_directory(file);  // not a file at all
    std::ofstream(file / "inside") << "keep me";
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.IsSaving());
        EXPECT_FALSE(store.SaveProblem().empty());
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(ReadFile(file / "inside"), "keep me");
    EXPECT_EQ(Files(dir.path()), std::vector<std::string>{"prefs.sqlite3"});
}

// A damaged file that cannot be moved aside (its folder is read-only) is never deleted.
TEST(StoreDiskFault, ADamagedFileThatCannotBeMovedAsideIsKeptAndNamed) {
    SmallDisk disk;
    REQUIRE_DISK(disk);
    const auto file = disk / "prefs.sqlite3";
    std::ofstream(file) << std::string(8192, '\x5a');
    disk.SetReadOnly(true);
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.IsSaving());
        EXPECT_FALSE(store.CanResume());
        EXPECT_NE(store.SaveProblem().find("damaged"), std::string::npos) << store.SaveProblem();
        EXPECT_TRUE(store.MovedAside().empty());
    }
    disk.SetReadOnly(false);
    EXPECT_EQ(ReadFile(file), std::string(8192, '\x5a'));
    EXPECT_EQ(Files(disk.path()), std::vector<std::string>{"prefs.sqlite3"});
}

TEST(StoreDiskFault, ADamagedFileIsMovedAsideAndNamed) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    std::ofstream(file) << std::string(8192, '\x5a');
    KeyValueStore store(file);
    EXPECT_TRUE(store.IsSaving());
    ASSERT_FALSE(store.MovedAside().empty());
    EXPECT_EQ(ReadFile(store.MovedAside()), std::string(8192, '\x5a'));
    EXPECT_TRUE(store.MovedAside().filename().string().starts_with("prefs.sqlite3.damaged-"));
}

// A file-size limit (RLIMIT_FSIZE) makes writes fail with EFBIG, once the signal it
// raises is ignored as the program does.
TEST(StoreDiskFault, AFileSizeLimitStopsSavingWithAReasonAndLiftingItResumes) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    KeyValueStore store(file);
    store.SetInt("wm_coins", 1);
    ASSERT_TRUE(store.Flush());
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64 << 10;
    setrlimit(RLIMIT_FSIZE, &small);
    for (int i = 0; i < 400; ++i) store.SetString("k" + std::to_string(i), std::string(400, 'x'));
    const bool saved = store.Flush();
    const std::string problem = store.SaveProblem();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_NE(problem.find("could not be written"), std::string::npos) << problem;
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(file).GetString("k399"), std::string(400, 'x'));
}

// The log is folded into the file at a bounded size, not only at about 4 MB, and a clean
// exit leaves no log behind.
TEST(StoreDiskFault, TheWriteAheadLogStaysSmallAndIsGoneAfterACleanExit) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    std::uintmax_t largest = 0;
    {
        KeyValueStore store(file);
        for (int i = 0; i < 600; ++i) {
            store.SetString("page_" + std::to_string(i % 50), std::string(3000, char('a' + i % 26)));
            ASSERT_TRUE(store.Flush());
            std::error_code ec;
            largest = std::max(largest, std::filesystem::file_size(file.string() + "-wal", ec));
        }
    }
    EXPECT_LT(largest, std::uintmax_t{1} << 20);
    EXPECT_GT(largest, 0u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_EQ(KeyValueStore(file).GetString("page_49"), std::string(3000, char('a' + 599 % 26)));
}

}  // namespace
