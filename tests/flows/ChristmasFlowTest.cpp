#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "tests/flows/support/Game.h"

using casebook::test::Game;

namespace {

constexpr int DECEMBER_15_2026 = 1797336000;  // 12:00 UTC
constexpr int JULY_1_2026 = 1782907200;

std::string Settle(Game& game) {
    game.Do("settle 20");
    game.Advance(1);
    return game.SceneName();
}

Game::Answer Christmas(Game& game) { return game.Do("christmas"); }

// A point near `wanted` that no object covers, so a drag starting there presses nothing.
engine::Vec2 FreeSpot(const Game::Answer& objects, engine::Vec2 wanted) {
    for (int ring = 0; ring < 12; ++ring) {
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.785f;
            const engine::Vec2 p{std::clamp(wanted.x + 60.0f * ring * std::cos(a), 20.0f, 1060.0f),
                                 std::clamp(wanted.y + 60.0f * ring * std::sin(a), 200.0f, 1650.0f)};
            bool clear = true;
            for (const auto& o : objects)
                clear &= std::hypot(o["x"].get<float>() - p.x, o["y"].get<float>() - p.y) > 170;
            if (clear) return p;
        }
    }
    return wanted;
}

// Pans the camera (dragging the scene, as a finger would) until the object's centre is on the screen.
Game::Answer BringOnScreen(Game& game, size_t index) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        Game::Answer object = Christmas(game)["objects"][index];
        if (object["onScreen"] == true) return object;
        const float dx = std::clamp(object["x"].get<float>() - 540, -900.0f, 900.0f);
        const float dy = std::clamp(object["y"].get<float>() - 900, -1300.0f, 1300.0f);
        const Game::Answer all = Christmas(game)["objects"];
        const engine::Vec2 from = FreeSpot(all, {540 + dx / 2, 940 + dy / 2});
        game.Drag(from, {std::clamp(from.x - dx, 5.0f, 1075.0f), std::clamp(from.y - dy, 5.0f, 1915.0f)}, 1.0);
        game.Advance(1.2);  // the glide after the release
    }
    ADD_FAILURE() << "object " << index << " never came on screen";
    return Christmas(game)["objects"][index];
}

// Taps an object until its state stops changing or it is found.
void TapObject(Game& game, size_t index, int taps) {
    for (int i = 0; i < taps; ++i) {
        Game::Answer object = BringOnScreen(game, index);
        if (object["clickable"] == false) return;
        game.TapAt(object["x"], object["y"]);
        game.Advance(0.1);
    }
}

// Finds every target of the level, as a player does: pan to it and tap until it counts.
void FindEverything(Game& game) {
    Game::Answer objects = Christmas(game)["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]["target"] == true) TapObject(game, i, objects[i]["endState"].get<int>() + 1);
}


Game AtChristmasHome(int chapter = 1, int level = 1) {
    Game game = Game::FreshPlayer()
                    .WithPref("christmas_current_chapter", chapter)
                    .WithPref("christmas_current_lvl", level)
                    .AtScene("ChristmasHome");
    return game;
}

TEST(ChristmasFlow, TheHomeEntryFollowsTheSeasonUnlessTheConfigurationSays) {
    struct Case {
        const char* config;
        int serverTime;
        bool shown;
    } cases[] = {
        {"{}", DECEMBER_15_2026, true},
        {"{}", JULY_1_2026, false},
        {R"({"christmas_event": 0})", DECEMBER_15_2026, false},
        {R"({"christmas_event": 1})", JULY_1_2026, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " at " + std::to_string(c.serverTime));
        Game game = Game::FreshPlayer().AtScene("Home");
        game.Do(std::string("config ") + c.config);
        game.Do("host-send SyncTime OnTimestampSynced " + std::to_string(c.serverTime));
        game.Advance(1.2);
        EXPECT_EQ(game.IsActive("HomeCanvas/ChristmasEntry/Button"), c.shown);
        if (!c.shown) continue;
        game.Tap("HomeCanvas/ChristmasEntry/Button");
        EXPECT_EQ(Settle(game), "ChristmasHome");
        game.Back();
        EXPECT_EQ(Settle(game), "Home");
    }
}

TEST(ChristmasFlow, AWholeLevelIsPlayedByPanningZoomingAndTapping) {
    Game game = AtChristmasHome();
    EXPECT_EQ(game.Do("christmas")["present"], false);
    game.Tap("Canvas/Panel/StartButton");
    // Level 1 fades in plainly, without the level card.
    EXPECT_TRUE(game.Exists("InternalTransitionObject/RawImage"));
    EXPECT_FALSE(game.Exists("InternalTransitionObject/Card"));
    ASSERT_EQ(Settle(game), "ChristmasGame");
    Game::Answer level = Christmas(game);
    ASSERT_EQ(level["present"], true);
    EXPECT_EQ(level["chapter"], 1);
    EXPECT_EQ(level["level"], 1);
    // Zooming in shows fewer objects, zooming back out more.
    auto onScreen = [&] {
        int n = 0;
        const Game::Answer objects = Christmas(game)["objects"];
        for (const auto& o : objects) n += o["onScreen"] == true;
        return n;
    };
    const int before = onScreen();
    game.Do("pinch 540 900 200 700 0.5");
    game.Advance(0.8);
    EXPECT_LT(onScreen(), before);
    game.Do("pinch 540 900 700 200 0.5");
    game.Advance(0.8);

    // Decoys step through their states and never count.
    Game::Answer objects = Christmas(game)["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]["target"] == false) TapObject(game, i, 3);
    const Game::Answer untouched = Christmas(game)["clues"];
    for (const auto& clue : untouched) EXPECT_EQ(clue["found"], 0) << clue.dump();

    // The first of three baubles counts the kind as found; its done mark waits for all three.
    objects = Christmas(game)["objects"];
    size_t firstBauble = 0;
    while (objects[firstBauble]["clueId"] != 1 || objects[firstBauble]["target"] != true) ++firstBauble;
    TapObject(game, firstBauble, 1);
    Game::Answer bauble = Christmas(game)["clues"][0];
    EXPECT_EQ(bauble["count"], 3);
    EXPECT_EQ(bauble["found"], 1);
    EXPECT_EQ(bauble["done"], false);
    EXPECT_EQ(game.Text("Canvas/BottomBar/Viewport/Content/Clue1/Counter"), "1/3");

    FindEverything(game);
    const Game::Answer clues = Christmas(game)["clues"];
    for (const auto& clue : clues) {
        EXPECT_EQ(clue["found"], clue["count"]) << clue.dump();
        EXPECT_EQ(clue["done"], true) << clue.dump();
    }
    // Won once: the progress moved one level, and the dialog comes two seconds later.
    EXPECT_EQ(game.PrefInt("christmas_current_lvl"), 2);
    EXPECT_EQ(game.PrefInt("christmas_passed_lvl"), 1);
    EXPECT_FALSE(game.DialogOpen("ChristmasWinDialog"));
    game.Advance(2.2);
    EXPECT_TRUE(game.DialogOpen("ChristmasWinDialog"));
    EXPECT_EQ(game.PrefInt("christmas_current_lvl"), 2);

    game.Tap("ChristmasWinDialog/panel/Next");
    // Later levels show the level card with the Christmas chapter and level.
    ASSERT_TRUE(game.Exists("InternalTransitionObject/Card"));
    EXPECT_EQ(game.Text("InternalTransitionObject/Card/Title"), "Snow over Marlow Lane");
    EXPECT_EQ(game.Text("InternalTransitionObject/Card/SubTitle"), "Level 2");
    ASSERT_EQ(Settle(game), "ChristmasGame");
    EXPECT_EQ(Christmas(game)["level"], 2);
    const Game::Answer fresh = Christmas(game)["clues"];
    for (const auto& clue : fresh) EXPECT_EQ(clue["found"], 0);

    // The progress is there in the next run.
    game.Restart();
    EXPECT_EQ(game.PrefInt("christmas_current_lvl"), 2);
}

TEST(ChristmasFlow, PauseResumesOnTheBackKeyAndLeadsToTheChristmasHome) {
    Game game = AtChristmasHome();
    game.Tap("Canvas/Panel/StartButton");
    ASSERT_EQ(Settle(game), "ChristmasGame");
    game.Tap("Canvas/TopBar/PauseButton");
    game.Advance(0.6);
    ASSERT_TRUE(game.DialogOpen("ChristmasPauseDialog"));
    EXPECT_EQ(game.engine().time().timeScale, 0.0f);
    game.Back();
    game.Advance(0.6);
    EXPECT_FALSE(game.DialogOpen("ChristmasPauseDialog"));
    EXPECT_EQ(game.engine().time().timeScale, 1.0f);
    EXPECT_EQ(game.SceneName(), "ChristmasGame");

    game.Tap("Canvas/TopBar/PauseButton");
    game.Advance(0.6);
    game.Tap("ChristmasPauseDialog/panel/Home");
    EXPECT_EQ(Settle(game), "ChristmasHome");
    EXPECT_EQ(game.engine().time().timeScale, 1.0f);
    // The level screen's own back key goes to the main home.
    game.Tap("Canvas/Panel/StartButton");
    ASSERT_EQ(Settle(game), "ChristmasGame");
    game.Back();
    EXPECT_EQ(Settle(game), "Home");
}

TEST(ChristmasFlow, AfterTheLastLevelOfTheLastChapterNextOpensTheFirst) {
    Game game = AtChristmasHome(2, 3);
    game.Tap("Canvas/Panel/StartButton");
    ASSERT_EQ(Settle(game), "ChristmasGame");
    EXPECT_EQ(Christmas(game)["chapter"], 2);
    EXPECT_EQ(Christmas(game)["level"], 3);
    FindEverything(game);
    game.Advance(2.2);
    ASSERT_TRUE(game.DialogOpen("ChristmasWinDialog"));
    EXPECT_EQ(game.PrefInt("christmas_current_chapter"), 1);
    EXPECT_EQ(game.PrefInt("christmas_passed_chapter"), 2);
    game.Tap("ChristmasWinDialog/panel/Next");
    ASSERT_EQ(Settle(game), "ChristmasGame");
    EXPECT_EQ(Christmas(game)["chapter"], 1);
    EXPECT_EQ(Christmas(game)["level"], 1);
    // No chapter title goes to the host on the wrap.
    bool titleSent = false;
    const Game::Answer calls = game.Do("host-calls")["calls"];
    for (const auto& call : calls) titleSent |= call["method"] == "recordNextChapterTitle";
    EXPECT_FALSE(titleSent);
}

}  // namespace
