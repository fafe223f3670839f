/*
 * Runs the lost-life dialog on simulated time and checks when it takes a heart, what it tells the
 * player and where its buttons lead. The wallet is prepared before the dialog opens, because the
 * heart is taken by the dialog itself while time passes. Opening through the fixture already
 * spends one second, which is past that moment.
 */
#include "game/ui/LoseEnergyDialog.h"

#include <gtest/gtest.h>

#include "game/economy/HeartItem.h"
#include "tests/game/ui/OutOfTimeFixture.h"

namespace {

using casebook::test::OutOfTimeFixture;
using game::LoseEnergyDialog;

class LoseEnergyDialogTest : public ::testing::Test, protected OutOfTimeFixture {};

TEST_F(LoseEnergyDialogTest, TheHeartBreaksHalfASecondInAndTheLastOnesAskForALifeVideoAMinuteLater) {
    SetHearts(2);
    // Shown directly and not through Open, whose one second wait would skip the moment before the
    // heart breaks.
    auto* dialog = dynamic_cast<LoseEnergyDialog*>(game::DialogUtil::ShowDialog("LoseEnergyDialog"));
    ASSERT_NE(dialog, nullptr);
    te->Advance(0.4);
    EXPECT_EQ(wallet().Hearts(), 2);
    te->Advance(0.2);
    EXPECT_EQ(wallet().Hearts(), 1);
    te->Advance(2);
    EXPECT_TRUE(dialog->heartImage->isBroken());
    EXPECT_EQ(TextOf(dialog, "panel/Heart/Count"), "1");
    // The steps so far add up to 0.4 + 0.2 + 2 + 57 = 59.6 s, just under the minute. The next
    // second passes it, and exactly one load is expected.
    te->Advance(57);
    EXPECT_EQ(ads.LoadCount(9), 0);
    te->Advance(1);
    EXPECT_EQ(ads.LoadCount(9), 1);
}

TEST_F(LoseEnergyDialogTest, UnlimitedHeartsAreNotTouched) {
    game::UserStrategy::AddInfiniteLifeEndTime();
    Open("LoseEnergyDialog");
    te->Advance(2);
    // Three seconds have passed since the dialog opened, far beyond the half second at which a
    // counted heart would go.
    EXPECT_EQ(wallet().Hearts(), 5);
}

TEST_F(LoseEnergyDialogTest, TheTitleAndMessageSayWhetherALifeWasTaken) {
    struct Case {
        bool unlimited;
        int heartsAfter;
        const char* title;
        const char* message;
    };
    for (const Case& c : {Case{false, 2, "LIFE LOST", "Time ran out and a life is gone."},
                          Case{true, 3, "TIME'S UP!", "Time ran out. Your lives are unlimited, so none was lost."}}) {
        SCOPED_TRACE(c.unlimited ? "unlimited hearts" : "counted hearts");
        // Each case gets a game of its own, so unlimited hearts or an open dialog cannot leak from
        // one case into the next.
        OutOfTimeFixture f;
        f.SetHearts(3);
        if (c.unlimited) game::UserStrategy::AddInfiniteLifeEndTime();
        auto* dialog = f.Open("LoseEnergyDialog");
        f.te->Advance(1);
        EXPECT_EQ(f.wallet().Hearts(), c.heartsAfter);
        EXPECT_EQ(TextOf(dialog, "panel/Ribbon/Title"), c.title);
        EXPECT_EQ(TextOf(dialog, "panel/Message"), c.message);
    }
}

TEST_F(LoseEnergyDialogTest, RetryGoesThroughTheInterstitialRuleToTheLevelAndCloseGoesHome) {
    auto* dialog = Open("LoseEnergyDialog");
    Tap(dialog, "panel/Retry");
    // A new wallet holds five hearts, so four are left after the loss and Retry may enter the
    // level.
    te->Advance(2);
    EXPECT_EQ(te->scenes().activeName(), "Game");
    EXPECT_EQ(host.CallsOf("adbridge.HostAdBridge", "showAd").size(), 0u);  // 50 levels before the first one

    OutOfTimeFixture other;
    auto* second = other.Open("LoseEnergyDialog");
    other.Tap(second, "panel/Close");
    other.te->Advance(2);
    EXPECT_EQ(other.te->scenes().activeName(), "Home");
}

TEST_F(LoseEnergyDialogTest, RetryWithoutHeartsAsksForLives) {
    // The only heart goes while the dialog is open, so Retry finds an empty wallet and opens the
    // energy dialog instead of the level.
    SetHearts(1);
    auto* dialog = Open("LoseEnergyDialog");
    te->Advance(1);
    EXPECT_EQ(wallet().Hearts(), 0);
    Tap(dialog, "panel/Retry");
    te->Advance(1);
    EXPECT_TRUE(IsOpen("EnergyDialog"));
}

}  // namespace
