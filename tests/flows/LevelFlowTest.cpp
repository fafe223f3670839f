#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/res/AssetBundle.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelPictureLoader.h"
#include "game/levelplay/PictureArea.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/screens/HomeController.h"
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
    return game.WaitForLevel();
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

// Relative luminance of a colour, as contrast ratios are measured for legibility.
double Luminance(engine::Color c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour an image shows at its middle: its sprite's centre pixel tinted by its colour.
engine::Color MiddleColour(const engine::Image& image) {
    engine::Color c = image.color;
    if (!image.sprite || !image.sprite->texture()) return c;
    const engine::Rect r = image.sprite->rect();
    const engine::Texture& t = *image.sprite->texture();
    const uint32_t p =
        t.GetPixel(static_cast<int>(r.x + r.width / 2), t.height() - 1 - static_cast<int>(r.y + r.height / 2));
    return c * engine::Color((p >> 24 & 0xFF) / 255.f, (p >> 16 & 0xFF) / 255.f, (p >> 8 & 0xFF) / 255.f,
                             (p & 0xFF) / 255.f);
}

TEST(LevelFlowThroughTheDriver, TheMissPenaltyRisesFromTheCountdownOnAPlateThatKeepsItLegible) {
    Game game = Game::FreshPlayer().AtScene("Home");
    Game::Answer level = OpenLevel(game, 1, 2);
    ASSERT_EQ(level["present"], true) << level.dump();
    const auto picture = level["picture"];
    game.TapAt(picture[0].get<float>() + 4, picture[1].get<float>() + 4);
    const auto paths = game.Do("find ReduceTimer")["paths"];
    ASSERT_EQ(paths.size(), 1u);
    const std::string popup = paths[0].get<std::string>();

    // It starts just above the countdown bar, over its middle: the seconds come off the timer.
    const engine::Rect at = game.Rect(popup);
    const engine::Rect bar = game.Rect("Canvas/BottomBar/Bar");
    EXPECT_NEAR(at.x + at.width / 2, bar.x + bar.width / 2, bar.width / 8);
    EXPECT_GE(at.y + at.height, bar.y - 40);
    EXPECT_LE(at.y + at.height, bar.y + bar.height / 2);

    // Its text stands on an opaque plate with a strong contrast, whatever photo is behind.
    engine::GameObject* node = game.engine().scenes().active().FindByPath(popup);
    ASSERT_TRUE(node);
    const auto* plate = node->GetComponent<engine::Image>();
    ASSERT_TRUE(plate) << "no plate behind the penalty";
    const engine::Color behind = MiddleColour(*plate);
    EXPECT_GT(behind.a, 0.9f);
    const auto* text = node->Find("Text") ? node->Find("Text")->GetComponent<engine::Text>() : nullptr;
    ASSERT_TRUE(text);
    EXPECT_GE(text->fontSize, 56);
    EXPECT_GE(Contrast(text->color, behind), 7.0);

    // Halfway up it is still nearly opaque; it is gone after its second.
    game.Advance(0.5);
    EXPECT_GT(game.Query(popup + "/Text")["alpha"].get<float>(), 0.8f);
    game.Advance(0.6);
    EXPECT_TRUE(game.Do("find ReduceTimer")["paths"].empty());
}

// The zoom of the upper picture now.
float UpperZoom() { return game::GameController::Current()->gameArea->upArea()->scale(); }

TEST(LevelFlowThroughTheDriver, FiveWheelNotchesZoomToTheLimitAroundThePointerOnEveryScreen) {
    for (const engine::Vec2i screen : {engine::Vec2i{1080, 1920}, engine::Vec2i{540, 960}, engine::Vec2i{720, 1280}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        Game game = Game::FreshPlayer().AtScene("Home").WithScreen(screen);
        Game::Answer level = OpenLevel(game, 1, 2);
        ASSERT_EQ(level["ready"], true) << level.dump();
        // The pointer rests on the difference nearest the middle of the upper picture.
        const Game::Answer frame = level["picture"];
        const float cx = frame[0].get<float>() + frame[2].get<float>() / 2,
                    cy = frame[1].get<float>() + frame[3].get<float>() / 2;
        size_t nearest = 0;
        float best = 1e9f;
        for (size_t i = 0; i < level["differences"].size(); ++i) {
            const auto& d = level["differences"][i];
            const float distance = std::hypot(d["x"].get<float>() - cx, d["y"].get<float>() - cy);
            if (distance < best) best = distance, nearest = i;
        }
        const float px = level["differences"][nearest]["x"].get<float>(),
                    py = level["differences"][nearest]["y"].get<float>();
        const std::string at = std::to_string(px) + " " + std::to_string(py);
        game.Do("wheel " + at + " 4");
        EXPECT_GT(UpperZoom(), 1.7f);
        EXPECT_LT(UpperZoom(), 2.0f);
        game.Do("wheel " + at + " 1");
        EXPECT_FLOAT_EQ(UpperZoom(), 2.0f);
        // The spot under the pointer stayed under it, though the lower picture now reaches under it.
        const Game::Answer after = game.Do("level")["differences"][nearest];
        EXPECT_NEAR(after["x"].get<float>(), px, 0.005f * static_cast<float>(screen.x));
        EXPECT_NEAR(after["y"].get<float>(), py, 0.005f * static_cast<float>(screen.x));
        game.Do("wheel " + at + " -5");
        EXPECT_FLOAT_EQ(UpperZoom(), 1.0f);
    }
    Game game = Game::FreshPlayer();
    EXPECT_NE(game.Try("wheel 540 960 1.5")["error"].get<std::string>().find("whole number"), std::string::npos);
}

// The level id of a story level, from the catalogue.
int StoryLevelId(Game& game, int chapter, int level) {
    auto& levels = game.engine().Get<game::LevelManager>();
    return game::LevelManager::GetLevelInfo(*levels.GetChapter(chapter), level)->Id;
}

// The level's photo as its open pack holds it (decoded), or null when nobody holds it.
std::shared_ptr<engine::Texture> HeldPhoto(int levelId) {
    auto pack = game::BundleAssetsManager::GetAssetBundle(game::BundleAssetsManager::PackName(levelId));
    return pack ? pack->FindCachedTexture(game::BundleAssetsManager::PictureAssetName(levelId)) : nullptr;
}

// The home screen of a player whose play button opens `chapter`-`level`.
Game AtHomeWithPlayOn(int chapter, int level) {
    Game game = Game::FreshPlayer().AtScene("Home");
    game.Do("prefs-set current_chapter int " + std::to_string(chapter));
    game.Do("prefs-set current_lvl int " + std::to_string(level));
    game.Restart();
    return game;
}

// Tapping play starts the level's decodes while the fade plays on the home screen; the
// level screen then takes those pictures instead of decoding them a second time.
TEST(LevelFlowThroughTheDriver, TheLevelScreenTakesThePicturesDecodedWhenTheLevelWasChosen) {
    Game game = AtHomeWithPlayOn(1, 2);
    const int id = StoryLevelId(game, 1, 2);
    Game::Answer loads = game.Do("loads");
    EXPECT_TRUE(loads["prefetch"]["level"].is_null()) << loads.dump();
    const int started = loads["prefetch"]["started"].get<int>();

    game.Tap("HomeCanvas/PlayArea/PlayButton");
    loads = game.Do("loads");
    EXPECT_EQ(game.SceneName(), "Home");  // the fade has only begun
    EXPECT_EQ(loads["prefetch"]["level"], id) << loads.dump();
    EXPECT_EQ(loads["prefetch"]["started"], started + 1);

    const Game::Answer level = game.WaitForLevel();
    EXPECT_EQ(level["id"], id);
    loads = game.Do("loads");
    EXPECT_TRUE(loads["prefetch"]["level"].is_null()) << loads.dump();  // taken by the screen
    EXPECT_EQ(loads["prefetch"]["started"], started + 1) << "the level screen decoded its pictures again";
    EXPECT_EQ(loads["pictures"], 0);
    // The prefetch is gone, so the decoded photo still held is the level screen's.
    EXPECT_NE(HeldPhoto(id), nullptr);
}

// A player who looks at the home screen before tapping play finds the play button's level
// already decoded: the level screen takes those pictures. Leaving for the level list instead
// lets them go.
TEST(LevelFlowThroughTheDriver, TheHomeScreenDecodesThePlayButtonsLevelWhileThePlayerLooksAtIt) {
    Game game = AtHomeWithPlayOn(1, 2);
    const int id = StoryLevelId(game, 1, 2);
    const int started = game.Do("loads")["prefetch"]["started"].get<int>();
    const float delay = game::HomeController::PLAY_LEVEL_PREFETCH_DELAY;

    game.Advance(delay - 0.1f);
    EXPECT_TRUE(game.Do("loads")["prefetch"]["level"].is_null()) << "not while the home screen starts";
    game.Advance(0.2f);
    Game::Answer loads = game.Do("loads");
    EXPECT_EQ(loads["prefetch"]["level"], id) << loads.dump();
    EXPECT_EQ(loads["prefetch"]["started"], started + 1);
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_NE(HeldPhoto(id), nullptr) << "decoded before the tap";

    game.Tap("HomeCanvas/PlayArea/PlayButton");
    EXPECT_EQ(game.Do("loads")["prefetch"]["started"], started + 1) << "the tap decodes nothing more";
    EXPECT_EQ(game.WaitForLevel()["id"], id);
    loads = game.Do("loads");
    EXPECT_TRUE(loads["prefetch"]["level"].is_null()) << loads.dump();  // taken by the screen
    EXPECT_EQ(loads["prefetch"]["started"], started + 1) << "the level screen decoded its pictures again";
    EXPECT_NE(HeldPhoto(id), nullptr);

    // Back home, then to the level list: the home screen's decode goes with it.
    game::SceneNavigator::GoHome();
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    game.Advance(delay + 0.1f);
    EXPECT_EQ(game.Do("loads")["prefetch"]["level"], id);
    game.Tap("HomeCanvas/LevelsButton");
    EXPECT_TRUE(game.Do("loads")["prefetch"]["level"].is_null());
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_EQ(game.SceneName(), "LevelList");
    EXPECT_EQ(HeldPhoto(id), nullptr) << "the play button's photo is still held";
}

// Pictures decoded ahead are let go when another level is chosen before the screen comes,
// and when the player goes to another screen instead: nothing keeps the decoded photos.
TEST(LevelFlowThroughTheDriver, AnotherLevelChosenOrAnotherScreenLetsThePrefetchedPicturesGo) {
    Game game = Game::FreshPlayer().AtScene("Home");
    engine::Engine& engine = game.engine();
    const int first = StoryLevelId(game, 1, 2);
    const int second = StoryLevelId(game, 1, 3);
    const int started = game::LevelPictureLoader::StartedCount(engine);

    game::LevelPictureLoader::Prefetch(engine, first);
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_NE(HeldPhoto(first), nullptr);               // decoded, waiting for its screen
    game::LevelPictureLoader::Prefetch(engine, first);  // the same level again: still the one load
    EXPECT_EQ(game::LevelPictureLoader::StartedCount(engine), started + 1);

    game::LevelPictureLoader::Prefetch(engine, second);
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_EQ(game.Do("loads")["prefetch"]["level"], second);
    EXPECT_EQ(HeldPhoto(first), nullptr) << "the first level's photo is still held";
    EXPECT_NE(HeldPhoto(second), nullptr);

    game::SceneNavigator::GotoLevelList();
    EXPECT_TRUE(game.Do("loads")["prefetch"]["level"].is_null());
    ASSERT_EQ(game.Do("settle 30")["settled"], true);
    EXPECT_EQ(game.SceneName(), "LevelList");
    EXPECT_EQ(HeldPhoto(second), nullptr) << "the second level's photo is still held";
    EXPECT_EQ(game::LevelPictureLoader::StartedCount(engine), started + 2);
}

}  // namespace
