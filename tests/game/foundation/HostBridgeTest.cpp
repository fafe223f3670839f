/*
 * Exercises the bridge that carries messages from the host to named receivers and calls from the
 * game to the host. A scripted host injects messages, the bridge holds them until a frame runs,
 * and the registered handlers append what they get to `got`. The tests therefore inject first, run
 * a frame, and then compare `got` or the log. The last test removes the host and checks the empty
 * answers.
 */
#include "game/foundation/HostBridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

// Has no behaviour of its own; it only serves as an owner whose destruction ends a registration.
class Receiver : public engine::Component {};

class HostBridgeTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    game::HostBridge& bridge = te->Get<game::HostBridge>();
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
    Receiver* owner = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    std::vector<std::string> got;

    // Registers one handler, OnPing, which records "name:text" so that a test can see both who
    // received a message and in what order.
    void Register(const std::string& name) {
        bridge.RegisterReceiver(name, owner,
                                {{"OnPing", [this, name](const std::string& t) { got.push_back(name + ":" + t); }}});
    }
};

TEST_F(HostBridgeTest, MessagesReachTheirReceiverOnTheMainThreadAtTheNextFrame) {
    Register("Pinger");
    std::thread worker([this] { host.Inject("Pinger", "OnPing", "from a worker"); });
    // Joining before the second message fixes the order, so the test can demand that messages
    // arrive in the order they were injected.
    worker.join();
    host.Inject("Pinger", "OnPing", "second");
    EXPECT_TRUE(got.empty());
    te->RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Pinger:from a worker", "Pinger:second"}));
}

TEST_F(HostBridgeTest, AnUnknownReceiverOrMethodIsLoggedOnceAndIgnored) {
    Register("Pinger");
    casebook::test::LogLines log;
    // Both mistakes are repeated three times, yet each is expected in the log once, so a host that
    // keeps sending a wrong message does not flood it.
    for (int i = 0; i < 3; ++i) {
        host.Inject("Nobody", "OnPing", "x");
        host.Inject("Pinger", "OnPong", "x");
    }
    te->RunFrames(1);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(log.Count("no receiver \"Nobody\""), 1);
    EXPECT_EQ(log.Count("has no method \"OnPong\""), 1);
    host.Inject("Pinger", "OnPing", "still works");
    te->RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Pinger:still works"}));
}

TEST_F(HostBridgeTest, ADestroyedOrUnregisteredReceiverGetsNothing) {
    Register("Pinger");
    bridge.UnregisterReceiver("Pinger", nullptr);  // not its owner: stays
    EXPECT_TRUE(bridge.HasReceiver("Pinger"));
    engine::GameObject::Destroy(owner->gameObject());
    te->RunFrames(1);
    EXPECT_FALSE(bridge.HasReceiver("Pinger"));
    host.Inject("Pinger", "OnPing", "late");
    te->RunFrames(1);
    EXPECT_TRUE(got.empty());
}

TEST_F(HostBridgeTest, ReceiverMethodsListsWhatTheHostCanReachNowInNameOrder) {
    Register("Pinger");
    // Alarm has no owner, so destroying the Receiver object below leaves it registered. It is
    // added after Pinger, with OnRing before OnMute, to show that the list is sorted by name and
    // not by registration.
    bridge.RegisterReceiver("Alarm", nullptr,
                            {{"OnRing", [](const std::string&) {}}, {"OnMute", [](const std::string&) {}}});
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(bridge.ReceiverMethods(), (Pairs{{"Alarm", "OnMute"}, {"Alarm", "OnRing"}, {"Pinger", "OnPing"}}));
    engine::GameObject::Destroy(owner->gameObject());
    te->RunFrames(1);
    EXPECT_EQ(bridge.ReceiverMethods(), (Pairs{{"Alarm", "OnMute"}, {"Alarm", "OnRing"}}));
}

TEST_F(HostBridgeTest, WithoutAHostCallsYieldNothing) {
    // The bridge owned the scripted host, so the fixture's `host` reference must not be used after
    // this line.
    bridge.Install(nullptr);
    EXPECT_FALSE(bridge.HasHost());
    EXPECT_FALSE(bridge.HasClass("org.casebook.game.HostPlayerActivity"));
    EXPECT_TRUE(bridge.CallStatic("org.casebook.game.HostPlayerActivity", "getReferKeyword").IsEmpty());
}

}  // namespace
