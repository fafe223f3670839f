/*
 * Drives the scripted ads from the game's side, through the ad bridge component. Each test
 * installs a scripted host in a fresh engine, attaches the ads to it and then creates the bridge.
 * One test sets readiness answers and reads the load and show counters; the other sends network
 * callbacks and runs a frame before checking what the registered handlers noted.
 */
#include "host/ScriptedAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/AndroidAdBridge.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(ScriptedAdsTest, AnswersReadinessPerPlacementAndUsesAnAdUpWhenItIsShown) {
    casebook::test::TestEngine te;
    host::ScriptedHost& scripted = casebook::test::InstallScriptedHost(te.engine());
    host::ScriptedAds ads(scripted);
    auto* bridge = engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();

    ads.SetLoaded(3);
    ads.SetLoadedWhenShow(10, true);
    ads.SetLoadAdOnVideoClose(3, true);
    EXPECT_TRUE(bridge->IsAdLoaded(3));
    // Placement 3 was only marked as loaded and still counts as ready when shown; 10 has just the
    // when-shown answer, so the plain question stays false.
    EXPECT_TRUE(bridge->IsAdLoadedWhenShow(3));
    EXPECT_FALSE(bridge->IsAdLoaded(10));
    EXPECT_TRUE(bridge->IsAdLoadedWhenShow(10));
    EXPECT_FALSE(bridge->IsAdLoaded(7));
    EXPECT_TRUE(bridge->IsLoadAdOnVideoClose(3));
    EXPECT_FALSE(bridge->IsLoadAdOnVideoClose(10));

    bridge->LoadAd(3);
    bridge->ShowAd(3);
    EXPECT_EQ(ads.LoadCount(3), 1);
    EXPECT_EQ(ads.ShowCount(3), 1);
    EXPECT_FALSE(bridge->IsAdLoaded(3));
    EXPECT_EQ(scripted.CallsOf("adbridge.HostAdBridge", "showAd").size(), 1u);  // still recorded
}

TEST(ScriptedAdsTest, SendsTheNetworkCallbacksThroughTheInboundPath) {
    casebook::test::TestEngine te;
    host::ScriptedHost& scripted = casebook::test::InstallScriptedHost(te.engine());
    host::ScriptedAds ads(scripted);
    auto* bridge = engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
    std::vector<std::string> events;
    bridge->RegisterAdLoaded(17, [&] { events.push_back("loaded"); });
    bridge->RegisterAdRewarded(17, [&] { events.push_back("rewarded"); });
    // The suffix would expose a close handler that runs while game time is still stopped.
    bridge->RegisterAdClosed(17, [&] { events.push_back(te->time().timeScale == 1 ? "closed" : "closed frozen"); });

    ads.SendLoaded(17);
    te->RunFrames(1);
    EXPECT_TRUE(bridge->IsAdLoaded(17));
    ads.Watch(17);
    ads.CloseEarly(17);
    te->RunFrames(1);
    // Watch adds a reward and a close, CloseEarly only a close, so three events follow the first.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "rewarded", "closed", "closed"}));
    // With no close after it, the shown callback leaves game time stopped.
    ads.SendShown();
    te->RunFrames(1);
    EXPECT_EQ(te->time().timeScale, 0.0f);
}

}  // namespace
