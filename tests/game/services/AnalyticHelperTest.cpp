/*
 * Drives the analytics helper against a scripted host and reads back the calls that host recorded.
 * RealTime gives the arguments of the real-time events in sending order, and NamedEvents counts
 * those on the separate named channel. Counters and sent marks are kept in the player preferences,
 * so the steps inside a test build on each other.
 */
#include "game/services/AnalyticHelper.h"

#include <gtest/gtest.h>

#include "game/foundation/CPlayerPrefs.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::AnalyticHelper;
using game::HostArgs;

namespace {

class AnalyticHelperTest : public ::testing::Test {
protected:
    std::vector<HostArgs> RealTime() {
        std::vector<HostArgs> out;
        for (auto& c : host.CallsOf("analytics.AnalyticsHelper", "sendRealTimeEvents")) out.push_back(c.args);
        return out;
    }
    size_t NamedEvents() { return host.CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent").size(); }

    casebook::test::TestEngine te;
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
};

HostArgs Args(const char* a, const std::string& b, const std::string& c) { return {std::string(a), b, c}; }

TEST_F(AnalyticHelperTest, AFailureReportsItsLevelKeyCountsAndTheMissingDifferences) {
    // The first two numbers fold into one running index at ten per step: (2 - 1) * 10 + 3 = 13.
    // Both parts are zero-padded to three digits, and a longer number such as 1234 stays whole.
    EXPECT_EQ(AnalyticHelper::LevelKey(2, 3, 45), "L013_045");
    EXPECT_EQ(AnalyticHelper::LevelKey(12, 10, 1234), "L120_1234");
    // The second event lists the 1-based positions of the false flags, here 2, 4 and 5.
    AnalyticHelper::LogFail(2, 1, 2, 3, 45, {true, false, true, false, false});
    EXPECT_EQ(RealTime(),
              (std::vector<HostArgs>{Args("level_fail", "L013_045", "2@1"), Args("diff_left", "L013_045", "2_4_5")}));
    host.TakeCalls();
    AnalyticHelper::LogFail(0, 0, 1, 1, 1, {true, true});
    EXPECT_EQ(RealTime(),
              (std::vector<HostArgs>{Args("level_fail", "L001_001", "0@0"), Args("diff_left", "L001_001", "")}));
    EXPECT_EQ(game::CPlayerPrefs::Get1DiffLeftCount(), 0);
}

TEST_F(AnalyticHelperTest, TheOneLeftEventGoesOutOnceAtTheSecondSuchFailure) {
    AnalyticHelper::LogFail(0, 0, 1, 2, 2, {true, false});
    EXPECT_EQ(game::CPlayerPrefs::Get1DiffLeftCount(), 1);
    EXPECT_EQ(NamedEvents(), 0u);
    AnalyticHelper::LogFail(0, 0, 1, 2, 2, {false, true, true});
    EXPECT_EQ(game::CPlayerPrefs::Get1DiffLeftCount(), 2);
    auto named = host.CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].args[0], game::HostArg(std::string("diff_left1_2")));
    EXPECT_TRUE(game::CPlayerPrefs::IsRecordLog("diff_left1_2"));
    // The count stays at 2, so this third failure cannot trigger the event again.
    AnalyticHelper::LogFail(0, 0, 1, 2, 2, {false, true, true});
    EXPECT_EQ(game::CPlayerPrefs::Get1DiffLeftCount(), 2);
    EXPECT_EQ(NamedEvents(), 1u);
}

}  // namespace
