/*
 * Runs a level's countdown out, or nearly out, and checks what follows: an offer of more time, or
 * the loss and the heart it costs. Each case builds its own AdsFlow from an AdsWorld of coins,
 * hearts, economy or config, then drives the game with taps and advanced time. Results are read
 * from the open dialogs, the stored prefs and the level query. Videos go through the ads double: a
 * case marks one loaded, the game shows it, and Watch plays it out before the reward is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/flows/AdsFlowSupport.h"

namespace {

using casebook::test::AdsFlow;
using casebook::test::AdsWorld;

// Ids that tell the two videos apart in the ads double; a show counted under one is not seen under
// the other.
constexpr int HINT_VIDEO = 3;
constexpr int MORE_TIME = 10;

// 199 is one coin short of the 200 that the time costs in the next case (500 down to 300), so this
// pins the lower edge of the offer.
TEST(OutOfTimeFlow, WithTooFewCoinsTheLevelIsLostAtOnceAndAHeartGoes) {
    AdsFlow f(AdsWorld{.coins = 199});
    f.RunOutOfTime();
    EXPECT_FALSE(f.game.DialogOpen("TimeOutDialog"));
    EXPECT_TRUE(f.game.DialogOpen("FailureDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 4);
    EXPECT_EQ(f.Level()["state"], "over");
}

TEST(OutOfTimeFlow, TimeForCoinsIsOfferedOncePerLevelInTheFreeHintEconomy) {
    AdsFlow f(AdsWorld{.coins = 500});
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("TimeOutDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 5);  // no heart is taken by the offer
    f.game.Tap("TimeOutDialog/panel/Buttons/Coins");
    // The 200 coins go at the tap, before any time is given.
    EXPECT_EQ(f.game.PrefInt("wm_coins"), 300);
    EXPECT_EQ(f.Level()["state"], "over");  // the time comes once the dialog has gone
    f.game.Advance(0.7);
    EXPECT_EQ(f.Level()["state"], "ready");
    f.game.Advance(2.5);  // the "+60s" flight, then the seconds
    // Accepts 58.9 to 60.1. Though 2.5 seconds have passed, the clock may have lost about one,
    // because the seconds land after the flight.
    EXPECT_NEAR(f.TimeLeft(), 59.5, 0.6);
    // A found difference shows that the level takes taps again, beyond what its state says.
    f.TapDifference(1);
    EXPECT_TRUE(f.Found(1));

    // The 300 coins left would pay for another 60 seconds, so a missing offer here comes from the
    // once-per-level rule and not from the price.
    f.RunOutOfTime();
    EXPECT_FALSE(f.game.DialogOpen("TimeOutDialog"));  // the second time-out of the level: no offer
    EXPECT_TRUE(f.game.DialogOpen("FailureDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 4);
}

TEST(OutOfTimeFlow, TheCoinEconomyOffersTimeAtEveryTimeOutAndLosesThroughTheLossDialog) {
    // 200 coins buy exactly one extension. The second offer then opens on an empty wallet, so in
    // this economy it does not depend on the balance.
    AdsFlow f(AdsWorld{.coinEconomy = true, .coins = 200});
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("TimeOutDialog"));
    f.game.Tap("TimeOutDialog/panel/Buttons/Coins");
    f.game.Advance(2.6);
    EXPECT_EQ(f.game.PrefInt("wm_coins"), 0);
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("TimeOutDialog"));
    f.game.Tap("TimeOutDialog/panel/Close");
    f.game.Advance(1.5);  // the offer slides out, the loss slides in and breaks a heart
    EXPECT_TRUE(f.game.DialogOpen("LoseEnergyDialog"));
    EXPECT_FALSE(f.game.DialogOpen("FailureDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 4);
    f.game.Tap("LoseEnergyDialog/panel/Retry");
    f.game.Advance(3);
    EXPECT_EQ(f.game.SceneName(), "Game");
    EXPECT_EQ(f.game.PrefInt("current_lvl"), 2);  // a lost level is played again
}

TEST(OutOfTimeFlow, AWatchedVideoBuysSixtySecondsAndTheLevelGoesOn) {
    AdsFlow f(AdsWorld{.coins = 300});
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("TimeOutDialog"));
    // No video is loaded yet, so the button shows its loading state while a load has already been
    // asked for.
    EXPECT_TRUE(f.game.IsActive("TimeOutDialog/panel/Buttons/Video/Loading"));
    EXPECT_GE(f.ads->LoadCount(MORE_TIME), 1);
    f.ads->SendLoaded(MORE_TIME);
    f.game.Frames(1);
    EXPECT_TRUE(f.game.IsActive("TimeOutDialog/panel/Buttons/Video/Video"));
    f.game.Tap("TimeOutDialog/panel/Buttons/Video");
    EXPECT_EQ(f.Shows(MORE_TIME), 1);
    f.ads->Watch(MORE_TIME);
    f.game.Advance(3);
    EXPECT_FALSE(f.game.DialogOpen("TimeOutDialog"));
    // Unchanged coins show that the video paid for the time.
    EXPECT_EQ(f.game.PrefInt("wm_coins"), 300);
    EXPECT_EQ(f.Level()["state"], "ready");
    // 60 seconds were given and at most 3 have run since, so 55 is a loose floor.
    EXPECT_GT(f.TimeLeft(), 55);
}

TEST(OutOfTimeFlow, TheFailureDialogsVideoGivesTheHeartBackAndMoreTime) {
    AdsFlow f(AdsWorld{});
    // Loaded before the time-out, so the video is ready when the dialog's button is tapped.
    f.ads->SetLoaded(MORE_TIME);
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("FailureDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 4);
    f.game.Advance(1.2);  // its buttons fade in
    f.game.Tap("FailureDialog/panel/Buttons/ExtraTime");
    EXPECT_EQ(f.Shows(MORE_TIME), 1);
    f.ads->Watch(MORE_TIME);
    f.game.Advance(3);
    EXPECT_FALSE(f.game.DialogOpen("FailureDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 5);
    EXPECT_EQ(f.Level()["state"], "ready");
    EXPECT_GT(f.TimeLeft(), 55);
}

TEST(OutOfTimeFlow, TheLastHeartOpensTheLivesDialogAndRetryWaitsForLives) {
    AdsFlow f(AdsWorld{.hearts = 1});
    f.RunOutOfTime();
    EXPECT_TRUE(f.game.DialogOpen("FailureDialog"));
    EXPECT_TRUE(f.game.DialogOpen("EnergyDialog"));
    EXPECT_EQ(f.game.PrefInt("wm_hearts"), 0);
    const auto sent = f.game.Host().CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent");
    // Other events may have been sent too, so this looks for one whose first argument, the event
    // name, matches.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(),
                            [](const auto& c) { return std::get<std::string>(c.args[0]) == "game_over"; }));

    // Closed first, so that finding it open after TryAgain proves it was opened anew.
    f.game.Tap("EnergyDialog/panel/Close");
    f.game.Advance(1.5);
    EXPECT_FALSE(f.game.DialogOpen("EnergyDialog"));
    f.game.Tap("FailureDialog/panel/Buttons/TryAgain");
    f.game.Advance(1);
    EXPECT_TRUE(f.game.DialogOpen("EnergyDialog"));  // no hearts: lives first, not the level
    EXPECT_TRUE(f.game.DialogOpen("FailureDialog"));
}

TEST(OutOfTimeFlow, TheOwedHintVideoPlaysOnTheWayToTheFailureDialog) {
    AdsFlow f(AdsWorld{.coins = 100});
    f.ads->SetLoaded(HINT_VIDEO);
    f.game.Tap(AdsFlow::HINT_BUTTON);  // granted now, the video owed
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("FailureDialog"));
    f.game.Advance(1.9);  // 2.3 s after the dialog opened
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);
    // Brackets the delay: nothing at 2.3 s after the dialog opened, one show by 2.8 s.
    f.game.Advance(0.5);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 1);
}

TEST(OutOfTimeFlow, GivingUpTheOfferPlaysTheOwedHintVideoAndLosesTheLevel) {
    // 300 coins bring up the offer first, so the owed video has to wait until the offer is closed.
    AdsFlow f(AdsWorld{.coins = 300});
    f.ads->SetLoaded(HINT_VIDEO);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    f.RunOutOfTime();
    ASSERT_TRUE(f.game.DialogOpen("TimeOutDialog"));
    f.game.Tap("TimeOutDialog/panel/Close");
    f.game.Advance(1);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 1);
    EXPECT_TRUE(f.game.DialogOpen("FailureDialog"));
}

TEST(OutOfTimeFlow, AHintVideoThatClosesWithFiveSecondsLeftGivesTenMore) {
    // With the delay at 0 the video can be watched right after the hint tap, where the cases above
    // see it later.
    AdsFlow f(AdsWorld{.config = R"({"delay_hint_ad": 0})"});
    f.ads->SetLoaded(HINT_VIDEO);
    f.game.Advance(f.TimeLeft() - 5);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    const float before = f.TimeLeft();
    // Guards the premise: with more than five seconds left the rest would test the other branch.
    ASSERT_LE(before, 5.0f);
    f.ads->Watch(HINT_VIDEO);
    f.game.Frames(2);
    // The tolerance covers the two frames that run after the video, about 0.03 s.
    EXPECT_NEAR(f.TimeLeft(), before + 10, 0.1);

    // With more than five seconds left a video gives no time.
    AdsFlow g(AdsWorld{.config = R"({"delay_hint_ad": 0})"});
    g.ads->SetLoaded(HINT_VIDEO);
    g.game.Advance(g.TimeLeft() - 6);
    g.game.Tap(AdsFlow::HINT_BUTTON);
    const float plenty = g.TimeLeft();
    g.ads->Watch(HINT_VIDEO);
    g.game.Frames(2);
    EXPECT_NEAR(g.TimeLeft(), plenty, 0.1);
}

}  // namespace
