/*
 * Follows test ads from the game's request to their closing. The game side asks the ad bridge to
 * load and show; the host answers after a delay, opens a view that stops game time, and reports
 * loading, reward and closing as callbacks. The fixture gathers these callbacks in one list, so
 * the tests can check their order as well as their number. An ad must be loaded before it is
 * shown, and shown before it can be tapped closed.
 */
#include "host/TestAdView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/Text.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/HostBridge.h"
#include "host/DevHost.h"
#include "tests/support/TestEngine.h"

namespace {

// The desktop host's test ads, seen from the game's side of the bridge.
class DevHostTestAdsTest : public ::testing::Test {
protected:
    // Keeps a plain pointer to the host for the checks while the bridge takes ownership, then
    // records three kinds of event for ads 2, 3 and 16.
    void Install(host::DevHostOptions options) {
        auto dev = std::make_unique<host::DevHost>(std::move(options));
        devHost = dev.get();
        te->Get<game::HostBridge>().Install(std::move(dev));
        bridge = engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
        for (int id : {2, 3, 16}) {
            const std::string n = std::to_string(id);
            bridge->RegisterAdLoaded(id, [this, n] { events.push_back("loaded " + n); });
            bridge->RegisterAdRewarded(id, [this, n] { events.push_back("rewarded " + n); });
            // Notes the time scale at the moment of the callback. A plain "closed 3" thus proves
            // that game time was already running again, while "closed 3 frozen" would betray the
            // wrong order.
            bridge->RegisterAdClosed(id,
                                     [this, n] { events.push_back("closed " + n + (scaleIsOne() ? "" : " frozen")); });
        }
    }
    bool scaleIsOne() { return te->time().timeScale == 1.0f; }
    // Closes the ad as a player would, with a tap on the middle of the button. An ad must be on
    // screen, since testAd() is dereferenced unchecked.
    void TapClose() {
        engine::GameObject* close = devHost->testAd()->gameObject()->Find("CloseButton");
        ASSERT_NE(close, nullptr);
        const auto& rt = close->transform();
        // The centre is in the button's own coordinates and has to become a world point and then a
        // screen point before it can be tapped.
        te->injector().Tap(engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center())));
        te->RunFrames(3);
    }

    casebook::test::TestEngine te;
    host::DevHost* devHost = nullptr;
    game::AndroidAdBridge* bridge = nullptr;
    std::vector<std::string> events;
};

TEST_F(DevHostTestAdsTest, ARequestedAdLoadsAfterTheDelayAndOnlyOnce) {
    Install({.adsDelaySeconds = 1.5});
    EXPECT_FALSE(bridge->IsAdLoaded(3));
    bridge->LoadAd(3);
    bridge->LoadAd(3);  // already on its way
    // 1.3 s is short of the 1.5 s delay; the next step brings it to 1.7 s. The second request must
    // not add another "loaded 3".
    te->Advance(1.3);
    EXPECT_FALSE(bridge->IsAdLoaded(3));
    EXPECT_TRUE(events.empty());
    te->Advance(0.4);
    EXPECT_TRUE(bridge->IsAdLoaded(3));
    EXPECT_TRUE(bridge->IsAdLoadedWhenShow(3));
    EXPECT_FALSE(bridge->IsAdLoaded(10));
    EXPECT_TRUE(bridge->IsLoadAdOnVideoClose(3));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 3"}));
}

TEST_F(DevHostTestAdsTest, ARewardedVideoWatchedToItsEndFreezesGameTimeThenRewardsAndCloses) {
    Install({.adsDelaySeconds = 0.5});
    bridge->LoadAd(3);
    te->Advance(0.6);
    events.clear();
    bridge->ShowAd(3);
    te->RunFrames(1);
    ASSERT_NE(devHost->testAd(), nullptr);
    EXPECT_EQ(te->time().timeScale, 0.0f);
    EXPECT_FALSE(bridge->IsAdLoaded(3));  // the shown ad is used up
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(2));
    // Game time at the start of the ad. It must still be the same after five seconds of video,
    // though the countdown moves on.
    const double frozen = te->time().time();
    auto* countdown = devHost->testAd()->gameObject()->Find("Countdown")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    // The reward is due after 5 s: at 4.9 s it must not have come, at 5.1 s it must have come
    // once.
    te->Advance(4.9);
    EXPECT_TRUE(events.empty());
    te->Advance(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 3"}));
    EXPECT_EQ(countdown->text, "Reward earned: close the ad");
    EXPECT_EQ(te->time().time(), frozen);
    TapClose();
    EXPECT_EQ(devHost->testAd(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 3", "closed 3"}));  // time runs again first
    te->RunFrames(1);
    EXPECT_GT(te->time().time(), frozen);
}

TEST_F(DevHostTestAdsTest, ClosingEarlyAndInterstitialsGiveNoReward) {
    Install({.adsDelaySeconds = 0});
    for (int id : {3, 16}) {
        events.clear();
        bridge->LoadAd(id);
        te->RunFrames(2);
        bridge->ShowAd(id);
        te->RunFrames(1);
        ASSERT_NE(devHost->testAd(), nullptr);
        // True for ad 3 as soon as it opens, so this tells the kind of ad and not whether a reward
        // has been earned.
        EXPECT_EQ(devHost->testAd()->rewarded(), id == 3);
        // Ad 3 is closed after 2 of its 5 seconds, so no "rewarded 3" may appear.
        te->Advance(id == 3 ? 2.0 : 6.0);  // the interstitial runs to its end
        TapClose();
        EXPECT_EQ(events, (std::vector<std::string>{"loaded " + std::to_string(id), "closed " + std::to_string(id)}));
        EXPECT_EQ(te->time().timeScale, 1.0f);
    }
}

TEST_F(DevHostTestAdsTest, WithAdsThatNeverLoadNothingIsEverReady) {
    Install({.adsNeverLoad = true});
    bridge->LoadAd(3);
    te->Advance(30);
    // Showing an ad that never loaded must do nothing: no view, no stopped time and no callback.
    bridge->ShowAd(3);
    te->RunFrames(1);
    EXPECT_FALSE(bridge->IsAdLoaded(3));
    EXPECT_EQ(devHost->testAd(), nullptr);
    EXPECT_EQ(te->time().timeScale, 1.0f);
    EXPECT_TRUE(events.empty());
}

TEST(DevHostOptionsTest, AdsDelayTakesSecondsOrNever) {
    struct Case {
        const char* text;
        bool ok;
        double seconds;
        bool never;
    };
    // A refused text leaves the defaults, 1 second and not never. `never` is accepted and sets
    // only the flag, so its seconds stay at 1 too. `1e9` is a number but too large, and `2s` fails
    // because of what follows the digits.
    const Case cases[] = {{"2", true, 2, false},     {"0.25", true, 0.25, false}, {"never", true, 1, true},
                          {"0", true, 0, false},     {"-1", false, 1, false},     {"1e9", false, 1, false},
                          {"soon", false, 1, false}, {"", false, 1, false},       {"2s", false, 1, false},
                          {"nan", false, 1, false}};
    for (const Case& c : cases) {
        host::DevHostOptions options;
        EXPECT_EQ(options.SetAdsDelay(c.text), c.ok) << c.text;
        EXPECT_EQ(options.adsDelaySeconds, c.seconds) << c.text;
        EXPECT_EQ(options.adsNeverLoad, c.never) << c.text;
    }
    std::vector<std::string> args = {"--ads-delay", "never", "--scene", "Home"};
    EXPECT_TRUE(host::DevHostOptions::TakeFromArgs(args).adsNeverLoad);
    EXPECT_EQ(args, (std::vector<std::string>{"--scene", "Home"}));
}

}  // namespace
