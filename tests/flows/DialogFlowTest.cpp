#include <gtest/gtest.h>

#include <string>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

// The sample dialog opened from its preview screen and slid in.
Game HomeWithSampleDialog() {
    Game game = Game::FreshPlayer().AtScene("SampleDialogPreview");
    game.Tap("Canvas/Buttons/SampleButton");
    game.Advance(0.7);
    return game;
}

TEST(DialogFlow, EachOfTheSampleDialogsButtonsClosesItAfterItsSlideOut) {
    for (const char* button : {"SampleDialog/panel/Close", "SampleDialog/panel/Confirm",
                               "SampleDialog/panel/Buttons/Cancel", "SampleDialog/panel/Buttons/GiveUp"}) {
        SCOPED_TRACE(button);
        Game game = HomeWithSampleDialog();
        ASSERT_TRUE(game.DialogOpen("SampleDialog"));
        game.Tap(button);
        // Still on the stack and on screen while it slides out.
        Game::Answer stack = game.Do("dialogs")["dialogs"];
        ASSERT_EQ(stack.size(), 1u);
        EXPECT_EQ(stack[0]["closing"], true);
        game.Advance(0.3);
        EXPECT_TRUE(game.Exists("SampleDialog"));
        game.Advance(0.4);
        EXPECT_FALSE(game.DialogOpen("SampleDialog"));
        EXPECT_FALSE(game.Exists("SampleDialog"));
        EXPECT_EQ(game.SceneName(), "SampleDialogPreview");
    }
}

TEST(DialogFlow, TheBackKeyClosesTheDialogFirstAndThenReachesTheScreen) {
    Game game = Game::FreshPlayer().AtScene("LevelList");
    // With no dialog the level list's own back handling runs: home.
    game.Back();
    game.Advance(3);
    ASSERT_EQ(game.SceneName(), "Home");

    game.Tap("HomeCanvas/TopBar/Settings");
    game.Advance(0.7);
    game.Back();
    EXPECT_FALSE(game.DialogOpen("SettingDialog"));
    game.Advance(3);
    EXPECT_EQ(game.SceneName(), "Home");
    EXPECT_FALSE(game.Exists("SettingDialog"));
}

TEST(DialogFlow, ADialogSlidesInWhileItsPanelStartsBelowTheScreen) {
    Game game = Game::FreshPlayer().AtScene("SampleDialogPreview");
    game.Tap("Canvas/Buttons/SampleButton");
    engine::Rect start = game.Rect("SampleDialog/panel");
    // Screen y grows downwards: the panel starts below the bottom edge.
    EXPECT_GT(start.y, 1920);
    game.Advance(0.7);
    engine::Rect shown = game.Rect("SampleDialog/panel");
    EXPECT_NEAR(shown.y + shown.height / 2, 960, 1);
    EXPECT_NEAR(game.Query("SampleDialog/background")["alpha"].get<double>(), 0.86, 0.01);
}

}  // namespace
