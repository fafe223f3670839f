/*
 * Follows a lost level: the failure dialog takes a heart when it opens, then offers more time for
 * a watched video or another try. The wallet, ads, events and open dialogs come from
 * OutOfTimeFixture, and a wallet starts with 5 hearts unless a test sets another number. When the
 * last heart goes, the lives dialog opens on top, so some tests have to close that one before they
 * can use the buttons below.
 */
#include "game/ui/FailureDialog.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/foundation/CPlayerPrefs.h"
#include "tests/game/ui/OutOfTimeFixture.h"

namespace {

using casebook::test::OutOfTimeFixture;
using game::FailureDialog;

// Inheriting the fixture lets test bodies call its helpers by their bare names.
class FailureDialogTest : public ::testing::Test, protected OutOfTimeFixture {};

TEST_F(FailureDialogTest, OpeningTakesAHeartAndTheCountFallsFromTheOldNumber) {
    FailureDialog* dialog = Open<FailureDialog>("FailureDialog");
    ASSERT_NE(dialog, nullptr);
    // The wallet changes during opening; just the number on screen lags behind.
    EXPECT_EQ(wallet().Hearts(), 4);
    EXPECT_TRUE(dialog->heartTaken());
    te->Advance(0.5);
    EXPECT_EQ(TextOf(dialog, "panel/Heart/Count"), "4");  // the count changed 0.6 s after the loss
    EXPECT_EQ(Sent("game_over"), 0);
    EXPECT_FALSE(IsOpen("EnergyDialog"));
}

TEST_F(FailureDialogTest, TheLastHeartOpensTheLivesDialogAbove) {
    SetHearts(1);
    Open("FailureDialog");
    EXPECT_EQ(wallet().Hearts(), 0);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"FailureDialog", "EnergyDialog"}));
    EXPECT_EQ(Sent("game_over"), 1);
}

TEST_F(FailureDialogTest, DuringAnUnlimitedWindowNoHeartIsTaken) {
    SetHearts(3);
    game::UserStrategy::AddInfiniteLifeEndTime();
    FailureDialog* dialog = Open<FailureDialog>("FailureDialog");
    EXPECT_EQ(wallet().Hearts(), 3);
    EXPECT_FALSE(dialog->heartTaken());
    EXPECT_TRUE(dialog->unlimitedMark->activeSelf());
    EXPECT_FALSE(IsOpen("EnergyDialog"));
}

TEST_F(FailureDialogTest, TheFourthFailureOfAnInstallIsReportedOnceAndTheCounterStopsAtFour) {
    for (int i = 1; i <= 6; ++i) {
        // Refilled in each round, so the loss of a last heart never brings up the lives dialog
        // here.
        SetHearts(5);
        FailureDialog* dialog = Open<FailureDialog>("FailureDialog");
        dialog->Close();
        te->Advance(1);
        // Sent at the fourth failure; the count of 1 at the fifth and sixth shows that it is not
        // repeated.
        EXPECT_EQ(Sent("level_fail_4"), i >= 4 ? 1 : 0) << i;
    }
    EXPECT_EQ(game::CPlayerPrefs::GetTotalFailCount(), 4);
}

TEST_F(FailureDialogTest, MoreTimeByVideoGivesTheHeartBackAndSixtySeconds) {
    FailureDialog* dialog = Open<FailureDialog>("FailureDialog");
    auto* video = dialog->extraTimeButton.Get();
    // The button stays disabled until its video has loaded.
    EXPECT_FALSE(video->Button->interactable);
    EXPECT_EQ(ads.LoadCount(10), 1);
    ads.SendLoaded(10);
    te->RunFrames(1);
    EXPECT_TRUE(video->Button->interactable);

    Tap(dialog, "panel/Buttons/ExtraTime");
    EXPECT_EQ(ads.ShowCount(10), 1);
    ads.CloseEarly(10);
    te->Advance(1);
    EXPECT_TRUE(IsOpen("FailureDialog"));
    // A video left early gives no heart back: the wallet stays at the 4 that opening left.
    EXPECT_EQ(wallet().Hearts(), 4);

    ads.SendLoaded(10);
    te->RunFrames(1);
    Tap(dialog, "panel/Buttons/ExtraTime");
    ads.Watch(10);
    te->Advance(1);
    EXPECT_FALSE(IsOpen("FailureDialog"));
    // The heart taken on opening is returned, 4 back to 5, and the level gets 60 s exactly once.
    EXPECT_EQ(wallet().Hearts(), 5);
    EXPECT_EQ(added, (std::vector<float>{60}));
}

TEST_F(FailureDialogTest, RetryReplaysTheLevelOrAsksForLivesWhenThereAreNone) {
    SetHearts(1);
    FailureDialog* dialog = Open<FailureDialog>("FailureDialog");
    EXPECT_EQ(OpenNames().size(), 2u);
    // Taking the only heart put the lives dialog on top; it has to go before the retry button can
    // be tapped.
    game::Dialog::OpenDialogs().back()->Close();
    te->Advance(1);
    Tap(dialog, "panel/Buttons/TryAgain");
    te->Advance(1);
    EXPECT_TRUE(IsOpen("EnergyDialog"));

    game::Dialog::OpenDialogs().back()->Close();
    te->Advance(1);
    // One heart is enough for the retry to start the level instead of asking for lives again.
    wallet().AddHearts(1);
    Tap(dialog, "panel/Buttons/TryAgain");
    te->Advance(2);
    EXPECT_EQ(te->scenes().activeName(), "Game");
}

}  // namespace
