/*
 * Checks the host that tests control directly: it records the game's calls, answers them from a
 * table and sends callbacks back. The fixture installs it on an engine's bridge, which both the
 * calls and the injected callbacks pass through.
 */
#include "host/ScriptedHost.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

class ScriptedHostTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    // Initialised after `te`, because members are set up in the order of declaration and the host
    // needs the engine.
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
};

TEST_F(ScriptedHostTest, RecordsEveryCallInOrderAndTakeCallsClearsThem) {
    game::PlatformUtils::RecordHearts(3);
    game::PlatformUtils::ShowToast("hello");
    const auto calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (host::ScriptedHost::Call{"org.casebook.game.HostPlayerActivity", "recordHearts", {3}}));
    EXPECT_EQ(calls[1],
              (host::ScriptedHost::Call{"org.casebook.game.HostPlayerActivity", "showToast", {std::string("hello")}}));
    // The first TakeCalls emptied the record, so a test can look at its later calls alone.
    EXPECT_TRUE(host.TakeCalls().empty());
}

TEST_F(ScriptedHostTest, AnswersFromItsTableWithADefaultForTheRest) {
    host.Answer("org.casebook.game.HostPlayerActivity", "getRfNewMode", 2);  // full name
    host.Answer("HostPlayerActivity", "getReferKeyword", "first");           // relative name
    host.Answer("HostPlayerActivity", "getReferKeyword", "second");          // replaces
    EXPECT_EQ(game::PlatformUtils::GetReferNewMode(), 2);
    EXPECT_EQ(game::PlatformUtils::GetReferKeyword(), "second");
    // Without a table entry the answer is false until SetDefaultAnswer changes it.
    EXPECT_FALSE(game::PlatformUtils::IsSecondDay());
    host.SetDefaultAnswer(true);
    EXPECT_TRUE(game::PlatformUtils::IsSecondDay());
    EXPECT_TRUE(host.SameClass("util.Utility", "org.casebook.game.util.Utility"));
    // A relative name must contain the `util.` part; the last word alone does not match.
    EXPECT_FALSE(host.SameClass("Utility", "org.casebook.game.util.Utility"));
}

TEST_F(ScriptedHostTest, InjectedCallbacksTakeTheRealInboundPath) {
    class Receiver : public engine::Component {};
    auto* owner = engine::GameObject::Create("R")->AddComponent<Receiver>();
    std::string got;
    te->Get<game::HostBridge>().RegisterReceiver("R", owner, {{"OnIt", [&](const std::string& t) { got = t; }}});
    host.Inject("R", "OnIt", "payload");
    // Inject only queues the callback; the receiver runs in the next frame.
    EXPECT_EQ(got, "");
    te->RunFrames(1);
    EXPECT_EQ(got, "payload");
}

TEST(ScriptedHostAlone, InjectingBeforeInstallingIsAProgrammingError) {
    // Never installed, so it has no bridge to deliver through.
    host::ScriptedHost host;
    EXPECT_THROW(host.Inject("R", "OnIt"), std::logic_error);
}

}  // namespace
