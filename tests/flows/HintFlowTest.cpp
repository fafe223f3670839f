/*
 * Checks how a hint in a level is paid for and when it appears. A tap on the hint button spends a
 * free hint, shows the hint and leaves a video owed until the win, or plays an ad first; the
 * economy, the stock of free hints and the config decide which. Most tests use AdsFlow, whose
 * scripted ads stay unloaded until the test says otherwise and report being shown, rewarded and
 * closed on command, so the order of these signals is part of each scenario. Magnifiers, toasts,
 * ad counts and reported events then tell what the tap led to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/foundation/GameEvents.h"
#include "tests/flows/AdsFlowSupport.h"

namespace {

using casebook::test::AdsFlow;
using casebook::test::AdsWorld;
using casebook::test::Game;
using Host = app::AppOptions::Host;

// Ad placements as the ad calls number them. The free_hint_mode setting picks the one a hint tap
// uses: without it HINT_VIDEO, with 1 ONE_VIDEO, with 2 MULTIPLE_VIDEO and with 3
// HINT_INTERSTITIAL.
constexpr int HINT_VIDEO = 3;
constexpr int HINT_INTERSTITIAL = 16;
constexpr int MULTIPLE_VIDEO = 18;
constexpr int ONE_VIDEO = 17;

// The first hint takes the stock from 2 to 1 and opens the level's hints, so the second one leaves
// it at 1. The click in between falls into the first hint's flight and must neither spend nor
// report anything.
TEST(HintFlow, FreeHintsFirstThenEveryHintOfTheLevelIsFreeAndTheStockKeepsOne) {
    AdsFlow f(AdsWorld{.freeHints = 2});
    EXPECT_EQ(f.game.Text("Canvas/TopBar/HintButton/Badge/Count"), "2");
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.game.PrefInt("free_hint_count"), 1);
    EXPECT_EQ(f.Magnifiers(), 1);
    EXPECT_EQ(f.game.Query("Canvas/FloatHint")["exists"], true);  // the token flies from the button
    // A hint in flight blocks the next click for about two seconds.
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.Magnifiers(), 1);
    f.game.Advance(2.1);
    EXPECT_EQ(f.game.Query("Canvas/FloatHint")["exists"], false);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.game.PrefInt("free_hint_count"), 1);
    EXPECT_EQ(f.Magnifiers(), 1);  // the earlier magnifier closed, a new one opened
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);
    // The report names the chapter and level, the difference and the free payment.
    const auto reports = f.Reported("sendRealTimeEvents", "hint_click");
    // Three clicks but two reports: the blocked one left no trace. The size is asserted first
    // because the next line indexes the list.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"hint_click", "L001_002", "1_1"}));
}

TEST(HintFlow, AVideoPaidHintShowsAtOnceAndItsVideoPlaysAfterTheWin) {
    AdsFlow f(AdsWorld{});
    // The hint is given on credit only because a video is ready to settle it; with none loaded,
    // the same tap ends in a toast.
    f.ads->SetLoaded(HINT_VIDEO);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.Magnifiers(), 1);
    EXPECT_EQ(f.HintTips(), 1);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);  // owed, not played
    f.game.Advance(2.1);
    f.FindAll();
    // The post-win advertisement: the loading overlay for a second, then the owed video.
    ASSERT_TRUE(f.AdvanceUntil([&] { return f.game.DialogOpen("LoadingPanel"); }, 6));
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);
    // The two steps bracket the one-second overlay: at 0.9 seconds the video must still wait, at
    // 1.05 it must be up with the overlay gone.
    f.game.Advance(0.9);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);
    f.game.Advance(0.15);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 1);
    EXPECT_FALSE(f.LoadingUp());
    EXPECT_EQ(f.Reported("sendEvents", "hint_on_win").back(), (std::vector<std::string>{"hint_on_win", "show", ""}));
    f.ads->Watch(HINT_VIDEO);
    ASSERT_TRUE(f.AdvanceUntil([&] { return f.game.DialogOpen("WinDialog"); }, 4));
    f.game.Advance(2);
    // A missing entry stands for the full five hearts. Watching the owed video to its end settles
    // the hint, so the win takes none.
    EXPECT_EQ(f.game.PrefInt("wm_hearts").value_or(5), 5);
    EXPECT_EQ(f.Reported("sendEvents", "hint_on_win").back(), (std::vector<std::string>{"hint_on_win", "reward", ""}));
}

// Closing early leaves the hint unpaid, and the win takes a heart in exchange: 5 becomes 4. With
// an unlimited-lives window stored, hearts are free and the count stays at 5, though the
// interruption is reported in both runs.
TEST(HintFlow, ClosingTheOwedVideoEarlyMarksTheLevelAsCheatedAndTheWinCostsAHeart) {
    for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited);
        AdsFlow f(AdsWorld{});
        if (unlimited) f.game.Do("prefs-set infinite_life_end_time int 2000000000");
        f.ads->SetLoaded(HINT_VIDEO);
        f.game.Tap(AdsFlow::HINT_BUTTON);
        f.game.Advance(2.1);
        f.FindAll();
        ASSERT_TRUE(f.AdvanceUntil([&] { return f.Shows(HINT_VIDEO) == 1; }, 6));
        f.ads->CloseEarly(HINT_VIDEO);
        ASSERT_TRUE(f.AdvanceUntil([&] { return f.game.DialogOpen("WinDialog"); }, 4));
        EXPECT_EQ(f.Reported("sendEvents", "hint_on_win").back(),
                  (std::vector<std::string>{"hint_on_win", "interrupt", ""}));
        f.game.Advance(2);
        EXPECT_EQ(f.game.PrefInt("wm_hearts").value_or(5), unlimited ? 5 : 4);
    }
}

TEST(HintFlow, WithoutTheDelayTheVideoPlaysFirstAndWithFourSecondsLeftTheLevelGetsTenMore) {
    AdsFlow f(AdsWorld{.config = R"({"delay_hint_ad": 0})"});
    f.ads->SetLoaded(HINT_VIDEO);
    // Runs the level down to its last four seconds, whatever its full time is, so the extra time
    // shows clearly: 4 left plus 10 granted gives 14.
    f.game.Advance(f.TimeLeft() - 4);
    ASSERT_NEAR(f.TimeLeft(), 4, 0.1);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 1);
    EXPECT_EQ(f.Magnifiers(), 0);
    // The signals are sent one at a time, not through Watch, because each has its own effect to
    // check: play stands still while the video is up, the reward just marks the hint as earned,
    // and closing delivers it.
    f.ads->SendShown();
    f.game.Advance(10);  // game time stands still while the video plays
    EXPECT_NEAR(f.TimeLeft(), 4, 0.1);
    f.ads->SendRewarded(HINT_VIDEO);
    f.game.Frames(1);
    EXPECT_EQ(f.Magnifiers(), 0);  // the reward only marks
    f.ads->SendClosed(HINT_VIDEO);
    f.game.Frames(2);
    EXPECT_EQ(f.Magnifiers(), 1);
    EXPECT_NEAR(f.TimeLeft(), 14, 0.1);
    // The last digit is 0 because an ad paid for this hint; a free one ends in 1.
    EXPECT_EQ(f.Reported("sendRealTimeEvents", "hint_click").back()[2], "1_0");
}

TEST(HintFlow, AVideoClosedEarlyGivesNoHint) {
    AdsFlow f(AdsWorld{.config = R"({"delay_hint_ad": 0})"});
    f.ads->SetLoaded(HINT_VIDEO);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    // The video closes without a reward signal, so closing alone must not deliver a hint here,
    // unlike with an interstitial.
    f.ads->CloseEarly(HINT_VIDEO);
    f.game.Advance(1);
    EXPECT_EQ(f.Magnifiers(), 0);
    EXPECT_TRUE(f.Reported("sendRealTimeEvents", "hint_click").empty());
}

TEST(HintFlow, OneVideoModePlaysItsOwnPlacement) {
    AdsFlow f(AdsWorld{.config = R"({"free_hint_mode": 1, "delay_hint_ad": 0})"});
    EXPECT_GE(f.ads->LoadCount(17), 1);  // the level preloads it
    f.ads->SetLoaded(17);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.Shows(17), 1);
    f.ads->Watch(17);
    f.game.Frames(3);
    EXPECT_EQ(f.Magnifiers(), 1);
}

TEST(HintFlow, CoinEconomyInterstitialModeShowsTheHintOneSecondAfterTheAd) {
    AdsFlow f(AdsWorld{.coinEconomy = true, .config = R"({"free_hint_mode": 3})"});
    f.ads->SetLoaded(HINT_INTERSTITIAL);
    // The level start has already asked for this ad, so the request made by the show is counted
    // from here.
    const int loads = f.ads->LoadCount(HINT_INTERSTITIAL);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.Shows(HINT_INTERSTITIAL), 1);
    EXPECT_EQ(f.ads->LoadCount(HINT_INTERSTITIAL), loads + 1);  // the next one is requested
    f.ads->SendShown();
    f.game.Advance(5);
    EXPECT_EQ(f.Magnifiers(), 0);
    // An interstitial sends no reward, so its closing is what earns the hint. The magnifier is
    // still absent 0.8 seconds later and present at 1.1, on either side of the one-second delay.
    f.ads->SendClosed(HINT_INTERSTITIAL);
    f.game.Advance(0.8);
    EXPECT_EQ(f.Magnifiers(), 0);
    f.game.Advance(0.3);
    EXPECT_EQ(f.Magnifiers(), 1);
    EXPECT_EQ(f.Reported("sendRealTimeEvents", "hint_click").back()[2], "1_0");
}

TEST(HintFlow, CoinEconomyMultipleVideoModePaysEveryHintWithAVideo) {
    AdsFlow f(AdsWorld{.coinEconomy = true, .config = R"({"free_hint_mode": 2})"});
    // A paid hint does not make the rest of the level free in this mode: the second round needs a
    // second video, so shows and reports both rise by one per round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        f.ads->SetLoaded(MULTIPLE_VIDEO);
        f.game.Tap(AdsFlow::HINT_BUTTON);
        EXPECT_EQ(f.Shows(MULTIPLE_VIDEO), round);
        f.ads->Watch(MULTIPLE_VIDEO);
        // Waits out the hint's flight of about two seconds, which would otherwise block the next
        // round's tap.
        f.game.Advance(2.2);
        EXPECT_EQ(f.Reported("sendRealTimeEvents", "hint_click").size(), static_cast<size_t>(round));
    }
}

TEST(HintFlow, ThreeQuickUnavailableClicksPauseTheLevelAndOpenTheShop) {
    // No video is loaded, so every click fails with a toast. The clicks come at 0, 0.5 and 1
    // second, and the third one opens the shop.
    AdsFlow f(AdsWorld{});
    for (int i = 0; i < 2; ++i) {
        f.game.Tap(AdsFlow::HINT_BUTTON);
        f.game.Advance(0.5);
    }
    EXPECT_EQ(f.Toasts(), 2);
    EXPECT_EQ(f.ShopRequests(), 0);
    f.game.Tap(AdsFlow::HINT_BUTTON);
    EXPECT_EQ(f.Toasts(), 3);
    EXPECT_EQ(f.ShopRequests(), 1);
    EXPECT_TRUE(f.game.engine().Get<game::ShopDialogRequest>().lastFromGame());
    // The clock must not run on behind the shop, so the level is paused as soon as the shop is
    // requested, before its dialog is in.
    EXPECT_EQ(f.Level()["state"], "pause");
    EXPECT_GE(f.ads->LoadCount(HINT_VIDEO), 3);  // every failure asks for a video again
    f.game.Advance(0.7);
    EXPECT_TRUE(f.game.DialogOpen("ShopDialog"));
}

TEST(HintFlow, UnavailableClicksMoreThanASecondApartNeverOpenTheShop) {
    AdsFlow f(AdsWorld{});
    for (int i = 0; i < 4; ++i) {
        f.game.Tap(AdsFlow::HINT_BUTTON);
        // With 1.2 seconds between clicks the failures never add up to a quick series, so four of
        // them still bring nothing but toasts and the level is not paused.
        f.game.Advance(1.2);
    }
    EXPECT_EQ(f.Toasts(), 4);
    EXPECT_EQ(f.ShopRequests(), 0);
    EXPECT_EQ(f.Level()["state"], "ready");
}

TEST(HintFlow, TheFreeHintButtonPlaysAVideoForOneHintOnlyWhileTheLevelRuns) {
    AdsFlow f(AdsWorld{});
    f.game.Do("prefs-set game_show_coin_dlg int 1");  // the get-coins offer was turned off
    f.game.Tap(AdsFlow::FREE_HINT_BUTTON);
    EXPECT_EQ(f.Toasts(), 1);
    EXPECT_GE(f.ads->LoadCount(HINT_VIDEO), 1);
    f.ads->SetLoaded(HINT_VIDEO);
    // The video is loaded by now, so the pause is what keeps it from playing. The same tap after
    // the resume plays it.
    game::GameEvents::GamePauseEvent().Invoke();
    f.game.Tap(AdsFlow::FREE_HINT_BUTTON);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);
    game::GameEvents::GameResumeEvent().Invoke();
    f.game.Tap(AdsFlow::FREE_HINT_BUTTON);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 1);
    f.ads->Watch(HINT_VIDEO);
    f.game.Frames(3);
    EXPECT_EQ(f.Magnifiers(), 1);

    // Once the level is over the button does nothing.
    f.ads->SetLoaded(HINT_VIDEO);
    // Another video is loaded, so the count staying at 1 shows that the ended level refuses the
    // tap, not that an ad was missing.
    f.RunOutOfTime();
    f.game.Do("key back");
    f.game.Tap(AdsFlow::FREE_HINT_BUTTON);
    EXPECT_EQ(f.Shows(HINT_VIDEO), 1);
}

TEST(HintFlow, TheGetCoinsOfferComesFirstWhileItIsOn) {
    AdsFlow f(AdsWorld{});
    // The video is ready and still not played: the offer takes precedence over it until the player
    // turns it off.
    f.ads->SetLoaded(HINT_VIDEO);
    f.game.Tap(AdsFlow::FREE_HINT_BUTTON);
    EXPECT_TRUE(f.game.DialogOpen("GetCoinsDialog"));
    EXPECT_EQ(f.Shows(HINT_VIDEO), 0);
}

TEST(HintFlow, TheMagnifierCirclesBelowTheDifferenceAndGoesAwayByItself) {
    AdsFlow f(AdsWorld{.freeHints = 1});
    f.game.Tap(AdsFlow::HINT_BUTTON);
    const auto paths = f.game.Do("find HintMagnifier")["paths"];
    ASSERT_EQ(paths.size(), 1u);
    // The fade is read from the lens inside the hint object. It starts invisible, is fully shown
    // after 1.6 seconds, and the whole object is gone 8.2 seconds after the tap with no further
    // input.
    const std::string lens = paths[0].get<std::string>() + "/Magnifier";
    EXPECT_LT(f.game.Query(lens)["alpha"].get<double>(), 0.01);
    f.game.Advance(1.6);
    EXPECT_GT(f.game.Query(lens)["alpha"].get<double>(), 0.99);
    f.game.Advance(6.6);
    EXPECT_EQ(f.Magnifiers(), 0);
}

}  // namespace

namespace {

// A case of the first hint tap on the development host's test ads.
struct FirstTapCase {
    const char* name;
    bool coinEconomy;
    // Settings as JSON text, applied after the restart and before the level opens.
    const char* config;
    const char* button;
    bool adShows;  // a test ad comes up (else the hint shows at once and the video is owed)
};

}  // namespace

// Runs on the development host, whose test ads take time to load, so the first tap succeeds only
// if the level asked for its ad beforehand. A request made at the tap would come too late and show
// the toast.
TEST(HintFlow, TheFirstHintTapOfTheSessionFindsItsAdLoadedAhead) {
    const FirstTapCase cases[] = {
        {"free-hint button", false, "{}", AdsFlow::FREE_HINT_BUTTON, true},
        {"standard video, owed after the win", false, "{}", AdsFlow::HINT_BUTTON, false},
        {"one video mode", false, R"({"free_hint_mode": 1, "delay_hint_ad": 0})", AdsFlow::HINT_BUTTON, true},
        {"coin economy, video per hint", true, R"({"free_hint_mode": 2})", AdsFlow::HINT_BUTTON, true},
        {"coin economy, interstitial per hint", true, R"({"free_hint_mode": 3})", AdsFlow::HINT_BUTTON, true},
    };
    for (const FirstTapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = Game::FreshPlayer().WithHost(Host::Dev).AtScene("Home").Start();
        // The first run has already stored its own choices for a fresh player, the economy among
        // them. These values overwrite them, and the restart makes the game begin from them.
        game.Do("prefs-set current_lvl int 2");
        game.Do("prefs-set passed_lvl int 1");
        game.Do("prefs-set chk_hfc_enable int 1");
        game.Do(std::string("prefs-set hcnab int ") + (c.coinEconomy ? "1" : "0"));
        // With no free hints in stock the tap has to be paid for by an ad.
        game.Do("prefs-set free_hint_count int 0");
        game.Do("prefs-set game_show_coin_dlg int 1");  // the get-coins offer was turned off
        game.Restart();
        game.Do(std::string("config ") + c.config);
        game.Tap("HomeCanvas/PlayArea/PlayButton");
        // A level answer without a "ready" entry counts as not ready, so the test stops here
        // instead of tapping a button that may not respond.
        ASSERT_TRUE(game.WaitForLevel().value("ready", false));
        // The test ads load a second after they are asked for; the player looks around first.
        game.Advance(3);
        game.Tap(c.button);
        game.Frames(2);
        EXPECT_TRUE(game.Do("find DevHostToast")["paths"].empty()) << "the toast says no ad is ready";
        EXPECT_EQ(game.Do("find DevHostTestAd")["paths"].size(), c.adShows ? 1u : 0u);
        // No ad on screen would also fit a tap that did nothing, so the owed case must show its
        // magnifier as well.
        if (!c.adShows) {
            EXPECT_EQ(game.Do("find HintMagnifier")["paths"].size(), 1u);
        }
    }
}

TEST(HintFlow, EachHintPlacementIsRequestedOnceAtTheLevelStart) {
    struct Case {
        const char* name;
        bool coinEconomy;
        const char* config;
        std::vector<int> placements;  // each loaded exactly once; the others never
    };
    // The standard and one-video placements are wanted in every row. Mode 2 adds the video per
    // hint and mode 3 the interstitial; neither may ask for the other's ad.
    const Case cases[] = {
        {"standard video", false, "", {HINT_VIDEO, ONE_VIDEO}},
        {"one video mode", false, R"({"free_hint_mode": 1})", {HINT_VIDEO, ONE_VIDEO}},
        {"coin economy, video per hint", true, R"({"free_hint_mode": 2})", {HINT_VIDEO, ONE_VIDEO, MULTIPLE_VIDEO}},
        {"coin economy, interstitial per hint",
         true,
         R"({"free_hint_mode": 3})",
         {HINT_VIDEO, ONE_VIDEO, HINT_INTERSTITIAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFlow f(AdsWorld{.coinEconomy = c.coinEconomy, .config = c.config});
        // All four placements are checked in each row, so a needless request fails as well as a
        // missing or repeated one. In mode 3, for example, placement 16 must have one load and
        // placement 18 none.
        for (int placement : {HINT_VIDEO, HINT_INTERSTITIAL, ONE_VIDEO, MULTIPLE_VIDEO}) {
            const bool wanted = std::find(c.placements.begin(), c.placements.end(), placement) != c.placements.end();
            EXPECT_EQ(f.ads->LoadCount(placement), wanted ? 1 : 0) << "placement " << placement;
        }
    }
}
