#include "game/services/AppStartBridge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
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

namespace {

using Params = AppStartBridge::Parameters;

struct QueryCase {
    const char* url;
    std::optional<Params> expected;
};

}  // namespace

TEST(AppStartBridge, QueryParametersFollowTheSplittingRules) {
    const QueryCase cases[] = {
        // no query, or an empty one
        {"casebook://giftcode", std::nullopt},
        {"casebook://giftcode?", std::nullopt},
        {"casebook://giftcode#code=A", std::nullopt},
        // one pair; a fragment is not part of the query
        {"casebook://giftcode?code=ABC", Params{{"code", "ABC"}}},
        {"casebook://giftcode?code=ABC#top", Params{{"code", "ABC"}}},
        // "&" and ";" both separate, empty parts are dropped
        {"casebook://x?a=1&b=2;c=3", Params{{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"casebook://x?&&a=1;;&b=2&", Params{{"a", "1"}, {"b", "2"}}},
        // leading "?" characters go
        {"casebook://x???a=1", Params{{"a", "1"}}},
        // only separators: a query, but no parameters
        {"casebook://x?&;&", Params{}},
        // a key alone, or with an empty value, has an empty value; a part of only "=" is dropped
        {"casebook://x?flag", Params{{"flag", ""}}},
        {"casebook://x?flag=", Params{{"flag", ""}}},
        {"casebook://x?==&a=1", Params{{"a", "1"}}},
        // empty pieces are dropped before the key is taken
        {"casebook://x?=a", Params{{"a", ""}}},
        {"casebook://x?code==A", Params{{"code", "A"}}},
        // more than two pieces are joined back with "="
        {"casebook://x?code=a=b", Params{{"code", "a=b"}}},
        {"casebook://x?code=a==b=c", Params{{"code", "a=b=c"}}},
        // a repeated key joins its values in order with ","; keys are case-sensitive
        {"casebook://giftcode?code=A&code=B", Params{{"code", "A,B"}}},
        {"casebook://x?k=1&k&k=3", Params{{"k", "1,,3"}}},
        {"casebook://x?Code=A&code=B", Params{{"Code", "A"}, {"code", "B"}}},
        // no percent-decoding: the query's text as written
        {"casebook://x?code=A%20B&%41=%3D", Params{{"code", "A%20B"}, {"%41", "%3D"}}},
        {"casebook://x?q=a+b", Params{{"q", "a+b"}}},
        // the scheme and the path are not looked at
        {"https://giftcode/some/path?code=Z", Params{{"code", "Z"}}},
        // not a URL at all
        {"not a url?code=A", std::nullopt},
        {"", std::nullopt},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(AppStartBridge::ParseQueryParameters(c.url), c.expected);
    }
}

TEST(AppStartBridge, ALinkIsReadIntoItsCommandOrRefusedWithItsReason) {
    using Fault = AppStartBridge::LinkFault;
    struct Case {
        std::string url;
        std::variant<std::string, Fault> expected;  // the command, or why it is refused
    };
    const std::string longQuery = "casebook://giftcode?code=" + std::string(AppStartBridge::MAX_URL_BYTES, 'A');
    const std::string justFits = "casebook://giftcode?code=" + std::string(AppStartBridge::MAX_URL_BYTES - 25, 'A');
    const Case cases[] = {
        {"casebook://giftcode?code=ABC", std::string("giftcode")},
        {"casebook://GiftCode?code=ABC", std::string("giftcode")},  // hosts are case-insensitive
        {"casebook://news", std::string("news")},
        {justFits, std::string("giftcode")},
        {"", Fault::Empty},
        {longQuery, Fault::TooLong},
        {"casebook://giftcode?code=\xff\xfe", Fault::NotUtf8},
        {"casebook://giftcode?code=\xc0\xaf", Fault::NotUtf8},  // an overlong "/"
        {"casebook://gift\xe2\x82", Fault::NotUtf8},            // cut in the middle of a character
        {"giftcode code=ABC", Fault::NotAUrl},
        {"casebook://gift code?code=A", Fault::NotAUrl},
        {"casebook:giftcode?code=ABC", Fault::NoHost},
        {"casebook:///giftcode?code=ABC", Fault::NoHost},
        {"/giftcode?code=ABC", Fault::NoHost},
    };
    ASSERT_EQ(justFits.size(), AppStartBridge::MAX_URL_BYTES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        const auto read = AppStartBridge::ReadLink(c.url);
        if (const auto* command = std::get_if<std::string>(&c.expected)) {
            ASSERT_TRUE(std::holds_alternative<AppStartBridge::Link>(read));
            EXPECT_EQ(std::get<AppStartBridge::Link>(read).command, *command);
        } else {
            ASSERT_TRUE(std::holds_alternative<Fault>(read));
            EXPECT_EQ(std::get<Fault>(read), std::get<Fault>(c.expected));
        }
    }
}

TEST(AppStartBridge, ALinkWhileRunningReachesEveryListenerAndABadOneIsLoggedOnce) {
    casebook::test::TestEngine te;
    auto& host = casebook::test::InstallScriptedHost(te.engine());
    AppStartBridge& bridge = AppStartBridge::Instance();
    std::vector<std::string> heard;
    int first = 0, second = 0;
    bridge.AddInterAppListener(&first, [&](const std::string& command, const std::optional<Params>& params) {
        heard.push_back("1:" + command + ":" + (params && params->count("code") ? params->at("code") : "-"));
    });
    bridge.AddInterAppListener(
        &second, [&](const std::string& command, const std::optional<Params>&) { heard.push_back("2:" + command); });

    host.Inject(AppStartBridge::RECEIVER, "HandleOpenURL", "casebook://giftcode?code=A&code=B");
    te->RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"1:giftcode:A,B", "2:giftcode"}));
    EXPECT_EQ(bridge.OpenCommand(), "giftcode");
    EXPECT_EQ(bridge.OpenParameters(), (Params{{"code", "A,B"}}));

    // A link that cannot be read clears the last one and reaches nobody; its warning comes once.
    casebook::test::LogLines log;
    heard.clear();
    for (int i = 0; i < 3; ++i) host.Inject(AppStartBridge::RECEIVER, "HandleOpenURL", "casebook:giftcode?code=A");
    te->RunFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(bridge.OpenCommand().has_value());
    EXPECT_FALSE(bridge.OpenParameters().has_value());
    EXPECT_EQ(log.Count("ignoring the link"), 1);

    bridge.RemoveInterAppListener(&first);
    EXPECT_FALSE(bridge.HasInterAppListener(&first));
    bridge.HandleOpenURL("casebook://news");
    EXPECT_EQ(heard, (std::vector<std::string>{"2:news"}));
}
