/*
 * Feeds JSON documents to the configuration getters through a scripted host and compares what
 * comes back. Most tests set the host's answer, run the getters and then check values, warnings or
 * recorded host calls. Since the getters ask the host again at each query, a test can swap the
 * document midway without any reset. One shared getter list and one row of defaults keep the
 * expected values in the same order.
 */
#include "game/services/ConfigController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::ConfigController;

namespace {

class ConfigControllerTest : public ::testing::Test {
protected:
    void SetDocument(const std::string& text) { host.Answer("HostPlayerActivity", "getConfigString", text); }

    casebook::test::TestEngine te;
    // Has to be declared after te, because members are initialised in declaration order and this
    // one needs te's engine.
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
};

// Gives all the getters one signature, so that their results fit in a single vector of ints; the
// boolean ones are wrapped in a cast to 0 or 1.
struct Getter {
    const char* name;
    std::function<int()> read;
};

// The order is a contract: DEFAULTS and each expected row below are matched to it by position, so
// a getter added here needs a value at the same place in all of them.
const Getter GETTERS[] = {
    {"level_time", ConfigController::GetLevelTime},
    {"punish_time", ConfigController::GetPunishTime},
    {"interval", ConfigController::GetInterstitialInterval},
    {"test_mode", ConfigController::GetInterstitialTestMode},
    {"level_times", ConfigController::GetInterstitialLevelTimes},
    {"delay_hint_ad", ConfigController::GetDelayHintAdConfig},
    {"free_hint_mode", ConfigController::GetFreeHintMode},
    {"home_entry", [] { return int(ConfigController::IsTrfAdHomeEntryEnable()); }},
    {"shop_entry", [] { return int(ConfigController::IsTrfAdShopEntryEnable()); }},
    {"trf_interstial", [] { return int(ConfigController::IsTrfIntsAdEnable()); }},
    {"verify_iap", ConfigController::GetVerifyIAPEnabled},
};
// The values of the getters above, in order, for one document.
using Values = std::vector<int>;
const Values DEFAULTS = {120, 30, 60, 0, 1, 1, 0, 0, 0, 0, 0};

// Conversion runs before the limits. With level_time 90.9 and punish_time 1e12, the countdown
// truncates to 90 and the penalty saturates at 2147483647, then drops to 90. A countdown of 30
// falls back to 120 while 31 is kept, and a penalty of 0 or below becomes 30. A group that is null
// gives its defaults, but one of the wrong type, such as 5, reads its members as 0. The ad entry
// switches are on for values above zero, so 5 reads as 1 and -1 as 0.
TEST_F(ConfigControllerTest, EveryGetterWithMissingWrongTypedAndPresentValues) {
    struct Case {
        const char* document;
        Values expected;
    } cases[] = {
        {"{}", DEFAULTS},
        {R"({"level_time": null, "punish_time": null, "interstial": null, "trf_ad": null})", DEFAULTS},
        {R"({"level_time": 45, "punish_time": 10, "interstial": {"interval": 90, "test_mode": 2, "level_times": 3},
            "delay_hint_ad": 0, "free_hint_mode": 3, "trf_ad": {"home_entry": 1, "shop_entry": 2, "interstial": 5}})",
         {45, 10, 90, 2, 3, 0, 3, 1, 1, 1, 0}},
        // Clamps of the countdown and the penalty.
        {R"({"level_time": 30, "punish_time": 0})", DEFAULTS},
        {R"({"level_time": 31, "punish_time": -5})", {31, 30, 60, 0, 1, 1, 0, 0, 0, 0, 0}},
        // A present object whose members are absent reads them as 0, not as the default.
        {R"({"interstial": {}, "trf_ad": {"home_entry": 1}})", {120, 30, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        // Wrong types read as 0 (and then clamp where a clamp applies).
        {R"({"level_time": "90", "punish_time": true, "delay_hint_ad": "1", "free_hint_mode": [1],
            "interstial": {"interval": "30", "test_mode": {}, "level_times": null},
            "trf_ad": {"home_entry": "1", "shop_entry": false, "interstial": -1}})",
         {120, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {R"({"interstial": 5, "trf_ad": "on"})", {120, 30, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        // Fractions truncate; out-of-range numbers saturate; the penalty never exceeds the countdown.
        {R"({"level_time": 90.9, "punish_time": 1e12, "free_hint_mode": -2.5, "interstial": {"interval": 18446744073709551615}})",
         {90, 90, 2147483647, 0, 0, 1, -2, 0, 0, 0, 0}},
        {R"({"punish_time": 121})", {120, 120, 60, 0, 1, 1, 0, 0, 0, 0, 0}},
        {R"({"level_time": 45, "punish_time": 44})", {45, 44, 60, 0, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetDocument(c.document);
        Values got;
        for (const Getter& g : GETTERS) got.push_back(g.read());
        EXPECT_EQ(got, c.expected) << c.document;
    }
}

TEST_F(ConfigControllerTest, NoDocumentOrABadOneGivesEveryDefaultLogsOnceAndWritesNothing) {
    casebook::test::LogLines log;
    auto& store = te->Get<engine::KeyValueStore>();
    const char* bad[] = {"", "not json", "{\"level_time\": 45", "[1, 2]", "42", "null"};
    for (const char* text : bad) {
        SetDocument(text);
        // Repeated rounds prove that the warnings are tied to the text and not to the query: each
        // text is read 33 times, by eleven getters in three rounds, yet the six texts leave five
        // warnings in total.
        for (int round = 0; round < 3; ++round) {
            Values got;
            for (const Getter& g : GETTERS) got.push_back(g.read());
            EXPECT_EQ(got, DEFAULTS) << text;
        }
    }
    EXPECT_EQ(log.Count("not valid JSON"), 2);
    EXPECT_EQ(log.Count("not a JSON object"), 3);
    // Falling back to defaults must not store them, or a later good document would have to compete
    // with saved values.
    EXPECT_TRUE(store.Snapshot().empty());
    EXPECT_FALSE(store.HasPendingWrites());

    // Taking the host away comes last, as the scripted answers no longer reach the getters from
    // here on.
    te->Get<game::HostBridge>().Install(nullptr);
    Values got;
    for (const Getter& g : GETTERS) got.push_back(g.read());
    EXPECT_EQ(got, DEFAULTS);
}

// A document nested far deeper than any configuration is refused before it is parsed or
// serialised for the log, where the recursion would overflow the stack.
TEST_F(ConfigControllerTest, ADocumentNestedTooDeeplyOrTooLargeIsRefusedAndDefaultsApply) {
    casebook::test::LogLines log;
    const std::string deep = "{\"level_time\": " + std::string(60000, '[') + std::string(60000, ']') + "}";
    // These braces are never closed, so this text is also invalid JSON. It is still reported as
    // nested too deeply, which shows that the depth is measured before the parser runs.
    const std::string deepMember = "{\"interstial\": {\"interval\": " + std::string(60000, '{') + "}}";
    // Well-formed JSON whose padding alone fills the size limit. Its level_time of 45 would show
    // up in the results if the document were read, so getting the defaults proves that it was
    // refused whole.
    const std::string large =
        "{\"level_time\": 45, \"pad\": \"" + std::string(ConfigController::MAX_BYTES, 'x') + "\"}";
    for (const std::string* text : {&deep, &deepMember, &large}) {
        SetDocument(*text);
        Values got;
        for (const Getter& g : GETTERS) got.push_back(g.read());
        EXPECT_EQ(got, DEFAULTS);
    }
    EXPECT_EQ(log.Count("nested deeper than 32"), 2);
    EXPECT_EQ(log.Count("bytes, more than the"), 1);
    // Nesting within the limit is still read, and a deep wrong-typed member is logged.
    SetDocument("{\"level_time\": " + std::string(30, '[') + std::string(30, ']') + ", \"punish_time\": 12}");
    // Thirty arrays inside the outer object make 31 levels, one below the limit of 32. The array
    // is the wrong type for a number, so it reads as 0 and then becomes 120, without disturbing
    // punish_time beside it.
    EXPECT_EQ(ConfigController::GetLevelTime(), 120);
    EXPECT_EQ(ConfigController::GetPunishTime(), 12);
    EXPECT_EQ(log.Count("\"level_time\" is [[[["), 1);
}

TEST_F(ConfigControllerTest, AWrongTypedMemberIsLoggedOncePerValue) {
    casebook::test::LogLines log;
    SetDocument(R"({"level_time": "90"})");
    for (int i = 0; i < 3; ++i) ConfigController::GetLevelTime();
    SetDocument(R"({"level_time": "95"})");
    ConfigController::GetLevelTime();
    // The search text stops after the 9 so that it matches both values: one warning for three
    // reads of "90", and another for "95".
    EXPECT_EQ(log.Count("\"level_time\" is \"9"), 2);
}

TEST_F(ConfigControllerTest, TheDocumentIsFetchedAfreshAtEveryQuery) {
    SetDocument(R"({"level_time": 45})");
    EXPECT_EQ(ConfigController::GetLevelTime(), 45);
    SetDocument(R"({"level_time": 50})");
    EXPECT_EQ(ConfigController::GetLevelTime(), 50);
    // Drops the calls made by the queries above, so that the count below covers just the next two
    // getters.
    host.TakeCalls();
    ConfigController::GetPunishTime();
    ConfigController::GetInterstitialInterval();
    const auto calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls) {
        EXPECT_EQ(c.method, "getConfigString");
        EXPECT_EQ(c.args.back(), game::HostArg(std::string("0")));
    }
}

TEST_F(ConfigControllerTest, GetTriggerReturnsTheMemberItself) {
    SetDocument(R"({"interstial": {"multiple": [{"level": 5, "times": 1}, null]}, "x": null})");
    auto trigger = ConfigController::GetTrigger("interstial");
    ASSERT_TRUE(trigger);
    // A null inside the array still counts as an element, whereas a null member at the top level
    // is treated like an absent one.
    EXPECT_EQ((*trigger)["multiple"].size(), 2u);
    EXPECT_EQ((*trigger)["multiple"][0]["level"], 5);
    EXPECT_FALSE(ConfigController::GetTrigger("x"));
    EXPECT_FALSE(ConfigController::GetTrigger("absent"));
}

}  // namespace
