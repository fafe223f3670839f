/*
 * Checks when an interstitial comes before a player's action and when that action then runs. A
 * test sets the display level and the count of started levels, calls the helper through the
 * fixture, and reads the outcome from the action counter, the calls the scripted host recorded and
 * the count that is left. The engine's clock is moved by hand, so the waits before the action are
 * exact in game time.
 */
#include "game/ads/AdHelper.h"

#include <gtest/gtest.h>

#include "game/GameSetup.h"
#include "game/ads/CrossPromotionInterstitial.h"
#include "game/ads/UserStrategy.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/PrefKeys.h"
#include "game/levelplay/LevelManager.h"
#include "game/ui/dialogs/LoadingDialog.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using game::AdHelper;
using game::UserStrategy;

class AdHelperTest : public ::testing::Test {
protected:
    AdHelperTest() {
        game::SetupGame(f.catalogue.engine());
        owner = engine::GameObject::Create("Screen")->AddComponent<engine::Component>();
        f.host->Answer("HostPlayerActivity", "isUserBehaviorLogEnable", game::HostValue(true));
    }
    engine::Engine& te() { return f.catalogue.engine(); }
    // Display level 12 needs two started levels before an interstitial.
    void AtLevel12(int started) {
        // The display levels used here fit ten per chapter: chapter 2, level 2 is 10 + 2 = 12,
        // although the fixture's chapters list three levels.
        game::LevelManager::Instance().SetCurrentLevel(2, 2);
        UserStrategy::Run().retryCountForAd = started;
    }
    void Show() {
        AdHelper::ShowInterstitialAd([this] { ++ran; }, owner, "Retry_interstitial_ad_show");
    }
    // Counts analytics events by their first argument, which must be present and hold a string;
    // std::get throws on another type.
    int Recorded(const char* name) {
        int n = 0;
        for (const auto& c : f.host->CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent"))
            if (std::get<std::string>(c.args[0]) == name) ++n;
        return n;
    }

    casebook::test::AdsFixture f;
    engine::Component* owner = nullptr;
    int ran = 0;
};

TEST_F(AdHelperTest, WhenTheRulesSayNoTheActionRunsAtOnceAndNothingIsAttempted) {
    AtLevel12(1);
    // The ad is ready, so the refusal can come only from the pacing rule: one started level is
    // less than the two needed. The count stays at 1 for the next attempt.
    f.ads->SetLoaded(2);
    Show();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(f.Calls("showAd"), 0);
    EXPECT_EQ(Recorded("Retry_interstitial_ad_show"), 0);
    EXPECT_EQ(UserStrategy::Run().retryCountForAd, 1);
}

TEST_F(AdHelperTest, AReadyInterstitialPlaysAndTheActionFollowsOneGameSecondAfterItCloses) {
    AtLevel12(2);
    f.ads->SetLoaded(2);
    Show();
    EXPECT_EQ(f.CallsFor("showAd", 2), 1);
    EXPECT_EQ(f.CallsFor("loadAd", 2), 1);  // the next one is requested
    EXPECT_EQ(game::LoadingDialog::Current(), nullptr);
    // A shown ad uses up the count, so the pacing starts again from 0.
    EXPECT_EQ(UserStrategy::Run().retryCountForAd, 0);
    EXPECT_TRUE(game::CPlayerPrefs::HasKey(game::PrefKeys::LAST_SHOW_INTERSTITIAL_AD_TIME));
    EXPECT_EQ(Recorded("Retry_interstitial_ad_show"), 1);
    f.ads->SendShown();
    te().Advance(5);  // the ad plays; game time stands still
    EXPECT_EQ(ran, 0);
    f.ads->SendClosed(2);
    // 0.9 s is still inside the wait after the close; with 0.2 s more, 1.1 s have passed and the
    // action runs.
    te().Advance(0.9);
    EXPECT_EQ(ran, 0);
    te().Advance(0.2);
    EXPECT_EQ(ran, 1);
}

TEST_F(AdHelperTest, WithoutAnyInterstitialTheActionRunsAtOnceAndOneIsRequested) {
    AtLevel12(5);
    Show();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(f.CallsFor("loadAd", 2), 1);
    EXPECT_EQ(f.Calls("showAd"), 0);
    EXPECT_EQ(game::LoadingDialog::Current(), nullptr);
    // Nothing was shown, so the count of 5 is kept and the next attempt is still due. The event is
    // recorded all the same, because the rules had allowed an ad.
    EXPECT_EQ(UserStrategy::Run().retryCountForAd, 5);
    EXPECT_EQ(Recorded("Retry_interstitial_ad_show"), 1);
}

TEST_F(AdHelperTest, ACrossPromotionInterstitialStandsInAfterHalfASecondAndTheActionWaitsForItsClose) {
    AtLevel12(2);
    // Stays empty until the offer is shown, then holds the callback that stands for the player
    // closing it.
    std::function<void()> closeOffer;
    game::CrossPromotionInterstitial::Instance().SetSource(
        {.hasLoaded = [] { return true; }, .show = [&](std::function<void()> onClosed) { closeOffer = onClosed; }});
    Show();
    te().Advance(0.4);
    EXPECT_FALSE(closeOffer);
    te().Advance(0.2);
    ASSERT_TRUE(closeOffer);
    EXPECT_EQ(UserStrategy::Run().retryCountForAd, 0);
    // Time alone does not release the action; it runs inside the closeOffer call, with no further
    // delay.
    te().Advance(1);
    EXPECT_EQ(ran, 0);
    closeOffer();
    EXPECT_EQ(ran, 1);
}

TEST_F(AdHelperTest, ADisplayLevelThatIsAMultipleOfTenStartsTheCountAgain) {
    game::LevelManager::Instance().SetCurrentLevel(2, 10);  // display level 20, band (20, 2)
    UserStrategy::Run().retryCountForAd = 1;
    Show();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(UserStrategy::Run().retryCountForAd, 0);
}

}  // namespace
