#include <gtest/gtest.h>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

TEST(ScreensFlow, TheSettingsDialogIsOnTheStackUntilBackClosesIt) {
    Game game = Game::FreshPlayer().AtScene("Home");
    EXPECT_EQ(game.Do("dialogs")["dialogs"], Game::Answer::array());
    game.Tap("HomeCanvas/TopBar/Settings");
    Game::Answer stack = game.Do("dialogs")["dialogs"];
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0]["name"], "SettingDialog");
    EXPECT_EQ(stack[0]["type"], "SettingDialog");
    EXPECT_EQ(stack[0]["closing"], false);
    game.Advance(0.7);  // slid in

    // The screen behind is covered by the dialog's dim background.
    Game::Answer behind = game.Tap("HomeCanvas/LevelsButton");
    EXPECT_EQ(behind["covered"], true);
    EXPECT_EQ(behind["hit"].get<std::string>().rfind("SettingDialog/", 0), 0u) << behind.dump();
    EXPECT_EQ(game.Do("scene")["transition"], false);

    // Paths into the dialog start at its name.
    EXPECT_EQ(game.Query("SettingDialog/panel/btnClose")["visible"], true);
    game.Back();
    EXPECT_FALSE(game.DialogOpen("SettingDialog"));
    game.Advance(0.7);
    EXPECT_EQ(game.Query("SettingDialog")["exists"], false);
}

TEST(ScreensFlow, ANavigationButtonFadesToTheNextScreen) {
    Game game = Game::FreshPlayer().AtScene("Home");
    // The long-lived services moved to the persistent scene when the first screen opened.
    EXPECT_FALSE(game.Do("scene")["persistent"].empty());

    game.Tap("HomeCanvas/LevelsButton");
    Game::Answer during = game.Do("scene");
    EXPECT_EQ(during["scene"], "Home");
    EXPECT_EQ(during["transition"], true);
    game.Advance(3);
    Game::Answer after = game.Do("scene");
    EXPECT_EQ(after["scene"], "LevelList");
    EXPECT_EQ(after["transition"], false);
    EXPECT_EQ(after["loading"], false);
}

}  // namespace
