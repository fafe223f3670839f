/*
 * Checks what the home screen does on arrival and when the player taps play or presses the back
 * key. The tests set the scripted host's answers about how the app was opened, load Home, run the
 * clock and then read the scene, the open dialogs, hearts, hints and reported events. The answers
 * must be in place before Home is loaded, since loading already runs its first frames. A separate
 * table test covers the picture pack list, which needs no engine.
 */
#include "game/ui/screens/HomeController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ads/UserStrategy.h"
#include "game/economy/RewardManager.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/Reg.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "tests/game/ui/screens/FrontEnd.h"

namespace {

using casebook::test::FrontEnd;
using game::HomeController;
using game::HostValue;
using game::WalletManager;

// Ten ids share a pack, counted from zero: ids 1 to 10 give pack 0, 11 gives 1 and 40 gives 3.
// Packs keep the order in which they first appear, so 25, 3, 21, 12 give 2, 0, 1. Packs 36 and 38,
// for ids 361 to 370 and 381 to 390, are left out. Entries without a positive numeric id are
// passed over, and a catalogue that cannot be read gives an empty list.
TEST(HomeController, PicturePacksFollowTheCatalogueOnceEachWithoutTheSkippedRanges) {
    struct Case {
        const char* json;
        std::vector<int> packs;
    } cases[] = {
        {R"({"levels":[{"id":1},{"id":2},{"id":10},{"id":11},{"id":40}]})", {0, 1, 3}},
        {R"({"levels":[{"id":25},{"id":3},{"id":21},{"id":12}]})", {2, 0, 1}},
        {R"({"levels":[{"id":360},{"id":361},{"id":370},{"id":371},{"id":380},{"id":381},{"id":390},{"id":391}]})",
         {35, 37, 39}},
        {R"({"levels":[{"id":"7"},{},3,{"id":0},{"id":15}]})", {1}},
        {R"({"levels":{}})", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HomeController::PicPacksOf(c.json), c.packs) << c.json;
}

class HomeLaunch : public ::testing::Test {
protected:
    // The host keeps giving this answer on later visits too, so acting only once is up to the
    // game.
    void Notify(const char* method) { world.host.Answer(FrontEnd::ACTIVITY, method, HostValue(true)); }
    void EmptyHearts() {
        WalletManager& wallet = WalletManager::Instance();
        while (wallet.Hearts() > 0) wallet.ConsumeHeart();
    }

    bool GiftShown() { return world.DialogOpen("GiftRemindDialog"); }
    // Gives an empty text when the dialog is not open, so tests assert GiftShown first.
    std::string GiftMessage() { return world.Text("GiftRemindDialog/panel/Message"); }

    FrontEnd world;
};

TEST_F(HomeLaunch, HintNotificationWithNoHeartsRefillsAddsAHintAndOpensTheLevel) {
    EmptyHearts();
    const int hints = game::UserStrategy::GetFreeHint();
    Notify("isFromHintNotify");
    world.Load("Home");
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "Game");
    EXPECT_EQ(WalletManager::Instance().Hearts(), WalletManager::MaxHeartCount);
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), hints + 1);
    EXPECT_EQ(world.Behaviour("Home_start"), 0);  // no tap on play
}

// Each kind gets a FrontEnd of its own, because launch notifications count only on the first visit
// to Home and the previous answer must not carry over.
TEST(HomeLaunchKinds, ChapterAndClueNotificationsOpenTheLevelWithoutAHint) {
    for (const char* method : {"isFromNewChapterNotify", "isFromClueNotify"}) {
        FrontEnd run;
        run.host.Answer(FrontEnd::ACTIVITY, method, HostValue(true));
        const int hints = game::UserStrategy::GetFreeHint();
        run.Load("Home");
        run.Run(1.5);
        EXPECT_EQ(run.Scene(), "Game") << method;
        EXPECT_EQ(game::UserStrategy::GetFreeHint(), hints) << method;
    }
}

// Load itself runs 0.1 seconds, so the window is open at once, while the announcement comes
// between 1.1 and 1.3 seconds after loading starts.
TEST_F(HomeLaunch, UnlimitedEnergyNotificationOpensTheWindowAndAnnouncesItLater) {
    Notify("isFromUnlimitedEnergyNotify");
    world.Load("Home");
    EXPECT_TRUE(game::UserStrategy::IsInfiniteLifeTime());
    world.Run(1.0);
    EXPECT_FALSE(GiftShown());
    world.Run(0.2);
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(GiftMessage(), "Limit: 10 mins");
    EXPECT_EQ(world.Scene(), "Home");
}

// Both answers are set, but hearts that are already unlimited leave nothing for the energy gift to
// give. The welcome gift then shows between 0.7 and 0.9 seconds, and it is recorded with the host
// only when it appears, not when it is chosen.
TEST_F(HomeLaunch, OwnedUnlimitedHeartsSkipTheEnergyGiftAndFallThroughToTheWelcomeGift) {
    WalletManager::Instance().SetHeartsInfinite();
    Notify("isFromUnlimitedEnergyNotify");
    Notify("isShowWelcomReward");
    world.Load("Home");
    world.Run(0.6);
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(world.Calls(FrontEnd::ACTIVITY, "recordWelcomRewardShow").empty());
    world.Run(0.2);
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(GiftMessage(), "+" + std::to_string(game::RewardManager::GetWelcomeRewardCoins()));
    EXPECT_EQ(world.Calls(FrontEnd::ACTIVITY, "recordWelcomRewardShow").size(), 1u);
    EXPECT_EQ(world.Scene(), "Home");
}

TEST_F(HomeLaunch, ASecondVisitActsOnNoNotificationAndLoadsNoBundleAgain) {
    Notify("isFromHintNotify");
    Notify("isShowWelcomReward");
    world.Load("Home");
    world.Run(1.5);
    ASSERT_EQ(world.Scene(), "Game");
    // Taken after the first visit, so it already includes the hint that visit gave.
    const int hints = game::UserStrategy::GetFreeHint();
    world.Load("Home");
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "Home");
    EXPECT_EQ(game::UserStrategy::GetFreeHint(), hints);
    // The welcome gift, on this visit: the hint went first.
    EXPECT_TRUE(GiftShown());
    EXPECT_TRUE(game::Reg::Instance().isLoadAssetsBundle);

    // A third visit announces nothing more.
    world.Load("Home");
    // The host still answers yes to the welcome question, yet the gift stays away and its record
    // stays at one.
    world.Run(1.5);
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(world.Calls(FrontEnd::ACTIVITY, "recordWelcomRewardShow").size(), 1u);
}

TEST_F(HomeLaunch, TheFirstVisitStartsLoadingThePicturePacks) {
    world.Load("Home");
    EXPECT_TRUE(game::Reg::Instance().isLoadAssetsBundle);
    // Either state is accepted, as the pack may finish loading within the frames that Load runs.
    const bool loadingOrLoaded = game::BundleAssetsManager::IsLoading("pictures/pack_000") ||
                                 game::BundleAssetsManager::GetAssetBundle("pictures/pack_000");
    EXPECT_TRUE(loadingOrLoaded);
}

// A tap without hearts opens the energy dialog and still sets HasEnteredLevel, but the start event
// is sent only when the level really opens.
TEST_F(HomeLaunch, PlayWithoutHeartsStaysHomeAndPlayWithHeartsOpensTheCurrentLevel) {
    EmptyHearts();
    world.Load("Home");
    ASSERT_TRUE(world.Click("HomeCanvas/PlayArea/PlayButton"));
    world.Run(1);
    EXPECT_EQ(world.Scene(), "Home");
    EXPECT_TRUE(world.DialogOpen("EnergyDialog"));
    EXPECT_TRUE(game::UserStrategy::Run().HasEnteredLevel);
    EXPECT_EQ(world.Behaviour("Home_start"), 0);
    // The energy dialog is closed and given time to go before play is tapped again.
    game::Dialog::TryCloseDialog();
    world.Run(1);

    WalletManager::Instance().AddHearts(1);
    ASSERT_TRUE(world.Click("HomeCanvas/PlayArea/PlayButton"));
    world.Run(1.5);
    EXPECT_EQ(world.Scene(), "Game");
    EXPECT_EQ(world.Behaviour("Home_start"), 1);
    const auto fb = world.Calls("util.AppEventsUtil", "logEvent");
    ASSERT_FALSE(fb.empty());
    // Takes the last logged event; its first argument is the event's name.
    EXPECT_EQ(fb.back().front(), "fb_mobile_complete_registration");
}

// The key goes in through the backend's event queue, so the test covers the way from input to
// dialog and not just the handler.
TEST_F(HomeLaunch, TheBackKeyAsksBeforeLeavingTheApp) {
    world.Load("Home");
    engine::InputEvent back;
    back.type = engine::InputEvent::Type::KeyDown;
    back.key = engine::Key::Back;
    world.te.backend().Push(back);
    world.Run(0.1);
    EXPECT_TRUE(world.DialogOpen("QuitDialog"));
}

}  // namespace
