/*
 * Checks which interstitial requests reach the ad bridge. Buying the removal of ads or the
 * superior bundle silences placement 2 but leaves placement 16 working, and a load request also
 * preloads the cross-promotion source while that is enabled.
 */
#include "game/ads/AppInterstialAd.h"

#include <gtest/gtest.h>

#include "game/ads/CrossPromotionInterstitial.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using game::AppInterstialAd;

TEST(AppInterstialAdTest, RemoveAdsBuyersNeverGetTheLevelInterstitialButHintInterstitialsStillPlay) {
    for (const char* purchase : {"getRemoveAdsUnlocked", "isSuperiorBundleUnlocked"}) {
        SCOPED_TRACE(purchase);
        // A new fixture for each purchase keeps the call log and the answered purchase of one
        // round out of the next.
        casebook::test::AdsFixture f;
        f.host->Answer("HostPlayerActivity", purchase, game::HostValue(true));
        f.ads->SetLoaded(2);
        f.ads->SetLoaded(16);
        EXPECT_TRUE(AppInterstialAd::CheckNoInterstitialAd());
        AppInterstialAd::LoadAd(2);
        AppInterstialAd::ShowAd(2);
        EXPECT_FALSE(AppInterstialAd::isAdLoaded(2));
        EXPECT_FALSE(AppInterstialAd::IsAdLoadedWhenShow(2));
        EXPECT_EQ(f.Calls("loadAd"), 0);
        EXPECT_EQ(f.Calls("showAd"), 0);

        EXPECT_TRUE(AppInterstialAd::isAdLoaded(16));
        EXPECT_TRUE(AppInterstialAd::IsAdLoadedWhenShow(16));
        AppInterstialAd::LoadAd(16);
        AppInterstialAd::ShowAd(16);
        EXPECT_EQ(f.CallsFor("loadAd", 16), 1);
        EXPECT_EQ(f.CallsFor("showAd", 16), 1);
    }
}

TEST(AppInterstialAdTest, ARequestAlsoPreloadsTheCrossPromotionInterstitialWhenItIsOn) {
    casebook::test::AdsFixture f;
    bool enabled = false;
    int preloads = 0;
    game::CrossPromotionInterstitial::Instance().SetSource(
        {.isEnabled = [&] { return enabled; }, .preload = [&] { ++preloads; }});
    AppInterstialAd::LoadAd(2);
    EXPECT_EQ(preloads, 0);
    enabled = true;
    // The source is asked again on each request, so turning it on takes effect at once: two loads
    // reach the bridge, but only the second one preloads.
    AppInterstialAd::LoadAd(2);
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(f.CallsFor("loadAd", 2), 2);
    EXPECT_FALSE(AppInterstialAd::CheckNoInterstitialAd());
}

}  // namespace
