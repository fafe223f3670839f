/*
 * Checks what reaches the host's event channel, either as a plain event or as a user-behaviour
 * record. A record passes a host switch first and is then wrapped in a JSON envelope holding the
 * player's standing, which comes from an info source installed by the fixture. Plain events go out
 * without that switch being set.
 */
#include "game/services/FirebaseAnalyticsUtil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::FirebaseAnalyticsUtil;
using game::UserBehaviorInfo;

namespace {

class FirebaseAnalyticsUtilTest : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs. The lambda reads info at
    // the time of the call, so a test may change it later.
    FirebaseAnalyticsUtilTest() {
        FirebaseAnalyticsUtil::Instance().SetInfoSource([this] { return info; });
    }
    std::vector<host::ScriptedHost::Call> Sent() {
        return host.CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent");
    }

    casebook::test::TestEngine te;
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
    UserBehaviorInfo info{12, 350, 4};
};

TEST_F(FirebaseAnalyticsUtilTest, UserBehaviourIsSentOnlyWhenTheHostEnablesIt) {
    FirebaseAnalyticsUtil::recordUserBehavior("Home_start", "x");
    // With no answer scripted for the switch, it counts as off and the record is dropped.
    EXPECT_TRUE(Sent().empty());
    host.Answer("HostPlayerActivity", "isUserBehaviorLogEnable", true);
    FirebaseAnalyticsUtil::recordUserBehavior("Home_start", "x");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The standing 12, 350, 4 is joined with "@". The text is compared exactly, so the key order
    // matters: "ext" comes before "info".
    EXPECT_EQ(sent[0].args,
              (game::HostArgs{std::string("Home_start"), std::string(R"({"ext":"x","info":"12@350@4"})")}));
}

TEST_F(FirebaseAnalyticsUtilTest, TheEnvelopeCarriesTheStandingAndAnExtraTextOnlyWhenThereIsOne) {
    struct Case {
        UserBehaviorInfo info;
        const char* extra;
        const char* envelope;
    } cases[] = {
        {{12, 350, 4}, "", R"({"info":"12@350@4"})"},
        {{0, 0, -1}, "", R"({"info":"0@0@-1"})"},
        {{3, 10, 5}, "tap \"2\"", R"({"ext":"tap \"2\"","info":"3@10@5"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirebaseAnalyticsUtil::BuildEnvelope(c.info, c.extra), c.envelope);
        EXPECT_EQ(nlohmann::json::parse(FirebaseAnalyticsUtil::BuildEnvelope(c.info, c.extra))["info"],
                  nlohmann::json::parse(c.envelope)["info"]);
    }
}

TEST_F(FirebaseAnalyticsUtilTest, SendEventPassesTheParameterObjectThrough) {
    FirebaseAnalyticsUtil::SendEvent("lf", std::string(R"({"total_time_used":40})"));
    FirebaseAnalyticsUtil::SendEvent("diff_left1_2");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].args, (game::HostArgs{std::string("lf"), std::string(R"({"total_time_used":40})")}));
    // An omitted parameter object still travels as an empty string, so the host gets two arguments
    // in both cases.
    EXPECT_EQ(sent[1].args, (game::HostArgs{std::string("diff_left1_2"), std::string()}));
}

}  // namespace
