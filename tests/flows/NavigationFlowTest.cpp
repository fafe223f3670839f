#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "game/levelplay/LevelManager.h"
#include "host/ScriptedHost.h"
#include "tests/flows/StoryFlowSupport.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

// Lets the running transition finish and says where it ended.
std::string Settle(Game& game) {
    game.Advance(3);
    EXPECT_EQ(game.Do("scene")["transition"], false);
    return game.SceneName();
}

TEST(NavigationFlow, ThePlayerWalksThroughEveryScreenAndBack) {
    // A player who has passed the first level, so the second one is open.
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("passed_lvl", 1)
                    .WithPref("current_lvl", 2)
                    .WithPref("record_version", 2);
    game.Tap("HomeCanvas/LevelsButton");
    EXPECT_EQ(game.Do("scene")["transition"], true);
    EXPECT_EQ(Settle(game), "LevelList");

    // Level 2: the first level of a chapter opens its case file, which takes the back key.
    game.Tap("ListCanvas/Pages/Content/Page1/Grid/Level2");
    EXPECT_EQ(Settle(game), "Game");
    // The level screen leaves through its dialogs (pause, win, out of time); the back key
    // asks for the pause dialog and stays on the level.
    game.Back();
    EXPECT_EQ(Settle(game), "Game");
    game.Restart();
    EXPECT_EQ(game.SceneName(), "Home");

    // The level list's back key leads home.
    game.Tap("HomeCanvas/LevelsButton");
    EXPECT_EQ(Settle(game), "LevelList");
    game.Back();
    EXPECT_EQ(Settle(game), "Home");

    // On the home screen the back key asks whether to leave the app, and stays.
    game.Back();
    EXPECT_EQ(game.Do("scene")["transition"], false);
    EXPECT_TRUE(game.DialogOpen("QuitDialog"));
    EXPECT_EQ(Settle(game), "Home");
}

TEST(NavigationFlow, ALevelButtonStoresTheLevelBeforeTheFadeAndTheCardShowsIt) {
    Game game = Game::FreshPlayer()
                    .AtScene("LevelList")
                    .WithPref("passed_chapter", 0)
                    .WithPref("passed_lvl", 3)
                    .WithPref("current_lvl", 4)
                    .WithPref("record_version", 2);
    game.Tap("ListCanvas/Pages/Content/Page1/Grid/Level2");
    // Stored while the old screen is still up, so the level screen and the card read it.
    EXPECT_EQ(game.PrefInt("current_lvl"), 2);
    EXPECT_EQ(game.SceneName(), "LevelList");
    const std::string chapterTitle = game.engine().Get<game::LevelManager>().GetChapter(1)->Title;
    EXPECT_EQ(game.Text("InternalTransitionObject/Card/Title"), chapterTitle);
    EXPECT_EQ(game.Text("InternalTransitionObject/Card/SubTitle"), "Level 2");
    EXPECT_EQ(Settle(game), "Game");
    EXPECT_FALSE(game.Exists("InternalTransitionObject"));
}

TEST(NavigationFlow, NothingOfTheLevelCardStaysOnceTheBlackLayerLiftsOffTheLevel) {
    Game game = Game::FreshPlayer().AtScene("Home").WithPref("passed_lvl", 1).WithPref("current_lvl", 2);
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    const std::string card = "InternalTransitionObject/Card/";
    bool lifting = false;
    int framesLifting = 0;
    for (int frame = 0; frame < 3000 && game.Exists("InternalTransitionObject"); ++frame) {
        const double black = game.Query("InternalTransitionObject/RawImage")["alpha"].get<double>();
        lifting |= game.SceneName() == "Game" && black < 1.0;
        if (lifting) {
            ++framesLifting;
            for (const char* part : {"Emblem", "Title", "SubTitle", "Bar"})
                EXPECT_EQ(game.Query(card + part)["visible"], false) << part << " over the level, black at " << black;
        }
        game.Frames(1);
        // The level's pictures decode on a worker in real time.
        if (game.SceneName() != "Game") std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(game.Exists("InternalTransitionObject"));
    EXPECT_GT(framesLifting, 5);  // the lift was seen frame by frame
}

TEST(NavigationFlow, ABrokenCatalogueSaysWhyAndLeavesTheLevelScreenForHome) {
    casebook::test::AssetsWithBrokenCatalogue assets;
    Game game = Game::FreshPlayer().AtScene("Home").WithAssets(assets.path());
    game.Host().TakeCalls();
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_EQ(game.SceneName(), "Home");
    const auto toasts = game.Host().CallsOf("HostPlayerActivity", "showToast");
    ASSERT_EQ(toasts.size(), 1u);
    const std::string message = std::get<std::string>(toasts[0].args.at(0));
    EXPECT_NE(message.find("the story catalogue cannot be loaded"), std::string::npos) << message;
    EXPECT_NE(message.find("names level 99999"), std::string::npos) << message;
    // Home still answers the player: the level list opens.
    game.Tap("HomeCanvas/LevelsButton");
    EXPECT_EQ(Settle(game), "LevelList");
}

TEST(NavigationFlow, TheLayerCoversTheScreenSoTapsDuringAFadeGoNowhere) {
    Game game = Game::FreshPlayer().AtScene("Home");
    game.Tap("HomeCanvas/LevelsButton");
    game.Advance(0.1);
    Game::Answer tap = game.Tap("HomeCanvas/TopBar/Settings");
    EXPECT_EQ(tap["covered"], true);
    EXPECT_EQ(Settle(game), "LevelList");
}

}  // namespace
