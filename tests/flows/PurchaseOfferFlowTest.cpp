/*
 * Plays the purchase offer through the running game on a scripted host, from the level that
 * triggers it to its closing, its payment and the wait before the next one. A player is built from
 * saved values, PlayLevel restarts the game into a level at an injected server time, and the tests
 * then tap, let game time pass and read back dialogs, texts, prefs and the level clock. The end
 * time saved in iap_guide_end_time links the steps: the checks on the countdown, the floating
 * button and the next offer are all measured against it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/economy/WalletManager.h"
#include "host/ScriptedHost.h"
#include "tests/flows/support/Game.h"

namespace {

using casebook::test::Game;

// Server times are in seconds and injected, so the end of a window can be worked out from this
// value.
constexpr int NOW = 1800000000;
constexpr int HOUR = 3600;
constexpr const char* OFFER = "IapGuideDialog";
constexpr const char* FLOAT_BUTTON = "Canvas/FloatIAPGuide/Button";
constexpr const char* FLOAT_TIME = "Canvas/FloatIAPGuide/Button/Time/Text";
constexpr const char* PAYMENT = "PaymentController";

// A player in the coin economy with 200 coins, opening display level `displayLevel` from the
// home screen's play button at server time `now`.
void PlayLevel(Game& game, int displayLevel, int now) {
    // Turns the display level into a chapter and a level of ten: 20 gives current 2 and 10, passed
    // 1 and 9. Level 11 gives current 2 and 1, passed 0 and 10, so passed_chapter is counted from
    // zero while current_chapter is counted from one.
    game.Do("prefs-set current_chapter int " + std::to_string((displayLevel - 1) / 10 + 1));
    game.Do("prefs-set current_lvl int " + std::to_string((displayLevel - 1) % 10 + 1));
    game.Do("prefs-set passed_chapter int " + std::to_string((displayLevel - 2) / 10));
    game.Do("prefs-set passed_lvl int " + std::to_string((displayLevel - 2) % 10 + 1));
    // The prefs are written before the restart so the new run starts from them, and the time is
    // injected before the tap so the level opens with it.
    game.Restart();
    game.Host().Inject("SyncTime", "OnTimestampSynced", std::to_string(now));
    game.Frames(1);
    game.Tap("HomeCanvas/PlayArea/PlayButton");
    game.WaitForLevel();
}

// The 200 coins and zero hints are the baseline for the sums checked after a purchase.
Game CoinEconomyPlayer() {
    return Game::FreshPlayer()
        .AtScene("Home")
        .WithPref("chk_hfc_enable", 1)
        .WithPref("hcnab", 1)
        .WithPref("is_rate_us", 1)
        .WithPref("wm_coins", 200)
        .WithPref("free_hint_count", 0);
}

float TimeLeft(Game& game) { return game.Do("level")["timeLeft"].get<float>(); }

TEST(PurchaseOfferFlow, TheOfferOfLevelTwentyPausesTheLevelCountsDownAndClosingItResumes) {
    Game game = CoinEconomyPlayer();
    PlayLevel(game, 20, NOW);
    game.Advance(1.2);
    ASSERT_TRUE(game.DialogOpen(OFFER));
    EXPECT_EQ(game.Do("level")["state"], "pause");
    const int end = game.PrefInt("iap_guide_end_time").value_or(0);
    // The window lasts three hours from the moment it opens. The 30 seconds of slack cover the
    // game time that passes between the time sync and the offer.
    EXPECT_GE(end, NOW + 3 * HOUR);
    EXPECT_LE(end, NOW + 3 * HOUR + 30);
    EXPECT_EQ(game.Text(std::string(OFFER) + "/panel/Goods/Coins/Count"), "4000 COINS");
    EXPECT_EQ(game.Text(std::string(OFFER) + "/panel/Goods/Hints/Count"), "20 HINTS");
    EXPECT_EQ(game.Text(std::string(OFFER) + "/panel/Buy/Label"), "2.99");
    EXPECT_EQ(game.Text(std::string(OFFER) + "/panel/OldPrice"), "$ 5.99");
    EXPECT_EQ(game.Text(std::string(OFFER) + "/panel/Off/Text"), "50%");
    EXPECT_TRUE(game.IsActive(std::string(OFFER) + "/panel/Sub"));  // never bought anything
    EXPECT_TRUE(game.IsActive(FLOAT_BUTTON));
    const float frozen = TimeLeft(game);
    const std::string before = game.Text(FLOAT_TIME);
    ASSERT_EQ(before.size(), 8u) << before;  // HH:MM:SS
    // Just under three hours are left, so the hour already reads 02.
    EXPECT_EQ(before.substr(0, 3), "02:");
    game.Advance(3);
    // Comparing the texts as strings works because the fixed-width HH:MM:SS form sorts in time
    // order.
    EXPECT_LT(game.Text(FLOAT_TIME), before);  // counts down
    EXPECT_EQ(game.Text(std::string(OFFER) + "/panel/Timer/Text"), game.Text(FLOAT_TIME));
    EXPECT_EQ(TimeLeft(game), frozen);  // the level waits under the offer

    game.Tap(std::string(OFFER) + "/panel/Close");
    game.Advance(1);
    EXPECT_FALSE(game.DialogOpen(OFFER));
    EXPECT_EQ(game.Do("level")["state"], "ready");
    game.Advance(2);
    EXPECT_LT(TimeLeft(game), frozen);
    EXPECT_TRUE(game.IsActive(FLOAT_BUTTON));  // the window stays open

    // The floating button opens the offer again, and its back key resumes the level too.
    game.Tap(FLOAT_BUTTON);
    game.Advance(0.7);
    ASSERT_TRUE(game.DialogOpen(OFFER));
    // The clock ran between the two openings, so the second pause needs its own reference value.
    const float underSecond = TimeLeft(game);
    game.Advance(1);
    EXPECT_EQ(TimeLeft(game), underSecond);
    game.Back();
    game.Advance(1);
    EXPECT_FALSE(game.DialogOpen(OFFER));
    game.Advance(1);
    EXPECT_LT(TimeLeft(game), underSecond);
}

TEST(PurchaseOfferFlow, BuyingTheOfferGrantsItsBundleOnceEndsTheWindowAndHidesTheButton) {
    Game game = CoinEconomyPlayer();
    PlayLevel(game, 20, NOW);
    game.Advance(1.2);
    ASSERT_TRUE(game.DialogOpen(OFFER));
    // Takes the calls recorded so far, so the one purchase call expected below can only come from
    // the Buy tap.
    game.Host().TakeCalls();
    game.Tap(std::string(OFFER) + "/panel/Buy");
    const auto purchases = game.Host().CallsOf("HostPlayerActivity", "purchaseCoins");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(std::get<std::string>(purchases[0].args.at(0)), "mega_offer");
    // A failure changes nothing: the offer stays, and so does the window.
    game.Host().Inject(PAYMENT, "PaymentFailure", "cancelled");
    game.Advance(1);
    EXPECT_TRUE(game.DialogOpen(OFFER));
    EXPECT_GT(game.PrefInt("iap_guide_end_time").value_or(0), NOW);
    EXPECT_EQ(game.PrefInt("wm_coins"), 200);

    game.Tap(std::string(OFFER) + "/panel/Buy");
    game.Host().Inject(PAYMENT, "PaymentSuccess", "coin_5");  // not the product being bought
    game.Advance(0.5);
    EXPECT_EQ(game::WalletManager::Instance().Coins(), 200);
    game.Host().Inject(PAYMENT, "PaymentSuccess", "mega_offer");
    game.Host().Inject(PAYMENT, "PaymentSuccess", "mega_offer");  // a repeated answer
    game.Advance(3);
    // 200 + 4000 = 4200; granting the repeated answer as well would give 8200.
    EXPECT_EQ(game.PrefInt("wm_coins"), 4200);
    EXPECT_EQ(game.PrefInt("free_hint_count"), 20);
    EXPECT_EQ(game.PrefInt("wm_pending_coins").value_or(0), 0);
    EXPECT_EQ(game.PrefInt("wm_pending_hints").value_or(0), 0);
    // Compared without a fallback, so the pref has to exist and hold zero; a missing one fails
    // here.
    EXPECT_EQ(game.PrefInt("iap_guide_end_time"), 0);
    EXPECT_EQ(game.PrefInt("is_purchased"), 1);
    EXPECT_FALSE(game.DialogOpen(OFFER));
    EXPECT_FALSE(game.IsActive(FLOAT_BUTTON));
    EXPECT_EQ(game.Do("level")["state"], "ready");
}

TEST(PurchaseOfferFlow, TheOfferIsNotMadeAgainWithinFiveHoursOfTheLastWindowsEnd) {
    Game game = CoinEconomyPlayer();
    PlayLevel(game, 20, NOW);
    game.Advance(1.2);
    ASSERT_TRUE(game.DialogOpen(OFFER));
    const int end = game.PrefInt("iap_guide_end_time").value_or(0);
    // The steps share one game and its saved window, so their order matters: the last one opens a
    // new window and would spoil the steps before it if moved up.
    struct Step {
        int displayLevel;
        int now;
        bool offer;
    } steps[] = {
        {20, end - 60, false},  // the window is still open
        {20, end + 10, false},  // it ended, but less than five hours ago
        {20, end + 5 * HOUR - 60, false},
        {20, end + 5 * HOUR + 10, true},
    };
    for (const Step& s : steps) {
        // Labels a failure with the seconds from the window's end: -60, 10, 17940 or 18010.
        SCOPED_TRACE(s.now - end);
        PlayLevel(game, s.displayLevel, s.now);
        game.Advance(1.5);
        EXPECT_EQ(game.DialogOpen(OFFER), s.offer);
        // The floating button shows while a window is open: the old one, or the new one.
        EXPECT_EQ(game.IsActive(FLOAT_BUTTON), s.now < end || s.offer);
    }
}

TEST(PurchaseOfferFlow, WithoutAnOfferDueAChaptersOpeningCaseFileStillKeepsTheLevelWaiting) {
    Game game = CoinEconomyPlayer();
    PlayLevel(game, 11, NOW);  // chapter 2 level 1: no offer, the case file opens
    game.Advance(1.5);
    ASSERT_TRUE(game.DialogOpen("CaseInfoDialog"));
    EXPECT_FALSE(game.DialogOpen(OFFER));
    // With no offer in play, the case file alone has to hold the level clock, which is why the
    // exact value is compared after three seconds.
    const float waiting = TimeLeft(game);
    game.Advance(3);
    EXPECT_EQ(TimeLeft(game), waiting);
}

}  // namespace
