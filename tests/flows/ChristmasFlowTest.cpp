#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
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

// The screen in pixels.
engine::Vec2 ScreenOf(Game& game) {
    const engine::Vec2i s = game.engine().backend().ScreenSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

// A point near `wanted` that no object covers, so a drag starting there presses nothing.
engine::Vec2 FreeSpot(const Game::Answer& objects, engine::Vec2 wanted, engine::Vec2 screen = {1080, 1920}) {
    for (int ring = 0; ring < 12; ++ring) {
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.785f;
            const engine::Vec2 p{std::clamp(wanted.x + 60.0f * ring * std::cos(a), 20.0f, screen.x - 20),
                                 std::clamp(wanted.y + 60.0f * ring * std::sin(a), screen.y * 0.1f, screen.y * 0.86f)};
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
        const engine::Vec2 screen = ScreenOf(game), aim{screen.x / 2, screen.y * 0.47f};
        const float dx = std::clamp(object["x"].get<float>() - aim.x, -screen.x * 0.8f, screen.x * 0.8f);
        const float dy = std::clamp(object["y"].get<float>() - aim.y, -screen.y * 0.65f, screen.y * 0.65f);
        const Game::Answer all = Christmas(game)["objects"];
        const engine::Vec2 from = FreeSpot(all, {aim.x + dx / 2, aim.y + dy / 2}, screen);
        game.Drag(from, {std::clamp(from.x - dx, 5.0f, screen.x - 5), std::clamp(from.y - dy, 5.0f, screen.y - 5)},
                  1.0);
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

namespace {

// Effects played since the start whose clip name contains `name`.
int EffectsPlayed(Game& game, const std::string& name) {
    auto& audio = static_cast<engine::HeadlessBackend&>(game.engine().backend()).recordingAudio();
    int n = 0;
    for (const auto& e : audio.events())
        n += e.kind == engine::RecordingAudioDevice::Event::Kind::Effect && e.clip.find(name) != std::string::npos;
    return n;
}

Game InChristmasLevel(int chapter, int level) {
    Game game = AtChristmasHome(chapter, level);
    game.Tap("Canvas/Panel/StartButton");
    EXPECT_EQ(Settle(game), "ChristmasGame");
    return game;
}

TEST(ChristmasFlow, EveryTapOnTheSceneGetsTheFeedbackOfWhatItLandedOnButADragGetsNone) {
    Game game = InChristmasLevel(1, 1);
    const Game::Answer objects = Christmas(game)["objects"];
    auto first = [&](const char* kind) {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]["kind"] == kind && objects[i]["target"] == false) return i;
        ADD_FAILURE() << "no decoy of kind " << kind;
        return size_t{0};
    };
    struct Case {
        const char* kind;  // the decoy tapped: pines are tagged as trees, snowmen as people
        const char* sound;
        const char* feedback;
    } cases[] = {{"TreeTargetClue", "click_tree", "GameContainer/ClickedTree"},
                 {"FreakClue", "click_person", "GameContainer/ClickedPerson"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Game::Answer object = BringOnScreen(game, first(c.kind));
        const int before = EffectsPlayed(game, c.sound);
        game.TapAt(object["x"], object["y"]);
        EXPECT_EQ(EffectsPlayed(game, c.sound), before + 1);
        ASSERT_TRUE(game.IsActive(c.feedback));
        const engine::Rect at = game.Rect(c.feedback);
        EXPECT_NEAR(at.x + at.width / 2, object["x"].get<float>(), 40);
    }
    // A tap on the snow between the objects: the normal click and feedback.
    const engine::Vec2 snow = FreeSpot(Christmas(game)["objects"], {540, 900});
    const int clicks = EffectsPlayed(game, "click_normal");
    game.TapAt(snow.x, snow.y);
    EXPECT_EQ(EffectsPlayed(game, "click_normal"), clicks + 1);
    EXPECT_TRUE(game.IsActive("GameContainer/Clicked"));
    // A drag pans and gives no feedback at all.
    const int tree = EffectsPlayed(game, "click_tree"), person = EffectsPlayed(game, "click_person");
    game.Drag(snow, {snow.x - 200, snow.y + 150}, 0.5);
    EXPECT_EQ(EffectsPlayed(game, "click_normal"), clicks + 1);
    EXPECT_EQ(EffectsPlayed(game, "click_tree") + EffectsPlayed(game, "click_person"), tree + person);
}

TEST(ChristmasFlow, AClueEntryShowsItsHintInsideTheScreenAndATapOnTheSceneHidesIt) {
    // Chapter 2, level 3 has eight clue kinds: a row wider than the screen.
    Game game = InChristmasLevel(2, 3);
    const std::string bar = "Canvas/BottomBar/Viewport/Content/";
    // The first entry is at the left edge: its tooltip is held 20 pixels inside the screen.
    game.Tap(bar + "Clue1");
    ASSERT_TRUE(game.IsActive("Canvas/HintInfo"));
    EXPECT_EQ(game.Text("Canvas/HintInfo/Info"), "Red baubles hang where you would not expect them.");
    engine::Rect tip = game.Rect("Canvas/HintInfo");
    EXPECT_NEAR(tip.x, 20, 1);
    const engine::Rect first = game.Rect(bar + "Clue1");
    const engine::Rect arrow = game.Rect("Canvas/HintInfo/Arrow");
    EXPECT_NEAR(arrow.x + arrow.width / 2, first.x + first.width / 2, 1);

    // Dragging the row about 100 pixels left leaves the seventh entry cut by the right edge.
    game.Drag({600, 1830}, {500, 1830}, 0.3);
    EXPECT_FALSE(game.IsActive("Canvas/HintInfo"));  // a drag of the row hides it
    engine::Rect seventh = game.Rect(bar + "Clue7");
    ASSERT_LT(seventh.x, 1040);
    ASSERT_GT(seventh.x + seventh.width, 1100);
    // Pressing its visible part brings it fully in (the row moves by the overhang) and
    // puts the tooltip as far right as the screen allows.
    game.TapAt(1030, 1830);
    seventh = game.Rect(bar + "Clue7");
    EXPECT_NEAR(seventh.x + seventh.width, 1080 - 5, 1);  // its cell ends at the edge, the entry 5 inside
    EXPECT_EQ(game.Text("Canvas/HintInfo/Info"), "Turn a street lamp all the way up.");
    tip = game.Rect("Canvas/HintInfo");
    EXPECT_NEAR(tip.x + tip.width, 1080 - 20, 1);

    // A press on the scene hides it.
    const engine::Vec2 snow = FreeSpot(Christmas(game)["objects"], {540, 900});
    game.TapAt(snow.x, snow.y);
    EXPECT_FALSE(game.IsActive("Canvas/HintInfo"));
}

TEST(ChristmasFlow, ALevelLeftUnfinishedDoesNotHoldBackTheNextOne) {
    // Chapter 1, level 3 has seven clue kinds; leave it with some found.
    Game game = InChristmasLevel(1, 3);
    Game::Answer objects = Christmas(game)["objects"];
    for (size_t i = 0, found = 0; i < objects.size() && found < 3; ++i)
        if (objects[i]["target"] == true) {
            TapObject(game, i, objects[i]["endState"].get<int>() + 1);
            ++found;
        }
    game.Back();
    ASSERT_EQ(Settle(game), "Home");
    // Level 1 of chapter 2 has five kinds: found all, it is won normally.
    game.Do("prefs-set christmas_current_chapter int 2");
    game.Do("prefs-set christmas_current_lvl int 1");
    game.Restart();  // back at the Christmas home, with the stored progress read afresh
    game.Tap("Canvas/Panel/StartButton");
    ASSERT_EQ(Settle(game), "ChristmasGame");
    EXPECT_EQ(Christmas(game)["clues"].size(), 5u);
    FindEverything(game);
    game.Advance(2.2);
    EXPECT_TRUE(game.DialogOpen("ChristmasWinDialog"));
    EXPECT_EQ(game.PrefInt("christmas_current_lvl"), 2);
}

TEST(ChristmasFlow, OnAThreeByFourScreenTheWinPanelSitsHigherAndSmaller) {
    struct Case {
        engine::Vec2i screen;
        float height, centreY;  // of the panel, in pixels (the layout is one pixel per unit on both)
    } cases[] = {{{1080, 1440}, 900 * 0.9f, 1440 / 2.0f - 180}, {{1080, 1920}, 900, 1920 / 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Game game = Game::FreshPlayer().WithScreen(c.screen).AtScene("ChristmasHome");
        game.Tap("Canvas/Panel/StartButton");
        ASSERT_EQ(Settle(game), "ChristmasGame");
        FindEverything(game);
        game.Advance(3);
        ASSERT_TRUE(game.DialogOpen("ChristmasWinDialog"));
        const engine::Rect panel = game.Rect("ChristmasWinDialog/panel");
        EXPECT_NEAR(panel.height, c.height, 1);
        EXPECT_NEAR(panel.y + panel.height / 2, c.centreY, 1);
    }
}

}  // namespace
