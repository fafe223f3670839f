/*
 * Checks both directions of the ad bridge: host callbacks that run registered actions, and bridge
 * calls that go out to the host class. Tests inject a callback by method name and text, run a
 * frame, then look at the actions that ran, the game clock or the published events. For outgoing
 * calls they script the host's answers, call the bridge and compare what the host recorded. The
 * last test asks the bridge the same kind of questions with no host installed.
 */
#include "game/foundation/AndroidAdBridge.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/EventName.h"
#include "game/foundation/Reg.h"
#include "game/foundation/SyncTime.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::AndroidAdBridge;

namespace {

class AndroidAdBridgeTest : public ::testing::Test {
protected:
    // Runs one frame after injecting, so the effects of the callback can be checked as soon as
    // this returns. Call host.Inject directly to put several callbacks into the same frame.
    void Inject(const char* method, const char* text = "") {
        host.Inject(AndroidAdBridge::RECEIVER, method, text);
        te->RunFrames(1);
    }

    // Members are initialised in the order of declaration: the host is installed into this engine
    // and the bridge is created in it, so the engine has to stay first.
    casebook::test::TestEngine te;
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
    AndroidAdBridge* bridge = engine::GameObject::Create("Ads")->AddComponent<AndroidAdBridge>();
    std::vector<std::string> ran;
};

TEST_F(AndroidAdBridgeTest, EachCallbackRunsTheActionOfItsOwnTableForThePlacement) {
    using Register = std::function<void(int, AndroidAdBridge::Action)>;
    // A local copy of the pointer lets the table's lambdas capture it by value, without capturing
    // the fixture.
    AndroidAdBridge* b = bridge;
    const std::pair<std::string, Register> tables[] = {
        {"OnAdLoaded", [b](int id, auto a) { b->RegisterAdLoaded(id, a); }},
        {"OnAdRewarded", [b](int id, auto a) { b->RegisterAdRewarded(id, a); }},
        {"OnAdClicked", [b](int id, auto a) { b->RegisterAdClicked(id, a); }},
        {"OnAdClosed", [b](int id, auto a) { b->RegisterAdClosed(id, a); }},
        {"OnAdFailure", [b](int id, auto a) { b->RegisterAdFailure(id, a); }},
    };
    // Every table gets an action for placement 3 and one for 7, ten in all. A callback that looked
    // in the wrong table or ignored its id would leave the wrong text in the list.
    for (const auto& table : tables) {
        const std::string name = table.first;
        table.second(3, [this, name] { ran.push_back(name + " 3"); });
        table.second(7, [this, name] { ran.push_back(name + " 7"); });
    }
    for (const auto& table : tables) host.Inject(AndroidAdBridge::RECEIVER, table.first, "7");
    host.Inject(AndroidAdBridge::RECEIVER, "OnAdRewarded", "3");
    host.Inject(AndroidAdBridge::RECEIVER, "OnAdRewarded", "9");  // nobody registered
    // One frame delivers all seven callbacks in the order of injection. Six leave an entry; the
    // one for placement 9 adds nothing.
    te->RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"OnAdLoaded 7", "OnAdRewarded 7", "OnAdClicked 7", "OnAdClosed 7",
                                             "OnAdFailure 7", "OnAdRewarded 3"}));
}

TEST_F(AndroidAdBridgeTest, ALaterRegistrationForAPlacementReplacesTheEarlierOne) {
    bridge->RegisterAdRewarded(3, [this] { ran.push_back("first"); });
    bridge->RegisterAdRewarded(3, [this] { ran.push_back("second"); });
    Inject("OnAdRewarded", "3");
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(AndroidAdBridgeTest, APlacementIdThatIsNotADecimalIntegerEndsTheCallback) {
    bridge->RegisterAdClosed(3, [this] { ran.push_back("closed"); });
    casebook::test::LogLines log;
    // The texts are empty, followed by letters, a word, a fraction, led by a space, and too large
    // for a 32-bit int. None of them may be read as placement 3.
    for (const char* bad : {"", "3a", "three", "3.0", " 3", "99999999999"}) Inject("OnAdClosed", bad);
    Inject("OnAdClosed", "3a");
    EXPECT_TRUE(ran.empty());
    // Seven rejected calls stand against six log lines: the loop sends six different texts, and
    // the call after it repeats "3a".
    EXPECT_EQ(log.Count("not a decimal integer"), 6);
    // An explicit plus sign still counts as a decimal integer. That the action runs now also shows
    // that the rejected calls left its registration in place.
    Inject("OnAdClosed", "+3");
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(AndroidAdBridgeTest, AFullScreenVideoFreezesGameTimeUntilItCloses) {
    Inject("OnVideoShown");
    EXPECT_EQ(te->time().timeScale, 0.0f);
    const double frozenAt = te->time().time();
    te->Advance(2);
    // Exact equality is right here, because with a time scale of 0 the frames add nothing to game
    // time.
    EXPECT_EQ(te->time().time(), frozenAt);
    Inject("OnVideoClosed");
    EXPECT_EQ(te->time().timeScale, 1.0f);
    te->Advance(1);
    // Game time resumes from the frozen value. The bound of 0.9 for an advance of 1 avoids
    // demanding an exact sum of frame steps.
    EXPECT_GT(te->time().time(), frozenAt + 0.9);
}

TEST_F(AndroidAdBridgeTest, OtherCallbacksRefreshConfigurationPublishAndForward) {
    int uploaded = 0;
    game::Reg::EventDispatcher().AddEventListener<game::AppEvent<>>(game::EventName::EVENT_VIDEO_UPLOADED, this,
                                                                    [&](const game::AppEvent<>&) { ++uploaded; });
    std::vector<std::string> installed;
    // Only the address of this variable is used, as the owner under which the listener is added.
    int owner = 0;
    bridge->newPkgInstalledEvent.Add(
        &owner, std::function<void(const std::string&)>([&](const std::string& pkg) { installed.push_back(pkg); }));
    auto* sync = engine::GameObject::Create("Services")->AddComponent<game::SyncTime>();
    te->RunFrames(1);  // its Start asks for the time
    // Drops the calls recorded during setup, so that the next TakeCalls holds just what OnReUpdate
    // caused.
    host.TakeCalls();

    Inject("OnReUpdate");
    auto calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "getConfigString");
    EXPECT_EQ(calls[0].args.back(), game::HostArg(std::string("1")));

    Inject("OnVideoUploaded");
    EXPECT_EQ(uploaded, 1);
    Inject("OnNewPkgInstalled", "org.other.game");
    EXPECT_EQ(installed, (std::vector<std::string>{"org.other.game"}));
    Inject("OnTimestampSynced", "1700000000");
    EXPECT_EQ(sync->syncedTimestamp(), 1700000000);
}

TEST_F(AndroidAdBridgeTest, AdCallsGoToTheHostAdClassWithThePlacementId) {
    // Answers are scripted under the short class name, while the recorded calls below carry the
    // full one with its package.
    host.Answer("adbridge.HostAdBridge", "isAdLoaded", true);
    host.Answer("adbridge.HostAdBridge", "getTransferFlowAds", R"({"offers":[]})");
    host.TakeCalls();
    bridge->LoadAd(3);
    bridge->ShowAd(7);
    EXPECT_TRUE(bridge->IsAdLoaded(3));
    // No answer was scripted for this method or the next, and both come out as false.
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(3));
    EXPECT_FALSE(bridge->IsLoadAdOnVideoClose(10));
    EXPECT_EQ(bridge->GetTransferFlowAds(), R"({"offers":[]})");
    bridge->logMsg("PaymentFailure msg:x");
    const std::vector<std::pair<std::string, game::HostArgs>> expected = {
        {"loadAd", {3}},
        {"showAd", {7}},
        {"isAdLoaded", {3}},
        {"isAdLoadedWhenShow", {3}},
        {"isLoadAdOnVideoClose", {10}},
        {"getTransferFlowAds", {}},
        {"logMsg", {std::string("PaymentFailure msg:x")}},
    };
    auto calls = host.TakeCalls();
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].className, "org.casebook.game.adbridge.HostAdBridge");
        EXPECT_EQ(calls[i].method, expected[i].first);
        EXPECT_EQ(calls[i].args, expected[i].second) << calls[i].method;
    }
}

// Uses a plain TEST, because the fixture above would install a host.
TEST(AndroidAdBridgeNoHost, WithoutAHostNothingIsLoadedAndNoCallIsMade) {
    casebook::test::TestEngine te;
    auto* bridge = engine::GameObject::Create("Ads")->AddComponent<AndroidAdBridge>();
    EXPECT_FALSE(bridge->adBridgeClass());
    EXPECT_FALSE(bridge->IsAdLoaded(3));
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(3));
    EXPECT_FALSE(bridge->GetTransferFlowAds());
    EXPECT_EQ(AndroidAdBridge::Instance(), bridge);
}

}  // namespace
