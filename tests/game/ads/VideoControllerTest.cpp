/*
 * Checks the reward video placements and the controller that holds them. One direction is host to
 * game: callbacks injected with a view id turn into bus events named after the placement, and
 * rewards are added to a stored counter. The other is game to host: a video is shown if its
 * placement is ready, and attempts are counted for the current level. Tests that inject callbacks
 * run a frame before they read the results.
 */
#include "game/ads/VideoController.h"

#include <gtest/gtest.h>

#include "game/ads/UserBehaviour.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"
#include "game/levelplay/LevelManager.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using game::AppRewardAd;
using game::VideoController;

TEST(VideoControllerTest, HoldsTheEightPlacementsInSetUpOrderWithTheirEvents) {
    casebook::test::AdsFixture f;
    struct Expected {
        int id;
        const char* prefix;
    };
    // The order is part of the contract, since the checks below pick placements by index. Views 3,
    // 17 and 18 share the "hint" prefix, so a listener cannot tell from the event name which of
    // them played.
    const Expected expected[] = {{7, "double"},   {3, "hint"}, {17, "hint"},  {18, "hint"},
                                 {4, "freeCoin"}, {31, "SC"},  {9, "relive"}, {10, "moreTime"}};
    const auto& ads = VideoController::Instance().ads();
    // Stops here on a different size, because the loop would otherwise index past the expected
    // rows.
    ASSERT_EQ(ads.size(), std::size(expected));
    for (size_t i = 0; i < ads.size(); ++i) {
        SCOPED_TRACE(ads[i]->ViewId);
        EXPECT_EQ(ads[i]->ViewId, expected[i].id);
        const std::string p = expected[i].prefix;
        EXPECT_EQ(ads[i]->EventLoaded, p + "VideoLoaded");
        EXPECT_EQ(ads[i]->EventRewarded, p + "VideoRewarded");
        EXPECT_EQ(ads[i]->EventClosed, p + "VideoClosed");
        EXPECT_EQ(ads[i]->EventClicked, p + "VideoClicked");
    }
    // Compares addresses: the named accessors must return the very objects in the list, not equal
    // copies.
    EXPECT_EQ(&AppRewardAd::MoreTime(), ads[7]);
    EXPECT_EQ(&AppRewardAd::HintTest2(), ads[3]);
}

TEST(VideoControllerTest, HostCallbacksOfEveryPlacementBecomeBusEventsAndRewardsAreCounted) {
    casebook::test::AdsFixture f;
    f.Listen(
        {"moreTimeVideoLoaded", "moreTimeVideoClosed", "moreTimeVideoClicked", "hintVideoLoaded", "hintVideoClosed"});
    f.ListenRewarded("moreTimeVideoRewarded");
    f.ListenRewarded("hintVideoRewarded");
    // The counter is compared as a difference, so the test does not depend on its starting value.
    const int rewardsBefore = game::CPlayerPrefs::GetInt(game::PrefKeys::APPEVENT_REWARD_VIDEO);
    // The failure callback adds nothing to the log: five callbacks for view 10 give four entries.
    for (const char* cb : {"OnAdLoaded", "OnAdClicked", "OnAdRewarded", "OnAdClosed", "OnAdFailure"})
        f.host->Inject(game::AndroidAdBridge::RECEIVER, cb, "10");
    for (const char* id : {"3", "17", "18"}) f.host->Inject(game::AndroidAdBridge::RECEIVER, "OnAdRewarded", id);
    f.host->Inject(game::AndroidAdBridge::RECEIVER, "OnAdClosed", "18");
    f.catalogue.engine().RunFrames(1);
    EXPECT_EQ(f.published,
              (std::vector<std::string>{
                  "moreTimeVideoLoaded", "moreTimeVideoClicked", "moreTimeVideoRewarded:", "moreTimeVideoClosed",
                  "hintVideoRewarded:", "hintVideoRewarded:", "hintVideoRewarded:", "hintVideoClosed"}));
    // One reward for view 10 and one each for 3, 17 and 18 make four.
    EXPECT_EQ(game::CPlayerPrefs::GetInt(game::PrefKeys::APPEVENT_REWARD_VIDEO), rewardsBefore + 4);
}

TEST(VideoControllerTest, AClosedVideoRequestsTheNextAdOnlyWhenTheHostAsks) {
    casebook::test::AdsFixture f;
    // View 9 alone gets the flag, so the close of view 10 shows that no new ad is requested by
    // default.
    f.ads->SetLoadAdOnVideoClose(9, true);
    f.host->Inject(game::AndroidAdBridge::RECEIVER, "OnAdClosed", "9");
    f.host->Inject(game::AndroidAdBridge::RECEIVER, "OnAdClosed", "10");
    f.catalogue.engine().RunFrames(1);
    EXPECT_EQ(f.CallsFor("loadAd", 9), 1);
    EXPECT_EQ(f.CallsFor("loadAd", 10), 0);
}

TEST(VideoControllerTest, TryLookVideoShowsOnlyAReadyPlacementAndCountsEveryAttemptPerLevel) {
    casebook::test::AdsFixture f;
    auto& levels = game::LevelManager::Instance();
    auto& video = VideoController::Instance();
    auto& behaviour = game::UserBehaviour::Instance();

    levels.SetCurrentLevel(2, 2);  // display level 12
    EXPECT_FALSE(video.TryLookVideo(&AppRewardAd::MoreTime()));
    EXPECT_EQ(f.Calls("showAd"), 0);
    f.ads->SetLoaded(10);
    EXPECT_TRUE(video.IsLoaded(&AppRewardAd::MoreTime()));
    EXPECT_TRUE(video.TryLookVideo(&AppRewardAd::MoreTime()));
    EXPECT_EQ(f.CallsFor("showAd", 10), 1);
    // The refused attempt before the ad was loaded counts too: 1 for the refusal, 2 for the video
    // shown.
    EXPECT_EQ(behaviour.GetLevelVideoCnt(), 2);
    // A null placement is refused without a crash, yet still raises the count to 3.
    EXPECT_FALSE(video.TryLookVideo(nullptr));
    EXPECT_EQ(behaviour.GetLevelVideoCnt(), 3);

    levels.SetCurrentLevel(2, 3);  // display level 13 starts the count afresh
    video.TryLookVideo(&AppRewardAd::Relive());
    // The count belongs to the display level kept beside it, so the first attempt on level 13
    // gives 1 rather than 4.
    EXPECT_EQ(behaviour.GetLevelVideoCnt(), 1);
    EXPECT_EQ(behaviour.info().currentLevel, 13);
    EXPECT_FALSE(video.IsLoaded(nullptr));
    video.LoadAd(nullptr);
    video.LoadAd(&AppRewardAd::Relive());
    // The one request comes from the LoadAd just above: the null call is ignored, and the refused
    // attempt on this placement did not ask for an ad.
    EXPECT_EQ(f.CallsFor("loadAd", 9), 1);
}

TEST(VideoControllerTest, WithoutAHostNothingIsEverReady) {
    casebook::test::AdsFixture f;
    f.host->RemoveClass("adbridge.HostAdBridge");
    // Created after the class is removed, so this bridge finds none. The assertion below confirms
    // it, as the remaining checks would prove nothing otherwise.
    auto* second = engine::GameObject::Create("Ads2")->AddComponent<game::AndroidAdBridge>();
    ASSERT_FALSE(second->adBridgeClass());
    // The scripted ad is ready, so the refusals below come from the missing bridge class and not
    // from a missing ad.
    f.ads->SetLoaded(3);
    EXPECT_FALSE(AppRewardAd::Hint().IsLoadedWhenShow());
    EXPECT_FALSE(VideoController::Instance().TryLookVideo(&AppRewardAd::Hint()));
    // Showing directly, without asking whether an ad is ready, must also do nothing.
    AppRewardAd::Hint().ShowAd();
    EXPECT_EQ(f.Calls("showAd"), 0);
}

}  // namespace
