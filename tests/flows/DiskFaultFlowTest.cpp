// The player's progress on a disk that fills, turns read-only or cannot hold the path:
// the game says on screen that it cannot save and why, never announces coins it could not
// store, never throws the saved game away, and saves again once the fault clears.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/PictureArea.h"
#include "tests/flows/StoryFlowSupport.h"
#include "tests/flows/support/Game.h"
#include "tests/support/SmallDisk.h"

namespace {

using casebook::test::Game;
using casebook::test::ReadOnlyFile;
using casebook::test::SmallDisk;

// The text node whose existence the tests take as the sign that progress is not being saved; its
// parent, SaveStatusBanner/Banner, gives the area that the overlap checks measure.
constexpr const char* BANNER = "SaveStatusBanner/Banner/Text";

// What the disk holds, read as the next run would.
int StoredInt(const std::filesystem::path& data, const std::string& key) {
    // A second store is opened on the same file, so the answer comes from the disk and not from
    // the running game's memory. A missing key reads as -1, a value that no test here stores.
    engine::KeyValueStore store(data / engine::KeyValueStore::FILE_NAME);
    return store.GetInt(key, -1);
}

TEST(DiskFaultFlow, ADiskThatFillsDuringAWinShowsNotSavingHoldsBackTheCoinsAndSavesThemOnceFreed) {
    // Four mebibytes, small enough to be filled in the middle of a test; where such a disk cannot
    // be mounted the test is skipped, not failed.
    SmallDisk disk(std::size_t{4} << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const auto data = disk / "data";
    Game game = Game::FreshPlayer().WithDataFolder(data).WithPref("is_rate_us", 1).AtScene("WinDialogPreview");
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_FALSE(game.Exists(BANNER));

    // Filled only once the dialog is open and before its coins land, so the save that meets the
    // full disk is the one for the win.
    disk.Fill();
    game.Advance(1.5);  // the win's coins land
    ASSERT_TRUE(game.Exists(BANNER));
    EXPECT_NE(game.Text(BANNER).find("the device is full"), std::string::npos) << game.Text(BANNER);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Coins/Value"), "0");  // not announced: not stored
    // Only the new total is ruled out, since the key may hold an older value or be absent and read
    // as -1.
    EXPECT_NE(StoredInt(data, "wm_coins"), 24);

    disk.Free();
    // Nothing is sent to the game in these 3.5 seconds, so it is the game's own retry that stores
    // the coins and takes the banner down.
    game.Advance(3.5);  // the next retry
    EXPECT_FALSE(game.Exists(BANNER));
    EXPECT_EQ(game.Text("WinDialog/TopBar/Coins/Value"), "24");
    EXPECT_EQ(StoredInt(data, "wm_coins"), 24);
    // A restart drops what the first run held in memory, so the 24 read afterwards must have come
    // from the store.
    game.Restart();
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
}

// A fault present when the game starts, and how it clears (none: it stays).
struct StartFault {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // The caller owns the holder, so a read-only file put into it outlasts this call; the disk and
    // folder faults leave it null.
    void (*make)(SmallDisk& disk, std::unique_ptr<ReadOnlyFile>& file);
    // The test calls this without looking for null, so each entry has to supply one.
    void (*clear)(SmallDisk& disk, std::unique_ptr<ReadOnlyFile>& file);
    // Words the banner's text must contain for this fault.
    const char* reason;
};

// GoogleTest finds this by argument lookup and needs it in the same namespace as the struct;
// otherwise a failing case would be printed as raw bytes.
void PrintTo(const StartFault& fault, std::ostream* os) { *os << fault.name; }

// The lambdas capture nothing, which is what lets them convert to plain function pointers;
// whatever a fault has to keep goes through the two parameters.
const StartFault START_FAULTS[] = {
    {"FullDisk", [](SmallDisk& d, auto&) { d.Fill(); }, [](SmallDisk& d, auto&) { d.Free(); }, "the device is full"},
    {"ReadOnlyFolder", [](SmallDisk& d, auto&) { d.SetReadOnly(true); },
     [](SmallDisk& d, auto&) { d.SetReadOnly(false); }, "cannot be written"},
    {"ReadOnlyFile",
     [](SmallDisk& d, std::unique_ptr<ReadOnlyFile>& f) {
         // Covers the store file that the first run left, so the folder around it stays writable;
         // resetting the pointer lifts the fault again.
         f = std::make_unique<ReadOnlyFile>(d / "data" / engine::KeyValueStore::FILE_NAME);
     },
     [](SmallDisk&, std::unique_ptr<ReadOnlyFile>& f) { f.reset(); }, "cannot be written"},
};

class DiskFaultAtStart : public ::testing::TestWithParam<StartFault> {};

// Two runs share one folder: the first leaves a saved game, then the fault is set, and the second
// starts with it in place. The second run must read the old progress, keep a new value in memory
// while writes are refused, and store it once the fault is cleared.
TEST_P(DiskFaultAtStart, ThePlayerKeepsTheirProgressOnScreenIsToldItIsNotSavedAndItSavesOnceCleared) {
    SmallDisk disk(std::size_t{4} << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const auto data = disk / "data";
    {
        // A returning player, closed cleanly.
        Game first = Game::FreshPlayer()
                         .WithDataFolder(data)
                         .WithPref("current_chapter", 3)
                         .WithPref("current_lvl", 4)
                         .WithPref("passed_chapter", 2)
                         .WithPref("passed_lvl", 3)
                         .WithPref("wm_coins", 930)
                         .AtScene("Home");
    }
    // Declared after the disk and before the second game, so on any way out of the test the game
    // closes first, then the read-only file is released, and the disk goes last.
    std::unique_ptr<ReadOnlyFile> file;
    // The first game has ended with its block, so its progress is stored before the fault appears.
    GetParam().make(disk, file);
    // Only the ReadOnlyFile case fills the holder; the other two pass this check with a null
    // pointer.
    if (file && !file->mounted()) GTEST_SKIP() << "cannot bind-mount the store read-only";

    Game game = Game::FreshPlayer().WithDataFolder(data).AtScene("Home");
    game.Frames(2);
    ASSERT_TRUE(game.Exists(BANNER));
    EXPECT_NE(game.Text(BANNER).find(GetParam().reason), std::string::npos) << game.Text(BANNER);
    EXPECT_NE(game.Text(BANNER).find("Retrying"), std::string::npos) << game.Text(BANNER);
    EXPECT_EQ(game.Text("HomeCanvas/TopBar/CoinGroup/Value"), "930");
    EXPECT_EQ(game.PrefInt("current_chapter"), 3);
    // The refused value is not sent again below, so finding 940 on the disk later shows that the
    // game remembered it.
    EXPECT_EQ(game.Try("prefs-set wm_coins int 940")["ok"], false);  // kept in memory, not on disk
    game.Advance(3.5);
    EXPECT_TRUE(game.Exists(BANNER));  // still refused: retried and failed

    GetParam().clear(disk, file);
    game.Advance(3.5);
    EXPECT_FALSE(game.Exists(BANNER));
    // 940 and not the 930 of the first run: the retry wrote the value that was refused while the
    // fault lasted.
    EXPECT_EQ(StoredInt(data, "wm_coins"), 940);
    EXPECT_EQ(StoredInt(data, "current_chapter"), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiskFaultAtStart, ::testing::ValuesIn(START_FAULTS),
                         [](const auto& param) { return std::string(param.param.name); });

// A data folder whose path SQLite cannot open: the game plays from the start, says it
// cannot save, and the saved game there stays exactly as it was.
TEST(DiskFaultFlow, TheNotSavingBannerHidesNeitherTheHomeScreensEntriesNorALevelsPictures) {
    SmallDisk disk(std::size_t{4} << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    Game game = Game::FreshPlayer().WithDataFolder(disk / "data").WithPref("is_rate_us", 1).AtScene("Home");
    // The loop below requires the ChristmasEntry button to be active, so the configuration is set
    // first and the screen gets 1.2 seconds to follow it.
    game.Do(R"(config {"christmas_event": 1})");
    game.Advance(1.2);
    disk.Fill();
    // The disk filled up under a running game, so a write is made here to run into the fault and
    // bring up the banner.
    EXPECT_EQ(game.Try("prefs-set wm_coins int 940")["ok"], false);
    game.Frames(2);
    ASSERT_TRUE(game.Exists(BANNER));
    const engine::Rect banner = game.Rect("SaveStatusBanner/Banner");
    for (const char* entry :
         {"HomeCanvas/ChristmasEntry/Button", "HomeCanvas/TopBar/CoinGroup", "HomeCanvas/TopBar/Settings",
          "HomeCanvas/PlayArea/PlayButton", "HomeCanvas/LevelsButton"}) {
        // The entry must be active first, because a rectangle that is not on screen would say
        // nothing about what the banner hides.
        ASSERT_TRUE(game.IsActive(entry)) << entry;
        EXPECT_FALSE(banner.Overlaps(game.Rect(entry))) << entry << " lies under the banner";
    }

    const Game::Answer level = casebook::test::OpenLevel(game, 1, 2);
    ASSERT_EQ(level["ready"], true) << level.dump();
    ASSERT_TRUE(game.Exists(BANNER));
    // Four numbers in the order x, y, width, height, as the rectangle below takes them.
    const Game::Answer& frame = level["picture"];
    const engine::Rect upper{frame[0].get<float>(), frame[1].get<float>(), frame[2].get<float>(),
                             frame[3].get<float>()};
    EXPECT_FALSE(game.Rect("SaveStatusBanner/Banner").Overlaps(upper)) << "the banner hides the upper picture";
    // The test runs in the game's process, so it can ask the level's own objects for the node name
    // that completes the path below.
    const game::GameArea* area = game::GameController::Current()->gameArea.Get();
    ASSERT_TRUE(area && area->downArea());
    // The lower picture is the level screen's copy of the picture area in its "Down" container.
    const engine::Rect lower = game.Rect("Canvas/GameArea/Down/" + area->downArea()->gameObject()->name());
    // An empty rectangle overlaps nothing, so without this the next check would pass with no
    // picture there at all.
    ASSERT_GT(lower.width * lower.height, 0.0f) << "the lower picture is not on screen";
    EXPECT_FALSE(game.Rect("SaveStatusBanner/Banner").Overlaps(lower)) << "the banner hides the lower picture";
}

TEST(DiskFaultFlow, ADataFolderPathTooLongLeavesTheSavedGameUntouchedAndSaysSo) {
    casebook::test::TempDir dir;
    // Each pass of the loop adds 51 characters, a separator and fifty letters, so the path ends up
    // between 560 and 610 long. Single folder names stay short enough to create; only the whole
    // path is too long.
    std::filesystem::path data = dir.path();
    while (data.string().size() < 560) data /= std::string(50, 'p');
    { Game first = Game::FreshPlayer().WithDataFolder(dir / "short").WithPref("wm_coins", 930).AtScene("Home"); }
    // The saved game is made under a short path, where the store opens, and then copied to the
    // long one.
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(dir / "short" / engine::KeyValueStore::FILE_NAME,
                               data / engine::KeyValueStore::FILE_NAME);
    const auto size = std::filesystem::file_size(data / engine::KeyValueStore::FILE_NAME);

    Game game = Game::FreshPlayer().WithDataFolder(data).AtScene("Home");
    game.Frames(2);
    ASSERT_TRUE(game.Exists(BANNER));
    EXPECT_NE(game.Text(BANNER).find("path is too long"), std::string::npos) << game.Text(BANNER);
    EXPECT_NE(game.Text(BANNER).find("left untouched"), std::string::npos) << game.Text(BANNER);
    // Longer than the 3.5 seconds that bring a retry in the other tests; here the banner has to
    // outlast it, since the path does not change.
    game.Advance(4);
    EXPECT_TRUE(game.Exists(BANNER));
    EXPECT_EQ(std::filesystem::file_size(data / engine::KeyValueStore::FILE_NAME), size);
    // No journal, backup or replacement may appear beside the saved game either.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().filename(), engine::KeyValueStore::FILE_NAME);
}

}  // namespace
