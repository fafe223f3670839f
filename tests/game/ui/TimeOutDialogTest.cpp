/*
 * Plays the offer made when time runs out: buy time with coins, watch a video for it, or give up
 * and meet the loss dialog. The tests tap the shipped dialog and script the ads step by step, then
 * look at the wallet, the seconds added and the dialogs left open. Time is granted only once the
 * offer is on its way out, so each test lets the clock advance before it expects the 60 seconds.
 */
#include "game/ui/TimeOutDialog.h"

#include <gtest/gtest.h>

#include "game/ads/RewardedVideoButton.h"
#include "tests/game/ui/OutOfTimeFixture.h"

namespace {

using casebook::test::OutOfTimeFixture;
using game::TimeOutDialog;

class TimeOutDialogTest : public ::testing::Test, protected OutOfTimeFixture {
protected:
    // Gives null if the dialog does not appear or has another type; the advance lets it slide in
    // before it is tapped.
    TimeOutDialog* OpenWith(game::TimeOutDialogContext context = {1, false}) {
        auto* dialog = dynamic_cast<TimeOutDialog*>(game::DialogUtil::ShowDialogWithContext("TimeOutDialog", context));
        te->Advance(1);
        return dialog;
    }
};

TEST_F(TimeOutDialogTest, BuyingTimeWithExactly200CoinsLeavesNoneAndAdds60SecondsOnceClosed) {
    SetCoins(200);
    TimeOutDialog* dialog = OpenWith();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "panel/Buttons/Coins/Label"), "200");
    Tap(dialog, "panel/Buttons/Coins");
    // The coins go at the tap, 200 - 200 = 0, while the time follows only after the dialog has
    // closed.
    EXPECT_EQ(wallet().Coins(), 0);
    EXPECT_TRUE(added.empty());  // the time comes when the dialog has gone
    te->Advance(1);
    EXPECT_EQ(added, (std::vector<float>{60}));
    EXPECT_FALSE(IsOpen("TimeOutDialog"));
    auto spent = host.CallsOf("analytics.AnalyticsHelper", "sendEvents");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].args, (game::HostArgs{"spent_coin", "timeout_add_time", "200"}));
}

// With 199 coins the price of 200 is missed by one: nothing is spent, and the offer stays open for
// the player's return from the shop.
TEST_F(TimeOutDialogTest, TooFewCoinsSendThePlayerToTheShopAndTheOfferStays) {
    SetCoins(199);
    TimeOutDialog* dialog = OpenWith();
    Tap(dialog, "panel/Buttons/Coins");
    te->Advance(1);
    EXPECT_EQ(Shops(), 1);
    EXPECT_EQ(wallet().Coins(), 199);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(IsOpen("TimeOutDialog"));
}

TEST_F(TimeOutDialogTest, TheVideoGivesTimeOnlyWhenItClosesAfterItsReward) {
    TimeOutDialog* dialog = OpenWith();
    auto* button = dialog->videoButton.Get();
    EXPECT_TRUE(button->isLoading());
    // Opening the dialog already asks for the ad, with no tap needed.
    EXPECT_EQ(ads.LoadCount(10), 1);
    Tap(dialog, "panel/Buttons/Video");
    EXPECT_EQ(ads.ShowCount(10), 0);  // not ready: nothing to show

    ads.SendLoaded(10);
    te->RunFrames(1);
    EXPECT_FALSE(button->isLoading());
    Tap(dialog, "panel/Buttons/Video");
    EXPECT_EQ(ads.ShowCount(10), 1);
    EXPECT_TRUE(dialog->watchingVideo());
    // Closed before any reward: no time is added, the offer stays, and the button waits for a new
    // ad.
    ads.CloseEarly(10);
    te->Advance(1);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(IsOpen("TimeOutDialog"));
    EXPECT_FALSE(dialog->watchingVideo());
    EXPECT_TRUE(button->isLoading());  // the used ad is gone

    ads.SendLoaded(10);
    te->RunFrames(1);
    Tap(dialog, "panel/Buttons/Video");
    // Reward and close are sent apart to show that the reward alone pays nothing; the close that
    // follows it does.
    ads.SendRewarded(10);
    te->RunFrames(1);
    EXPECT_TRUE(added.empty());  // the reward only marks
    ads.SendClosed(10);
    te->Advance(1);
    EXPECT_EQ(added, (std::vector<float>{60}));
    EXPECT_FALSE(IsOpen("TimeOutDialog"));
}

TEST_F(TimeOutDialogTest, GivingUpLeadsToTheLossDialogOfTheEconomy) {
    struct Case {
        bool coinEconomy;
        bool playHint;
        const char* expected;
        // The hint ad needs both the free-hint economy and the context's flag: the last row sets
        // the flag but expects no show in the coin economy.
        int hintShows;
    } cases[] = {
        {false, false, "FailureDialog", 0}, {false, true, "FailureDialog", 1}, {true, true, "LoseEnergyDialog", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Every case gets a fresh world, so the calls below go through f and not through the
        // inherited members.
        OutOfTimeFixture f;
        game::UserStrategy::SetHintCostCoinEnable(c.coinEconomy);
        // The ad is ready in every case, so a count of zero means it was not wanted rather than
        // not available.
        f.ads.SetLoaded(3);
        game::TimeOutDialogContext context(1, false);
        context.PlayHintOnFail = c.playHint;
        auto* dialog = dynamic_cast<TimeOutDialog*>(game::DialogUtil::ShowDialogWithContext("TimeOutDialog", context));
        f.te->Advance(1);
        f.Tap(dialog, "panel/Close");
        f.te->Advance(1);
        EXPECT_EQ(f.OpenNames(), (std::vector<std::string>{c.expected}));
        EXPECT_EQ(f.ads.ShowCount(3), c.hintShows);
    }
}

// Unlike the Close button, which leaves only the loss dialog, the back key keeps the offer open
// underneath. The names come in opening order, the topmost last.
TEST_F(TimeOutDialogTest, TheBackKeyOpensTheLossAboveTheOffer) {
    game::UserStrategy::SetHintCostCoinEnable(false);  // the free-hint economy's loss
    OpenWith();
    EXPECT_TRUE(game::Dialog::TryCloseDialog());
    te->Advance(1);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"TimeOutDialog", "FailureDialog"}));
}

// The loss opened above the offer plays the same placement: its video pays the loss's extra
// time once, and the offer below, which showed nothing, takes no part in it.
TEST_F(TimeOutDialogTest, TheLossAboveTheOfferPaysItsOwnVideoOnce) {
    game::UserStrategy::SetHintCostCoinEnable(false);
    SetHearts(3);
    TimeOutDialog* offer = OpenWith();
    EXPECT_TRUE(game::Dialog::TryCloseDialog());
    te->Advance(1);
    ASSERT_EQ(OpenNames(), (std::vector<std::string>{"TimeOutDialog", "FailureDialog"}));
    ads.SendLoaded(10);
    te->Advance(2);
    // The loss was opened last, so it is at the back of the list.
    Tap(game::Dialog::OpenDialogs().back(), "panel/Buttons/ExtraTime");
    EXPECT_EQ(ads.ShowCount(10), 1);
    EXPECT_FALSE(offer->watchingVideo());
    ads.Watch(10);
    te->Advance(2);
    // One entry proves a single payment; had the offer answered the same video too, the list would
    // hold 60 twice.
    EXPECT_EQ(added, (std::vector<float>{60}));
}

}  // namespace
