#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/TimeUtil.h"
#include "host/ScriptedAds.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

constexpr int DOUBLE = 7;
constexpr int FREE_COIN = 4;
constexpr const char* SPIN = "SpinRewardDialog";
constexpr const char* AD_BUTTON = "WinDialog/panel/RewardGroup/AdButton";

// Chapter 2 level 2 won in the free-hint economy with 3 hearts; with this seed its win
// dialog offers the lucky spin for a video.
Game SpinOffer() {
    Game game = Game::FreshPlayer().AtScene("WinDialogSpinPreview").WithSeed(1).WithPref("is_rate_us", 1);
    game.Advance(1.0);
    return game;
}

int Coins() { return game::WalletManager::Instance().Coins(); }

// What a grid cell pays, read from what it shows.
std::string CellKind(Game& game, int cell) {
    const std::string bg = std::string(SPIN) + "/panel/Grid/Item" + std::to_string(cell) + "/Bg";
    if (game.IsActive(bg + "/Coin")) return "coins";
    if (game.IsActive(bg + "/Heart/Infinity")) return "unlimited";
    if (game.IsActive(bg + "/Heart")) return "hearts";
    return "other";
}

// The cells marked as won.
std::vector<int> WonCells(Game& game) {
    std::vector<int> won;
    for (int i = 0; i < 9; ++i)
        if (game.IsActive(std::string(SPIN) + "/panel/Grid/Item" + std::to_string(i) + "/Bg/Won")) won.push_back(i);
    return won;
}

// The spin opened over a win (3 hearts, free-hint economy) with `seed`, played to its first prize.
Game FirstSpin(uint64_t seed) {
    Game game = Game::FreshPlayer().AtScene("SpinRewardDialogPreview").WithSeed(seed).WithPref("is_rate_us", 1);
    game.Advance(9);
    return game;
}

TEST(LuckySpinFlow, TheWinsSpinOfferOpensTheSpinAfterAWatchedVideoAndPaysItsPrizeOnce) {
    Game game = SpinOffer();
    ASSERT_TRUE(game.IsActive("WinDialog/panel/RewardGroup/Spin"));
    host::ScriptedAds ads(game.Host());
    ads.SendLoaded(DOUBLE);
    game.Tap(AD_BUTTON);
    ads.Watch(DOUBLE);
    game.Advance(0.5);
    ASSERT_TRUE(game.DialogOpen(SPIN));
    const int before = Coins();
    game.Advance(9);  // the longest spin, the pay delay and the fly-in
    // The won cell says what was paid.
    const auto& wallet = game::WalletManager::Instance();
    const int won = Coins() - before;
    const std::vector<int> cells = WonCells(game);
    ASSERT_EQ(cells.size(), 1u);
    const std::string kind = CellKind(game, cells[0]);
    const std::string bg = std::string(SPIN) + "/panel/Grid/Item" + std::to_string(cells[0]) + "/Bg";
    if (kind == "coins") {
        EXPECT_EQ("+" + std::to_string(won), game.Text(bg + "/Amount"));
    } else if (kind == "hearts") {
        EXPECT_EQ(won, 0);
        EXPECT_EQ("+" + std::to_string(wallet.Hearts() - 3), game.Text(bg + "/Heart/Number"));
    } else {
        EXPECT_EQ(kind, "unlimited");
        EXPECT_TRUE(wallet.IsHeartsInfinite());
    }
    EXPECT_TRUE(game.IsActive(std::string(SPIN) + "/panel/SpinAgain"));  // the first prize offers one more spin
    EXPECT_EQ(game.PrefInt("wm_pending_coins").value_or(0), 0);
    EXPECT_EQ(game.PrefInt("wm_pending_hearts").value_or(0), 0);
    game.Advance(5);
    EXPECT_EQ(Coins() - before, won);  // paid once
}

TEST(LuckySpinFlow, AVideoClosedEarlyGivesNoSpin) {
    Game game = SpinOffer();
    host::ScriptedAds ads(game.Host());
    ads.SendLoaded(DOUBLE);
    game.Tap(AD_BUTTON);
    ads.CloseEarly(DOUBLE);
    game.Advance(2);
    EXPECT_FALSE(game.DialogOpen(SPIN));
}

// The spin opened over the win dialog (as its video's reward opens it), played to its first
// prize; the first seed whose two prizes are both coins.
TEST(LuckySpinFlow, TheSecondSpinNeedsAVideoNeverLandsOnTheFirstPrizeAndCoinsEndWithOK) {
    const std::string again = std::string(SPIN) + "/panel/SpinAgain";
    const std::string ok = std::string(SPIN) + "/panel/OK";
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        Game game = FirstSpin(seed);
        const std::vector<int> first = WonCells(game);
        ASSERT_EQ(first.size(), 1u) << seed;
        if (CellKind(game, first[0]) != "coins") continue;
        SCOPED_TRACE(seed);
        host::ScriptedAds ads(game.Host());
        ASSERT_TRUE(game.IsActive(again));
        EXPECT_FALSE(game.IsActive(ok));
        const int afterFirst = Coins();
        // Not ready: the button waits for a video.
        EXPECT_FALSE(game.Query(again)["interactable"].get<bool>());
        ads.SendLoaded(DOUBLE);
        game.Frames(1);
        EXPECT_TRUE(game.Query(again)["interactable"].get<bool>());
        game.Tap(again);
        ads.CloseEarly(DOUBLE);
        game.Advance(1);
        EXPECT_TRUE(game.IsActive(again));  // no reward, no spin
        EXPECT_EQ(WonCells(game).size(), 1u);
        ads.SendLoaded(DOUBLE);
        game.Frames(1);
        game.Tap(again);
        ads.Watch(DOUBLE);
        game.Advance(0.2);
        EXPECT_FALSE(game.IsActive(again));
        game.Advance(7);                                             // the longest spin and the pay delay
        if (!game.DialogOpen(SPIN) || !game.IsActive(ok)) continue;  // hearts or unlimited lives
        const std::vector<int> both = WonCells(game);
        ASSERT_EQ(both.size(), 2u);
        EXPECT_TRUE(both[0] == first[0] || both[1] == first[0]);
        const int second = both[0] == first[0] ? both[1] : both[0];
        EXPECT_EQ(CellKind(game, second), "coins");
        game.Advance(2);
        EXPECT_GT(Coins(), afterFirst);
        EXPECT_FALSE(game.IsActive(again));  // at most two spins
        EXPECT_TRUE(game.DialogOpen(SPIN));  // coins: the dialog stays until OK
        game.Tap(ok);
        game.Advance(1);
        EXPECT_FALSE(game.DialogOpen(SPIN));
        // The frozen time under the spin is restored by the next scene.
        game.Tap("WinDialog/panel/Next");
        Game::Answer level = game.WaitForLevel();
        const float start = level["timeLeft"].get<float>();
        game.Advance(2);
        EXPECT_LT(game.Do("level")["timeLeft"].get<float>(), start);
        return;
    }
    FAIL() << "no seed gave coins twice";
}

TEST(LuckySpinFlow, UnlimitedLivesExtendTheWindowAndAnnounceTheirTenMinutes) {
    // The first seed whose first prize is the unlimited lives.
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        Game game = FirstSpin(seed);
        const std::vector<int> won = WonCells(game);
        ASSERT_EQ(won.size(), 1u) << seed;
        if (CellKind(game, won[0]) != "unlimited") continue;
        SCOPED_TRACE(seed);
        EXPECT_TRUE(game::WalletManager::Instance().IsHeartsInfinite());
        const int now = game::TimeUtil::GetCurrentServerUnixTimeStamp();
        const int end = game.PrefInt(game::UserStrategy::INFINITE_LIFE_END_TIME_KEY).value_or(0);
        EXPECT_GE(end, now + 590);
        EXPECT_LE(end, now + 600);
        ASSERT_TRUE(game.DialogOpen("GiftRemindDialog"));
        EXPECT_EQ(game.Text("GiftRemindDialog/panel/Message"), "Limit: 10 mins");
        EXPECT_TRUE(game.DialogOpen(SPIN));  // the second spin is still offered under the notice
        EXPECT_TRUE(game.IsActive(std::string(SPIN) + "/panel/SpinAgain"));
        return;
    }
    FAIL() << "no seed gave the unlimited lives";
}

TEST(LuckySpinFlow, HeartsWonOnTheSecondSpinFlyInAndCloseTheDialog) {
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        Game game = FirstSpin(seed);
        const std::vector<int> first = WonCells(game);
        ASSERT_EQ(first.size(), 1u) << seed;
        if (game.DialogOpen("GiftRemindDialog")) continue;
        const int heartsBefore = game::WalletManager::Instance().Hearts();
        host::ScriptedAds ads(game.Host());
        ads.SendLoaded(DOUBLE);
        game.Frames(1);
        game.Tap(std::string(SPIN) + "/panel/SpinAgain");
        ads.Watch(DOUBLE);
        // Until the dialog closes or shows its OK, remembering the marked cells and what they pay.
        std::vector<int> both;
        std::vector<std::string> kinds;
        for (int i = 0; i < 120 && game.DialogOpen(SPIN) && !game.IsActive(std::string(SPIN) + "/panel/OK"); ++i) {
            both = WonCells(game);
            kinds.clear();
            for (int cell : both) kinds.push_back(CellKind(game, cell));
            game.Advance(0.1);
        }
        if (game.DialogOpen(SPIN)) continue;  // coins: the dialog stays with its OK
        ASSERT_EQ(both.size(), 2u) << seed;
        const size_t secondAt = both[0] == first[0] ? 1 : 0;
        if (kinds[secondAt] != "hearts") continue;
        SCOPED_TRACE(seed);
        EXPECT_NE(both[secondAt], first[0]);
        game.Advance(2);
        EXPECT_FALSE(game.DialogOpen(SPIN));
        EXPECT_GT(game::WalletManager::Instance().Hearts(), heartsBefore);
        EXPECT_LE(game::WalletManager::Instance().Hearts(), 5);
        EXPECT_EQ(game.PrefInt("wm_pending_hearts").value_or(0), 0);
        return;
    }
    FAIL() << "no seed gave hearts on the second spin";
}

TEST(ShopFlow, TheFreeCoinsRowPaysItsCoinsForAWatchedVideo) {
    Game game = Game::FreshPlayer()
                    .AtScene("Home")
                    .WithPref("chk_hfc_enable", 1)
                    .WithPref("hcnab", 0)
                    .WithPref("wm_coins", 150);
    host::ScriptedAds ads(game.Host());
    game.Tap("HomeCanvas/TopBar/CoinGroup/PlusButton");
    game.Advance(0.7);
    const std::string row = "ShopDialog/panel/Content/Rows/FreeCoins";
    EXPECT_EQ(game.Text(row + "/Amount"), "+ 200");
    game.Tap(row);  // no video yet
    EXPECT_EQ(game.Host().CallsOf("HostPlayerActivity", "showToast").size(), 1u);
    ads.SendLoaded(FREE_COIN);
    game.Tap(row);
    ads.CloseEarly(FREE_COIN);
    game.Advance(2);
    EXPECT_EQ(Coins(), 150);
    ads.SendLoaded(FREE_COIN);
    game.Tap(row);
    ads.Watch(FREE_COIN);
    game.Advance(2);
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(game.PrefInt("wm_coins"), 350);
}

}  // namespace
