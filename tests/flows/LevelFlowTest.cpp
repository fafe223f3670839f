#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

// Opens a story level with the home screen's play button (it continues at the stored level)
// and waits until the level query reports its pictures built (the photo decodes on a
// worker, in real time).
Game::Answer OpenLevel(Game& game, int chapter, int level) {
    game.Do("prefs-set current_chapter int " + std::to_string(chapter));
    game.Do("prefs-set current_lvl int " + std::to_string(level));
    game.Restart();
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    Game::Answer answer;
    for (int i = 0; i < 3000; ++i) {
        game.Frames(1);
        answer = game.Try("level");
        if (answer.value("ready", false) && !game.Do("scene")["transition"].get<bool>()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

TEST(LevelFlowThroughTheDriver, TheLevelQueryGuidesTapsToEveryDifference) {
    Game game = Game::FreshPlayer().AtScene("Home");
    EXPECT_FALSE(game.Try("level").value("ok", true));  // no level screen: the command is unknown
    Game::Answer level = OpenLevel(game, 1, 2);
    ASSERT_EQ(level["present"], true) << level.dump();
    EXPECT_EQ(level["chapter"], 1);
    EXPECT_EQ(level["level"], 2);
    EXPECT_EQ(level["state"], "ready");
    EXPECT_EQ(level["wrong"], 0);
    const auto differences = level["differences"];
    ASSERT_EQ(differences.size(), 5u);

    // A miss far from every difference costs the penalty.
    const auto picture = level["picture"];
    const float before = level["timeLeft"].get<float>();
    game.TapAt(picture[0].get<float>() + 4, picture[1].get<float>() + 4);
    level = game.Do("level");
    EXPECT_EQ(level["wrong"], 1);
    EXPECT_LT(level["timeLeft"].get<float>(), before - 29);

    for (size_t i = 0; i < differences.size(); ++i) {
        game.TapAt(differences[i]["x"].get<float>(), differences[i]["y"].get<float>());
        EXPECT_EQ(game.Do("level")["differences"][i]["found"], true) << i;
    }
    EXPECT_EQ(game.Do("level")["state"], "over");
    // The win moved the stored progress on.
    EXPECT_EQ(game.PrefInt("current_lvl"), 3);
}

}  // namespace
