/*
 * Checks how the referral keyword travels from the host to the bridge and on to its listeners, and
 * what is returned without a host.
 */
#include "game/services/AppStartBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::AppStartBridge;

TEST(AppStartBridge, KeywordFromTheHostAndLateKeywordsReachTheListeners) {
    casebook::test::TestEngine te;
    auto& host = casebook::test::InstallScriptedHost(te.engine());
    host.Answer("HostPlayerActivity", "getReferKeyword", "harbor");
    EXPECT_EQ(AppStartBridge::ReferKeyword(), "harbor");

    std::vector<std::string> heard;
    // Only the address matters: it is the key by which the listener is removed later.
    int owner = 0;
    AppStartBridge::Instance().AddKeywordUpdateListener(&owner, [&](const std::string& k) { heard.push_back(k); });
    host.Inject(AppStartBridge::RECEIVER, "OnReferKeywordReceived", "lantern");
    // The injected message is delivered while frames run, so the checks have to wait for them.
    te->RunFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"lantern"});
    EXPECT_EQ(AppStartBridge::ReferKeyword(), "lantern");
    AppStartBridge::Instance().RemoveKeywordUpdateListener(&owner);
    AppStartBridge::Instance().OnReferKeywordReceived("again");
    EXPECT_EQ(heard.size(), 1u);
}

TEST(AppStartBridge, WithoutAHostTheKeywordIsEmpty) {
    casebook::test::TestEngine te;
    EXPECT_EQ(AppStartBridge::ReferKeyword(), "");
    // The accessor keeps "no keyword" distinct from the empty string.
    EXPECT_FALSE(AppStartBridge::Instance().referKeyword().has_value());
}
