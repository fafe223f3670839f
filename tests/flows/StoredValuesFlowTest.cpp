// Stored values outside what the game can hold (a damaged or edited store) fall back to
// their defaults where they are read, and the game plays on from there.
#include <gtest/gtest.h>

#include <string>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

struct OutOfRange {
    const char* name;
    const char* key;
    int stored;
    // What "play" opens (chapter * 100 + level) and what the store holds afterwards.
    int opens;
    int storedAfter;
};

void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.name; }

const OutOfRange PROGRESS[] = {
    {"NegativeChapter", "current_chapter", -3, 101, 1},
    {"ChapterFarPastAnyCatalogue", "current_chapter", 100000, 101, 1},
    {"LevelPastTheChapter", "current_lvl", 99999, 101, 1},
    {"ZeroLevel", "current_lvl", 0, 101, 1},
    {"NegativePassedChapter", "passed_chapter", -7, 101, 0},
};

class StoredProgressOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(StoredProgressOutOfRange, PlayOpensAValidLevelAndTheStoreHoldsTheDefault) {
    const OutOfRange& c = GetParam();
    Game game = Game::FreshPlayer().WithPref(c.key, c.stored).WithPref("is_rate_us", 1).AtScene("Home");
    EXPECT_EQ(game.PrefInt(c.key), c.storedAfter);
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    Game::Answer level = game.WaitForLevel();
    ASSERT_EQ(level["present"], true) << level.dump();
    EXPECT_EQ(level["chapter"].get<int>() * 100 + level["level"].get<int>(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredProgressOutOfRange, ::testing::ValuesIn(PROGRESS),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(StoredValuesFlow, BalancesOutOfRangeShowWithinRangeOnTheHomeScreen) {
    struct Case {
        const char* key;
        int stored;
        const char* node;
        const char* shown;
    };
    const Case cases[] = {
        {"wm_coins", -50, "HomeCanvas/TopBar/CoinGroup/Value", "0"},
        {"wm_hearts", 99, "HomeCanvas/TopBar/EnergyGroup/Icon/Count", "5"},
        // Read as none, with no countdown running: they are overdue and refill at once.
        {"wm_hearts", -4, "HomeCanvas/TopBar/EnergyGroup/Icon/Count", "5"},
    };
    for (const Case& c : cases) {
        Game game = Game::FreshPlayer().WithPref(c.key, c.stored).AtScene("Home");
        EXPECT_EQ(game.Text(c.node), c.shown) << c.key << "=" << c.stored;
    }
}

}  // namespace
