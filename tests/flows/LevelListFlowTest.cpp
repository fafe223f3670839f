#include <gtest/gtest.h>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr const char* TITLE = "ListCanvas/TitlePlate/Title";

Game InChapterTwo() {
    return Game::FreshPlayer()
        .AtScene("LevelList")
        .WithPref("current_chapter", 2)
        .WithPref("current_lvl", 4)
        .WithPref("passed_chapter", 1)
        .WithPref("passed_lvl", 3)
        .WithPref("record_version", 2);
}

std::string Level(int page, int level) {
    return "ListCanvas/Pages/Content/Page" + std::to_string(page) + "/Grid/Level" + std::to_string(level);
}

TEST(LevelListFlow, ASwipeTurnsThePageOnlyWhenAFrameMovesMoreThanFivePixels) {
    Game game = InChapterTwo();
    const std::string chapterTwo = game.Text(TITLE);
    // 300 pixels over 60 frames: 5 pixels a frame.
    game.Drag({800, 1000}, {500, 1000}, 1.0);
    game.Advance(0.6);
    EXPECT_EQ(game.Text(TITLE), chapterTwo);
    // 360 pixels over 60 frames: 6 pixels a frame, towards the next chapter.
    game.Drag({800, 1000}, {440, 1000}, 1.0);
    game.Advance(0.6);
    EXPECT_NE(game.Text(TITLE), chapterTwo);
    EXPECT_TRUE(game.Exists(Level(3, 1)));
    EXPECT_FALSE(game.IsActive("ListCanvas/ArrowRight"));
    // And back the other way.
    game.Drag({300, 1000}, {660, 1000}, 1.0);
    game.Advance(0.6);
    EXPECT_EQ(game.Text(TITLE), chapterTwo);
}

TEST(LevelListFlow, APassedLevelCanBePlayedAgain) {
    Game game = InChapterTwo();
    game.Tap("ListCanvas/ArrowLeft");
    game.Advance(0.6);
    game.Tap(Level(1, 7));
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Game");
    EXPECT_EQ(game.PrefInt("current_chapter"), 1);
    EXPECT_EQ(game.PrefInt("current_lvl"), 7);
    // Progress is where it was.
    EXPECT_EQ(game.PrefInt("passed_chapter"), 1);
    EXPECT_EQ(game.PrefInt("passed_lvl"), 3);
}

TEST(LevelListFlow, LockedLevelsDoNothingAndTheBackKeyGoesHome) {
    Game game = InChapterTwo();
    game.Tap(Level(2, 6));
    game.Advance(1.0);
    EXPECT_EQ(game.SceneName(), "LevelList");
    game.Back();
    game.Advance(1.5);
    EXPECT_EQ(game.SceneName(), "Home");
}

}  // namespace
