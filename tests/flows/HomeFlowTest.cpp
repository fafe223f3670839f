/*
 * Plays the game from its home screen the way a player would: a setup chain fixes the scene,
 * stored preferences and launch kind, and turning it into a Game starts the run. The tests then
 * tap or let game time pass, and compare the scene, labels and preferences with what is expected.
 */
#include <gtest/gtest.h>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr const char* PLAY = "HomeCanvas/PlayArea/PlayButton";

TEST(HomeFlow, AFreshPlayerStartsOnHomeAndPlayOpensTheFirstLevel) {
    Game game = Game::FreshPlayer().AtScene("Home");
    EXPECT_EQ(game.SceneName(), "Home");
    // The escapes are the two UTF-8 bytes of the middle dot; the space after them ends the hex
    // escape.
    EXPECT_EQ(game.Text("HomeCanvas/PlayArea/PlayButton/LevelLine"), "Chapter 1 \xC2\xB7 Level 1");
    EXPECT_EQ(game.Text("HomeCanvas/TopBar/EnergyGroup/Icon/Count"), "5");
    game.Tap(PLAY);
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Game");
    // A preference that was not stored counts as 1, so either outcome passes for a first level.
    EXPECT_EQ(game.PrefInt("current_chapter").value_or(1), 1);
    EXPECT_EQ(game.PrefInt("current_lvl").value_or(1), 1);
}

TEST(HomeFlow, EveryLaunchIsCountedAtStartEvenWithoutALevel) {
    // The first launch stores its time; later ones keep it and only raise the count.
    Game game = Game::FreshPlayer().AtScene("Home");
    EXPECT_EQ(game.PrefInt("us_launch_count"), 1);
    const std::string first = game.Do("prefs us_first_launch_time").value("value", "");
    EXPECT_FALSE(first.empty());
    game.Restart();
    game.Restart();
    // One start and two restarts: 1 + 2 = 3.
    EXPECT_EQ(game.PrefInt("us_launch_count"), 3);
    EXPECT_EQ(game.Do("prefs us_first_launch_time").value("value", ""), first);
    EXPECT_EQ(game.SceneName(), "Home");
}

TEST(HomeFlow, PlayContinuesAtTheStoredLevel) {
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("current_chapter", 2)
                    .WithPref("current_lvl", 4)
                    .WithPref("passed_chapter", 1)
                    .WithPref("passed_lvl", 3)
                    .WithPref("record_version", 2);
    EXPECT_EQ(game.Text("HomeCanvas/PlayArea/PlayButton/LevelLine"), "Chapter 2 \xC2\xB7 Level 4");
    game.Tap(PLAY);
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Game");
    EXPECT_EQ(game.PrefInt("current_chapter"), 2);
    EXPECT_EQ(game.PrefInt("current_lvl"), 4);
}

TEST(HomeFlow, LaunchesFromNotificationsGoStraightIntoTheLevelOnce) {
    // Each kind gets its own fresh player, so preferences stored by one launch cannot satisfy the
    // next check.
    for (const char* kind : {"hint", "chapter", "clue"}) {
        Game game = Game::FreshPlayer().AtScene("Home").LaunchedFrom(kind);
        game.Advance(1.5);
        EXPECT_EQ(game.SceneName(), "Game") << kind;
        // The loop variable is a plain C string; wrapping it compares the text instead of the
        // pointers.
        if (std::string(kind) == "hint") {
            EXPECT_EQ(game.PrefInt("free_hint_count"), 1);
        }
    }
}

TEST(HomeFlow, TheUnlimitedEnergyLaunchStaysHomeWithUnlimitedHearts) {
    Game game = Game::FreshPlayer().AtScene("Home").LaunchedFrom("energy");
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Home");
    EXPECT_TRUE(game.PrefInt("infinite_life_end_time").has_value());
    EXPECT_TRUE(game.IsActive("HomeCanvas/TopBar/EnergyGroup/Unlimited"));
}

TEST(HomeFlow, TheBackKeyAsksBeforeLeavingAndStayCloses) {
    Game game = Game::FreshPlayer().AtScene("Home");
    game.Back();
    // Gives the dialog time to open; the tap below needs its button, hence the ASSERT.
    game.Advance(0.7);
    ASSERT_TRUE(game.DialogOpen("QuitDialog"));
    game.Tap("QuitDialog/panel/Back");
    game.Advance(0.7);
    EXPECT_FALSE(game.DialogOpen("QuitDialog"));
    EXPECT_EQ(game.SceneName(), "Home");
}

}  // namespace
