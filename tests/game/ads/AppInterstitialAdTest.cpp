/*
 * Checks which interstitial requests reach the host, depending on the player's purchases and the
 * placement, and when a request also preloads the cross-promotion offer. The scripted host
 * supplies the purchases and records the load and show calls.
 */
#include "game/ads/AppInterstitialAd.h"

#include <gtest/gtest.h>

#include "game/ads/CrossPromotionInterstitial.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using game::AppInterstitialAd;

TEST(AppInterstitialAdTest, RemoveAdsBuyersNeverGetTheLevelInterstitialButHintInterstitialsStillPlay) {
    // Either purchase is enough alone, so each gets a fresh fixture in which the other is not
    // answered and no earlier calls are counted.
    for (const char* purchase : {"getRemoveAdsUnlocked", "isSuperiorBundleUnlocked"}) {
        SCOPED_TRACE(purchase);
        casebook::test::AdsFixture f;
        f.host->Answer("HostPlayerActivity", purchase, game::HostValue(true));
        // Both placements are ready at the host, so a "not loaded" answer below comes from the
        // purchase.
        f.ads->SetLoaded(2);
        f.ads->SetLoaded(16);
        EXPECT_TRUE(AppInterstitialAd::CheckNoInterstitialAd());
        AppInterstitialAd::LoadAd(2);
        AppInterstitialAd::ShowAd(2);
        EXPECT_FALSE(AppInterstitialAd::isAdLoaded(2));
        EXPECT_FALSE(AppInterstitialAd::IsAdLoadedWhenShow(2));
        EXPECT_EQ(f.Calls("loadAd"), 0);
        EXPECT_EQ(f.Calls("showAd"), 0);

        EXPECT_TRUE(AppInterstitialAd::isAdLoaded(16));
        EXPECT_TRUE(AppInterstitialAd::IsAdLoadedWhenShow(16));
        AppInterstitialAd::LoadAd(16);
        AppInterstitialAd::ShowAd(16);
        EXPECT_EQ(f.CallsFor("loadAd", 16), 1);
        EXPECT_EQ(f.CallsFor("showAd", 16), 1);
    }
}

TEST(AppInterstitialAdTest, ARequestAlsoPreloadsTheCrossPromotionInterstitialWhenItIsOn) {
    casebook::test::AdsFixture f;
    bool enabled = false;
    int preloads = 0;
    // The source reads enabled by reference at the time of the request, so switching it on affects
    // the second LoadAd without setting the source again. The host receives both requests, the
    // offer one preload.
    game::CrossPromotionInterstitial::Instance().SetSource(
        {.isEnabled = [&] { return enabled; }, .preload = [&] { ++preloads; }});
    AppInterstitialAd::LoadAd(2);
    EXPECT_EQ(preloads, 0);
    enabled = true;
    AppInterstitialAd::LoadAd(2);
    EXPECT_EQ(preloads, 1);
    EXPECT_EQ(f.CallsFor("loadAd", 2), 2);
    EXPECT_FALSE(AppInterstitialAd::CheckNoInterstitialAd());
}

}  // namespace
