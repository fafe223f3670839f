#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/core/Engine.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/DeviceClock.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

void FindEverything(Game& game, const Game::Answer& level) {
    for (const auto& d : level["differences"]) game.TapAt(d["x"].get<float>(), d["y"].get<float>());
    EXPECT_EQ(game.Do("level")["state"], "over");
}

// A player with progress (free-hint economy: a plain win pays 24) continues at chapter 1
// level 3, which offers no video, and finds every difference; its win dialog is not open yet.
Game WinLevelThree() {
    Game game = Game::FreshPlayer().WithPref("current_lvl", 3).WithPref("passed_lvl", 2).AtScene("Home");
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    const Game::Answer level = game.WaitForLevel();
    EXPECT_EQ(level["level"], 3) << level.dump();
    FindEverything(game, level);
    EXPECT_FALSE(game.DialogOpen("WinDialog"));
    return game;
}

TEST(EconomyFlow, AWinStoresItsCoinsWithTheProgressAndTheWinDialogPaysThemOnce) {
    Game game = WinLevelThree();
    // Before any dialog: the progress and the win's coins are on disk together.
    EXPECT_EQ(game.PrefInt("current_lvl"), 4);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), 24);
    EXPECT_EQ(game.PrefInt("wm_coins").value_or(0), 0);
    for (int i = 0; i < 600 && !game.DialogOpen("WinDialog"); ++i) game.Frames(1);
    ASSERT_TRUE(game.DialogOpen("WinDialog"));
    game.Advance(0.2);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), 24);  // the fly-in took the win's reservation over
    game.Advance(2);
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), std::nullopt);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Coins/Value"), "24");
    game.Restart();
    game.Advance(1);
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
}

TEST(EconomyFlow, AWinWhoseDialogNeverOpenedIsPaidOnceInTheNextRun) {
    Game game = WinLevelThree();
    game.Restart();  // the player leaves during the win pause
    EXPECT_EQ(game.PrefInt("current_lvl"), 4);
    for (int run = 0; run < 2; ++run) {
        // The wallet credits what was owed when the next run first uses it: here a level's start.
        game.Tap("HomeCanvas/PlayArea/PlayButton");
        game.WaitForLevel();
        EXPECT_EQ(game.PrefInt("wm_coins"), 24) << "run " << run;
        EXPECT_EQ(game.PrefInt("wm_pending_coins"), std::nullopt) << "run " << run;
        game.Restart();
    }
}

TEST(EconomyFlow, CoinsStillFlyingWhenThePlayerLeavesAreCreditedOnce) {
    // 24 coins fly in; the rating prompt was answered at an earlier win.
    Game game = Game::FreshPlayer().AtScene("WinDialogPreview").WithPref("is_rate_us", 1);
    game.Advance(0.2);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), 24);
    game.Back();  // to the level list: the scene change cuts the flight short
    game.Advance(3);
    EXPECT_EQ(game.SceneName(), "LevelList");
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
    EXPECT_EQ(game.PrefInt("wm_pending_coins"), std::nullopt);
    game.Restart();
    game.Advance(1);
    EXPECT_EQ(game.PrefInt("wm_coins"), 24);
}

TEST(EconomyFlow, HeartsComeBackOnTheServerClockAcrossRestartsWhateverTheDeviceClockSays) {
    const int now = static_cast<int>(std::time(nullptr));
    Game game = Game::FreshPlayer()
                    .WithPref("chk_hfc_enable", 1)
                    .WithPref("wm_hearts", 2)
                    .WithPref("wm_cdt", now - 1500)  // 25 minutes ago: two hearts came back meanwhile
                    .AtScene("WinDialogPreview");
    game.Frames(1);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Icon/Count"), "4");
    EXPECT_NEAR(game.PrefInt("wm_cdt").value_or(0), now - 300, 2);

    // The server answers; then the player moves the device clock a day on.
    game.Host().Inject("SyncTime", "OnTimestampSynced", std::to_string(now));
    game.Frames(2);
    game.engine().Get<game::DeviceClock>().SetUnixTime(static_cast<int64_t>(now) + 86400);
    game.Frames(2);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Icon/Count"), "4");

    // Five minutes of server time later the fifth heart is back.
    game.engine().manualClock()->Advance(301);
    game.Frames(2);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Icon/Count"), "5");
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Value"), "Full");
    EXPECT_EQ(game.PrefInt("wm_cdt"), 0);
    game.Restart();
    game.Frames(1);
    EXPECT_EQ(game.PrefInt("wm_hearts"), 5);
}

TEST(EconomyFlow, AnUnlimitedWindowShowsOnTheHeartCounterAndMakesHeartsFree) {
    Game game = Game::FreshPlayer().AtScene("WinDialogPreview");
    game.Frames(1);
    // No server answer: the economy runs on the device clock, held still here.
    const int64_t now = std::time(nullptr);
    auto& deviceClock = game.engine().Get<game::DeviceClock>();
    deviceClock.SetUnixTime(now);
    game::UserStrategy::AddInfiniteLifeEndTime();
    game.Frames(1);
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Icon/Count"), "");
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Value"), "10:00");
    EXPECT_TRUE(game.IsActive("WinDialog/TopBar/Hearts/Unlimited"));
    EXPECT_EQ(game::WalletManager::Instance().ConsumeHeart(), 5);
    deviceClock.SetUnixTime(now + 601);
    game.Frames(70);  // the counter refreshes once a second
    EXPECT_EQ(game.Text("WinDialog/TopBar/Hearts/Value"), "Full");
    EXPECT_EQ(game::WalletManager::Instance().ConsumeHeart(), 4);
}

TEST(EconomyFlow, TheLivesDialogWithSomeHeartsSaysWhenTheNextOneComes) {
    Game game = Game::FreshPlayer().AtScene("Home");
    // No server answer: the economy runs on the device clock, held still here.
    const int64_t now = std::time(nullptr);
    auto& deviceClock = game.engine().Get<game::DeviceClock>();
    deviceClock.SetUnixTime(now);
    game::WalletManager::Instance().ConsumeHeart();
    game::WalletManager::Instance().ConsumeHeart();
    game.Tap("HomeCanvas/TopBar/EnergyGroup");
    game.Advance(0.7);
    ASSERT_TRUE(game.DialogOpen("EnergyDialog"));
    const std::string tip = "EnergyDialog/panel/Content/Normal/Tip";
    EXPECT_EQ(game.Text("EnergyDialog/panel/Content/Normal/Heart/Count"), "3");
    EXPECT_FALSE(game.IsActive("EnergyDialog/panel/Content/Normal/Buttons"));
    EXPECT_TRUE(game.IsActive(tip));
    EXPECT_EQ(game.Text(tip), "NEXT LIFE IN 10:00");
    deviceClock.SetUnixTime(now + 75);
    game.Frames(1);
    EXPECT_EQ(game.Text(tip), "NEXT LIFE IN 08:45");
    // The heart comes, the next one is counted.
    deviceClock.SetUnixTime(now + 601);
    game.Frames(70);
    EXPECT_EQ(game.Text("EnergyDialog/panel/Content/Normal/Heart/Count"), "4");
    EXPECT_EQ(game.Text(tip), "NEXT LIFE IN 09:59");
}

TEST(EconomyFlow, TheFirstRunChoosesTheEconomyFromTheStoredProgress) {
    struct Case {
        int level;  // 0: no stored progress
        bool coinEconomy;
        int coins;
    } cases[] = {{0, true, 200}, {1, true, 200}, {3, false, 0}};
    for (const Case& c : cases) {
        Game game = c.level ? Game::FreshPlayer().WithPref("current_lvl", c.level).AtScene("Home").Start()
                            : Game::FreshPlayer().AtScene("Home").Start();
        EXPECT_EQ(game::WalletManager::Instance().Coins(), c.coins) << c.level;
        EXPECT_EQ(game.PrefInt("hcnab"), c.coinEconomy ? 1 : 0) << c.level;
        game.Restart();
        EXPECT_EQ(game::UserStrategy::ShouldHintCostCoin(), c.coinEconomy) << c.level;
    }
}

}  // namespace
