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

TEST(DialogFlow, OnEveryScreenShapeADialogIsWhollyInViewAndItsCloseButtonCloses) {
    struct Case {
        const char* opener;
        const char* dialog;
        const char* close;
    };
    const Case dialogs[] = {
        {"HomeCanvas/TopBar/CoinGroup/PlusButton", "ShopDialog", "ShopDialog/panel/Close"},
        {"HomeCanvas/TopBar/Settings", "SettingDialog", "SettingDialog/panel/btnClose"},
    };
    for (const Case& c : dialogs) {
        // A phone's 9:16 first (its width is the layout's), then a taller phone, a wider one and tablets at 3:4.
        float nineBySixteenShare = 0;
        for (const engine::Vec2i screen : {engine::Vec2i{540, 960}, engine::Vec2i{540, 1170}, engine::Vec2i{600, 960},
                                           engine::Vec2i{540, 720}, engine::Vec2i{1536, 2048}}) {
            SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " + c.dialog);
            Game game = Game::FreshPlayer().AtScene("Home").WithPref("chk_hfc_enable", 1).WithScreen(screen);
            game.Tap(c.opener);
            game.Advance(0.7);
            ASSERT_TRUE(game.DialogOpen(c.dialog));
            const engine::Rect panel = game.Rect(std::string(c.dialog) + "/panel");
            const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
            EXPECT_GE(panel.x, -0.5f);
            EXPECT_GE(panel.y, -0.5f);
            EXPECT_LE(panel.x + panel.width, w + 0.5f);
            EXPECT_LE(panel.y + panel.height, h + 0.5f);
            const float share = panel.width / w;
            if (nineBySixteenShare == 0) {
                nineBySixteenShare = share;
            } else if (h * 1080 >= w * 1920) {
                // On a screen as tall as the layout or taller the dialog keeps its width: nothing changed there.
                EXPECT_NEAR(share, nineBySixteenShare, 0.002f);
            }
            game.Tap(c.close);
            game.Advance(0.7);
            EXPECT_FALSE(game.DialogOpen(c.dialog));
        }
    }
}

}  // namespace
