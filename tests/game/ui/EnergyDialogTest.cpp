/*
 * Checks the lives dialog against a wallet, a shop counter and scripted video ads, all supplied by
 * OutOfTimeFixture. Hearts, coins or an unlimited window are set before the dialog opens, since
 * its layout and prices follow from them. Tests then press its buttons and read back the wallet,
 * the labels, the reported events and the active scene.
 */
#include "game/ui/EnergyDialog.h"

#include <gtest/gtest.h>

#include "tests/game/ui/OutOfTimeFixture.h"

namespace {

using casebook::test::OutOfTimeFixture;
using game::EnergyDialog;

TEST(EnergyDialogTest, RefillCostsTwoHundredPerMissingHeart) {
    for (int hearts : {0, 2}) {
        SCOPED_TRACE(hearts);
        OutOfTimeFixture f;
        f.SetHearts(hearts);
        f.SetCoins(1000);
        auto* dialog = f.Open<EnergyDialog>("EnergyDialog");
        // Five hearts are full: from 0 the refill costs 5 * 200 = 1000, from 2 it costs 3 * 200 =
        // 600.
        const int cost = 1000 - 200 * hearts;
        EXPECT_EQ(f.TextOf(dialog, "panel/Content/Normal/Buttons/Refill/Label"), std::to_string(cost));
        EXPECT_EQ(f.TextOf(dialog, "panel/Content/Normal/Buttons/Refill/Amount"), "+" + std::to_string(5 - hearts));
        dialog->OnRefillClicked();
        EXPECT_EQ(f.wallet().Coins(), 1000 - cost);
        EXPECT_EQ(f.wallet().Hearts(), 5);
        EXPECT_EQ(f.TextOf(dialog, "panel/Content/Normal/Tip"), "LIVES ARE FULL");
        EXPECT_TRUE(dialog->fullCloseButton->activeSelf());
        EXPECT_FALSE(dialog->refillButton->gameObject()->activeSelf());
        // The event name is the same for both prices; 1000 in it is not the amount paid.
        EXPECT_EQ(f.Sent("game_over_1000"), 1);
        EXPECT_TRUE(f.IsOpen("EnergyDialog"));
    }
}

TEST(EnergyDialogTest, TooFewCoinsForTheRefillSendThePlayerToTheShop) {
    OutOfTimeFixture f;
    f.SetHearts(0);
    // One coin short of the 1000 that five hearts cost. Nothing may be spent or granted on the way
    // to the shop.
    f.SetCoins(999);
    auto* dialog = f.Open<EnergyDialog>("EnergyDialog");
    f.Tap(dialog, "panel/Content/Normal/Buttons/Refill");
    EXPECT_EQ(f.Shops(), 1);
    EXPECT_EQ(f.wallet().Hearts(), 0);
    EXPECT_EQ(f.wallet().Coins(), 999);
}

TEST(EnergyDialogTest, ThePanelFollowsTheHearts) {
    struct Case {
        int hearts;
        bool buttons;
        float height;
    } cases[] = {{0, true, 1200}, {3, false, 700}, {5, true, 1200}};
    // With 3 hearts the buttons are hidden and the panel shrinks; 0 and 5 hearts share the tall
    // layout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hearts);
        OutOfTimeFixture f;
        f.SetHearts(c.hearts);
        auto* dialog = f.Open<EnergyDialog>("EnergyDialog");
        EXPECT_EQ(dialog->buttonGroup->activeSelf(), c.buttons);
        EXPECT_EQ(dialog->panelBackground->transform().sizeDelta.y, c.height);
        EXPECT_TRUE(dialog->normalPanel->activeSelf());
        EXPECT_FALSE(dialog->unlimitedPanel->activeSelf());
    }
}

TEST(EnergyDialogTest, AnUnlimitedWindowShowsItsCountdownUntilItEnds) {
    OutOfTimeFixture f;
    game::UserStrategy::AddInfiniteLifeEndTime();
    auto* dialog = f.Open<EnergyDialog>("EnergyDialog");
    EXPECT_TRUE(dialog->unlimitedPanel->activeSelf());
    EXPECT_EQ(f.TextOf(dialog, "panel/Content/Unlimited/Text"), "You have unlimited lives for");
    // Opening the dialog has used up a fraction of the ten minutes, so the countdown already reads
    // below 10:00.
    EXPECT_EQ(f.TextOf(dialog, "panel/Content/Unlimited/Countdown"), "09:59");
    f.te->Advance(59);
    EXPECT_EQ(f.TextOf(dialog, "panel/Content/Unlimited/Countdown"), "09:00");
    f.te->manualClock()->Advance(600);  // idle, without a frame per step
    f.te->RunFrames(1);
    EXPECT_LE(dialog->time(), 0);
    EXPECT_EQ(f.TextOf(dialog, "panel/Content/Unlimited/Countdown"), "09:00");  // stopped, keeping its last value

    OutOfTimeFixture permanent;
    // Permanent lives have no end to count down to, so the text loses its "for" and the countdown
    // is hidden.
    permanent.wallet().SetHeartsInfinite();
    auto* second = permanent.Open<EnergyDialog>("EnergyDialog");
    EXPECT_EQ(permanent.TextOf(second, "panel/Content/Unlimited/Text"), "You have unlimited lives");
    EXPECT_FALSE(second->countdownText->gameObject()->activeSelf());
}

TEST(EnergyDialogTest, ALifeVideoAddsAHeartAndStartsTheLevel) {
    OutOfTimeFixture f;
    f.SetHearts(0);
    auto* dialog = f.Open<EnergyDialog>("EnergyDialog");
    // The dialog requests its video on opening. The ad has to be reported as loaded, and a frame
    // run, before the tap.
    EXPECT_EQ(f.ads.LoadCount(9), 1);
    f.ads.SendLoaded(9);
    f.te->RunFrames(1);
    f.Tap(dialog, "panel/Content/Normal/Buttons/Video");
    // Leaving the video early earns nothing and keeps the dialog open. A second try needs the ad
    // loaded afresh.
    f.ads.CloseEarly(9);
    f.te->Advance(1);
    EXPECT_EQ(f.wallet().Hearts(), 0);
    EXPECT_TRUE(f.IsOpen("EnergyDialog"));

    f.ads.SendLoaded(9);
    f.te->RunFrames(1);
    f.Tap(dialog, "panel/Content/Normal/Buttons/Video");
    f.ads.Watch(9);
    f.te->RunFrames(2);
    EXPECT_EQ(f.wallet().Hearts(), 1);
    EXPECT_EQ(f.Sent("game_over_video"), 1);
    // The heart arrives within two frames of the reward, while the change to the level takes
    // longer.
    f.te->Advance(2);
    EXPECT_EQ(f.te->scenes().activeName(), "Game");
}

}  // namespace
