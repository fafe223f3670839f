#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/res/AssetBundle.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/GameLevel.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

// The preview screens open the win dialog as the level screen does after a win: chapter 2
// level 3 in the free-hint economy (no offer), and chapter 1 level 7 (the video offer).
constexpr const char* PLAIN_WIN = "WinDialogPreview";
constexpr const char* OFFER_WIN = "WinDialogOfferPreview";

void FindEverything(Game& game, const Game::Answer& level) {
    for (const auto& d : level["differences"]) game.TapAt(d["x"].get<float>(), d["y"].get<float>());
}

// An install with progress (free-hint economy) on the home screen, about to play chapter 1
// level 3. The rating prompt was answered at an earlier win, so the win dialog shows uncovered.
Game AboutToPlayLevelThree() {
    return Game::FreshPlayer()
        .WithPref("current_lvl", 3)
        .WithPref("passed_lvl", 2)
        .WithPref("is_rate_us", 1)
        .AtScene("Home");
}

TEST(WinFlow, TheLastFindOpensTheWinDialogAfterThePauseAndNextPlaysTheNextLevel) {
    Game game = AboutToPlayLevelThree();
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    Game::Answer level = game.WaitForLevel();
    ASSERT_EQ(level["present"], true) << level.dump();
    const int chapter = level["chapter"].get<int>(), number = level["level"].get<int>();
    FindEverything(game, level);
    EXPECT_EQ(game.Do("level")["state"], "over");
    game.Advance(1.5);
    EXPECT_FALSE(game.DialogOpen("WinDialog"));
    game.Advance(2.5);  // the win pause, longer after a clue's presentation
    for (int i = 0; i < 300 && !game.DialogOpen("WinDialog"); ++i) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_EQ(game.Text("WinDialog/panel/Title/Level"),
              "Chapter " + std::to_string(chapter) + " · Level " + std::to_string(number));
    game.Advance(2.5);
    const int displayLevel = number + 10 * (chapter - 1);
    const bool offer =
        displayLevel % 10 == 2 || displayLevel % 10 == 4 || displayLevel % 10 == 7 || displayLevel % 10 == 9;
    EXPECT_EQ(game.PrefInt("wm_coins").value_or(0), offer ? 0 : 24);
    game.Tap("WinDialog/panel/Next");
    Game::Answer next = game.WaitForLevel();
    ASSERT_EQ(next["present"], true) << next.dump();
    EXPECT_EQ(next["chapter"].get<int>() * 100 + next["level"].get<int>(),
              game.PrefInt("current_chapter").value_or(0) * 100 + game.PrefInt("current_lvl").value_or(0));
    EXPECT_NE(next["chapter"].get<int>() * 100 + next["level"].get<int>(), chapter * 100 + number);
}

// A long run keeps only the level on screen: once the next level's screen is up, the photo,
// the thumbnail and the template of the level before it are gone, and the new level's photo
// is the one its pack shares.
TEST(WinFlow, TheNextLevelsScreenLetsTheFinishedLevelsPicturesGo) {
    Game game = AboutToPlayLevelThree();
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    Game::Answer level = game.WaitForLevel();
    ASSERT_EQ(level["present"], true) << level.dump();
    const int id = level["id"].get<int>();
    auto& resources = game.engine().Get<engine::Resources>();
    auto photoOf = [](int levelId) -> std::shared_ptr<engine::Texture> {
        auto pack = game::BundleAssetsManager::GetAssetBundle(game::BundleAssetsManager::PackName(levelId));
        return pack ? pack->LoadTexture(game::BundleAssetsManager::PictureAssetName(levelId)) : nullptr;
    };
    std::weak_ptr<engine::Texture> photo = photoOf(id);
    ASSERT_FALSE(photo.expired());
    ASSERT_GE(photo.lock()->width(), 1000);  // the decoded photo, not a thumbnail
    std::weak_ptr<engine::Sprite> thumb;
    if (engine::GameObject* t = resources.LoadPrefab(game::GameLevel::TemplatePath(id)))
        if (auto* image = t->Find("Image") ? t->Find("Image")->GetComponent<engine::Image>() : nullptr)
            thumb = image->sprite;
    ASSERT_FALSE(thumb.expired());

    FindEverything(game, level);
    game.Advance(4);
    for (int i = 0; i < 300 && !game.DialogOpen("WinDialog"); ++i) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    game.Advance(2.5);
    game.Tap("WinDialog/panel/Next");
    Game::Answer next = game.WaitForLevel();
    ASSERT_EQ(next["present"], true) << next.dump();
    ASSERT_NE(next["id"].get<int>(), id);
    EXPECT_TRUE(photo.expired());
    EXPECT_TRUE(thumb.expired());
    auto shown = photoOf(next["id"].get<int>());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(photoOf(next["id"].get<int>()), shown);  // still in use: shared, not decoded again
}

// A player who already answered the rating prompt at an earlier win, so it covers nothing.
Game AfterTheRating(const char* preview) { return Game::FreshPlayer().AtScene(preview).WithPref("is_rate_us", 1); }

TEST(WinFlow, APlainWinPaysItsCoinsAndNextGoesToTheNextLevel) {
    Game game = AfterTheRating(PLAIN_WIN);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_EQ(game.Text("WinDialog/panel/Title/Level"), "Chapter 2 · Level 3");
    EXPECT_FALSE(game.IsActive("WinDialog/panel/RewardGroup"));
    game.Advance(0.5);
    EXPECT_EQ(game.PrefInt("wm_coins"), 0);  // the coins are still flying
    game.Advance(1.0);
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Coins/Value"), "24");
    game.Tap("WinDialog/panel/Next");
    game.Advance(3);
    EXPECT_EQ(game.SceneName(), "Game");
    EXPECT_EQ(game.PrefInt("current_chapter"), 2);
    EXPECT_EQ(game.PrefInt("current_lvl"), 4);
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
}

TEST(WinFlow, TheVideoOfferSaysAdsAreNotAvailableUntilAVideoIsReady) {
    Game game = AfterTheRating(OFFER_WIN);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    EXPECT_TRUE(game.IsActive("WinDialog/panel/RewardGroup"));
    EXPECT_EQ(game.Text("WinDialog/panel/RewardGroup/Coins/Amount"), "+240");
    EXPECT_TRUE(game.IsActive("WinDialog/panel/RewardGroup/AdButton/Loading"));
    game.Advance(1.0);
    game.Host().TakeCalls();
    const Game::Answer tap = game.Tap("WinDialog/panel/RewardGroup/AdButton");
    EXPECT_EQ(tap["hit"], "WinDialog/panel/RewardGroup/AdButton") << tap.dump();
    const auto toasts = game.Host().CallsOf("HostPlayerActivity", "showToast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].args, (game::HostArgs{"Ads is not available, try again later."}));
    EXPECT_FALSE(game.Host().CallsOf("adbridge.HostAdBridge", "loadAd").empty());
    EXPECT_TRUE(game.Host().CallsOf("adbridge.HostAdBridge", "showAd").empty());
    game.Advance(3);
    EXPECT_EQ(game.PrefInt("wm_coins").value_or(0), 0);  // no plain coins on an offered level
    EXPECT_TRUE(game.DialogOpen("WinDialog"));
}

TEST(WinFlow, AWatchedVideoPaysTheBonusWhenItCloses) {
    Game game = AfterTheRating(OFFER_WIN);
    game.Host().Answer("adbridge.HostAdBridge", "isAdLoadedWhenShow", true);
    game.Host().Inject("AndroidAdBridge", "OnAdLoaded", "7");
    game.Advance(1.0);
    EXPECT_TRUE(game.IsActive("WinDialog/panel/RewardGroup/AdButton/Video"));
    game.Tap("WinDialog/panel/RewardGroup/AdButton");
    ASSERT_EQ(game.Host().CallsOf("adbridge.HostAdBridge", "showAd").size(), 1u);
    game.Host().Inject("AndroidAdBridge", "OnAdRewarded", "7");
    game.Advance(0.1);
    EXPECT_EQ(game.PrefInt("wm_coins").value_or(0), 0);  // paid only when the video closes
    game.Host().Inject("AndroidAdBridge", "OnAdClosed", "7");
    game.Advance(1.5);
    EXPECT_EQ(game.PrefInt("wm_coins"), 240);
    EXPECT_FALSE(game.IsActive("WinDialog/panel/RewardGroup/AdButton"));
}

TEST(WinFlow, TheBackKeyLeavesForTheLevelList) {
    Game game = AfterTheRating(PLAIN_WIN);
    game.Advance(1.5);
    game.Back();
    EXPECT_TRUE(game.DialogOpen("WinDialog"));  // the dialog keeps the key and leaves
    game.Advance(3);
    EXPECT_EQ(game.SceneName(), "LevelList");
}

TEST(WinFlow, TheRatingIsAskedAtTheFirstWinFromChapterOneLevelSix) {
    Game game = Game::FreshPlayer().AtScene(OFFER_WIN);  // chapter 1 level 7
    EXPECT_EQ(game.PrefInt("is_rate_us"), 1);
    EXPECT_TRUE(game.DialogOpen("RateUsDialog"));
}

}  // namespace
