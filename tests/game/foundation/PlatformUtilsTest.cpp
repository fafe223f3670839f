/*
 * Checks how PlatformUtils turns static calls into host calls and host answers into plain values.
 * Without a host, each query has to give a fixed default. With a scripted host, one table runs
 * each operation and compares the class, method and arguments recorded for it, and other tests
 * feed in answers and read them back. The remaining tests cover missing host classes and the debug
 * line that event reporting writes.
 */
#include "game/foundation/PlatformUtils.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/foundation/DeviceClock.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

using game::HostArg;
using game::HostArgs;
using game::HostValue;
using game::PlatformUtils;

namespace {

// Makes a std::string of a literal, so that the tables below keep text arguments such as S("0")
// distinct from integer arguments such as 4.
std::string S(const char* text) { return text; }

// The engine is used as created, with no host installed. The defaults differ in kind:
// GetReferKeyword gives an empty text, while GetReferKeywordOrNone gives an empty optional, so a
// caller can tell that there was no answer.
TEST(PlatformUtilsNoHost, EveryQueryGivesItsNoHostDefault) {
    casebook::test::TestEngine te;
    te->Get<game::DeviceClock>().SetUnixTime(10'000);
    // Notifications count as on when no host can say otherwise, unlike the boolean queries in the
    // list below, which answer false.
    EXPECT_TRUE(PlatformUtils::IsNotificationOn());
    EXPECT_EQ(PlatformUtils::GetReferKeyword(), "");
    EXPECT_FALSE(PlatformUtils::getConfigString(0).has_value());
    EXPECT_FALSE(PlatformUtils::GetLaunchURLString().has_value());
    EXPECT_FALSE(PlatformUtils::GetReferKeywordOrNone().has_value());
    EXPECT_EQ(PlatformUtils::GetReferNewMode(), 0);
    EXPECT_EQ(PlatformUtils::GetCurLevelFailureTimes(), 0);
    EXPECT_EQ(PlatformUtils::getLoginRewardStar(), 0);
    EXPECT_EQ(PlatformUtils::GetTestUserGroup("t"), "");
    // Without a host the last quit is taken to be ten minutes before the device clock: 10000 - 600
    // = 9400.
    EXPECT_EQ(PlatformUtils::GetLastQuitTime(), 10'000 - 600);
    const std::function<bool()> falseWithoutHost[] = {
        PlatformUtils::IsFromHintNotify,
        PlatformUtils::IsFromUnlimitedEnergyNotify,
        PlatformUtils::IsFromNewChapterNotify,
        PlatformUtils::IsFromClueNotify,
        PlatformUtils::IsUserBehaviorLogEnable,
        PlatformUtils::IsAdFreeUser,
        PlatformUtils::IsSuperiorBundleUnlocked,
        PlatformUtils::IsShowWelcomeReward,
        PlatformUtils::IsSecondDay,
        PlatformUtils::IsSuperBundleGuideShow,
        PlatformUtils::IsNextDay,
        PlatformUtils::ShowRatingIfNecessary,
        [] { return PlatformUtils::IsAppInstalled("org.other"); },
        [] { return PlatformUtils::OpenInMarket("market://details?id=org.other"); },
    };
    // Functions have no printable name, so a failure reports the index in the list above.
    for (size_t i = 0; i < std::size(falseWithoutHost); ++i) EXPECT_FALSE(falseWithoutHost[i]()) << i;
    EXPECT_FALSE(PlatformUtils::ActivityClass().has_value());
}

// Same engine setup, but with a scripted host that records calls and returns the prepared answers.
// The engine's bridge owns that host, so `te` has to outlive any use of `host`.
class PlatformUtilsTest : public ::testing::Test {
protected:
    casebook::test::TestEngine te;
    host::ScriptedHost& host = casebook::test::InstallScriptedHost(te.engine());
};

// The full names are the application identifier followed by a relative class name. The scripted
// host is given the short form elsewhere in these tests, as in "util.Utility".
TEST_F(PlatformUtilsTest, HostClassNamesCarryTheApplicationIdentifier) {
    auto& p = PlatformUtils::Instance();
    EXPECT_EQ(p.activityClass(), "org.casebook.game.HostPlayerActivity");
    EXPECT_EQ(p.androidUtility(), "org.casebook.game.util.Utility");
    EXPECT_EQ(p.analyticsHelperClass(), "org.casebook.game.analytics.AnalyticsHelper");
    EXPECT_EQ(p.firebaseAnalyticsHelperClass(), "org.casebook.game.analytics.FirebaseAnalyticsHelper");
    EXPECT_EQ(p.fbAppEventUtil(), "org.casebook.game.util.AppEventsUtil");
}

TEST_F(PlatformUtilsTest, OperationsPackTheirArgumentsExactly) {
    const std::string empty;
    // Each case pairs a call with the exact host call it must cause. The kind of each argument
    // matters as much as its value: RecordHearts(4) sends the integer 4, but SendTrfMtLog sends
    // its 3 as the text "3", and SetIsNotificationOn(true) sends the integer 1. getConfigString
    // fills ten leading text arguments with empty strings and puts its number last, as text. A
    // Firebase event without parameters sends an empty text in their place. Method names must
    // match the host's spelling exactly, including odd ones such as recordCurrnetPlayLevel.
    struct Case {
        std::function<void()> call;
        const char* className;
        const char* method;
        HostArgs args;
    } cases[] = {
        {PlatformUtils::ContactUs, "HostPlayerActivity", "sendFeedback", {}},
        {PlatformUtils::RateUs, "HostPlayerActivity", "gotoGooglePlayPage", {}},
        {PlatformUtils::ShareApp, "HostPlayerActivity", "shareApp", {}},
        {[] { PlatformUtils::RecordHearts(4); }, "HostPlayerActivity", "recordHearts", {4}},
        {[] { PlatformUtils::RecordCurPlayLevel(12); }, "HostPlayerActivity", "recordCurrnetPlayLevel", {12}},
        {[] { PlatformUtils::RecordNextChapterTitle("The Docks"); },
         "HostPlayerActivity",
         "recordNextChapterTitle",
         {S("The Docks")}},
        {[] { PlatformUtils::RecordLeftClueCount(3); }, "HostPlayerActivity", "recordLeftClueCount", {3}},
        {[] { PlatformUtils::RecordMaxPassedLevel(21); }, "HostPlayerActivity", "recordMaxPassedLevel", {21}},
        {[] { PlatformUtils::RecordMaxLevelCount(90); }, "HostPlayerActivity", "recordMaxLevelCount", {90}},
        {PlatformUtils::RecordWelcomeRewardShow, "HostPlayerActivity", "recordWelcomRewardShow", {}},
        {[] { PlatformUtils::PurchaseCoins("coins_99"); },
         "HostPlayerActivity",
         "purchaseCoins",
         {S("coins_99"), S("0")}},
        {[] { PlatformUtils::PurchaseItem("bundle"); }, "HostPlayerActivity", "purchaseItem", {S("bundle"), S("0")}},
        {[] { PlatformUtils::getConfigString(0); },
         "HostPlayerActivity",
         "getConfigString",
         {empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, S("0")}},
        {[] { PlatformUtils::getConfigString(1); },
         "HostPlayerActivity",
         "getConfigString",
         {empty, empty, empty, empty, empty, empty, empty, empty, empty, empty, S("1")}},
        {[] { PlatformUtils::ShowToast("hi"); }, "HostPlayerActivity", "showToast", {S("hi")}},
        {PlatformUtils::showToastNoAds,
         "HostPlayerActivity",
         "showToast",
         {S("Ads is not available, try again later.")}},
        {PlatformUtils::SyncTime, "HostPlayerActivity", "syncTimestamp", {}},
        {[] { PlatformUtils::VerifyGiftCode("ABC"); }, "HostPlayerActivity", "verifyGiftCode", {S("ABC")}},
        {[] { PlatformUtils::SetIsNotificationOn(true); }, "HostPlayerActivity", "setIsNotificationOn", {1}},
        {PlatformUtils::PayRemoveAds, "HostPlayerActivity", "payRemoveAds", {S("0")}},
        {PlatformUtils::PaySuperiorBundle, "HostPlayerActivity", "paySuperiorBundle", {S("0")}},
        {[] { PlatformUtils::SendTrfMtLog("show", 3, "k", "org.other"); },
         "util.Utility",
         "sendTrfMtLog",
         {S("show"), S("3"), S("k"), S("org.other")}},
        {[] { PlatformUtils::RecordLog("l"); }, "util.Utility", "log", {S("l")}},
        {[] { PlatformUtils::Logcat("c"); }, "util.Utility", "logcat", {S("c")}},
        {[] { PlatformUtils::TrackTrVideoAdClickLog("1", "p", "c", "9"); },
         "util.Utility",
         "trackTrVideoAdClickLog",
         {S("1"), S("p"), S("c"), S("9")}},
        {[] { PlatformUtils::ReportEvent("gift_code", "fail", ""); },
         "analytics.AnalyticsHelper",
         "sendEvents",
         {S("gift_code"), S("fail"), empty}},
        {[] { PlatformUtils::ReportRealTimeEvent("level_fail", "L013_045", "2@1"); },
         "analytics.AnalyticsHelper",
         "sendRealTimeEvents",
         {S("level_fail"), S("L013_045"), S("2@1")}},
        {[] { PlatformUtils::ReportEventByFireBase("lf", std::string(R"({"a":1})")); },
         "analytics.FirebaseAnalyticsHelper",
         "sendEvent",
         {S("lf"), S(R"({"a":1})")}},
        {[] { PlatformUtils::ReportEventByFireBase("diff_left1_2", std::nullopt); },
         "analytics.FirebaseAnalyticsHelper",
         "sendEvent",
         {S("diff_left1_2"), empty}},
        {[] { PlatformUtils::LogFBEvent("fb_mobile_rate"); }, "util.AppEventsUtil", "logEvent", {S("fb_mobile_rate")}},
        {[] { PlatformUtils::logAppEvent("e", 5, 7); }, "util.AppEventsUtil", "logEvent", {S("e"), S("5"), S("7")}},
    };
    for (const Case& c : cases) {
        c.call();
        // TakeCalls also empties the record, so each round sees just the call made by its own
        // case.
        auto calls = host.TakeCalls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].className, "org.casebook.game." + std::string(c.className)) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
    }
    // These three operations are accepted but reach no host method, so nothing may be recorded.
    PlatformUtils::RequestNotification();
    PlatformUtils::RequestNotificationOnLevelStart(3);
    PlatformUtils::RestorePurchases();
    EXPECT_TRUE(host.TakeCalls().empty());
}

TEST_F(PlatformUtilsTest, ResultsAreReadByTypeWithTheDefaultForAnythingElse) {
    host.Answer("HostPlayerActivity", "getReferKeyword", "detective");
    host.Answer("HostPlayerActivity", "getRfNewMode", 2);
    // The host method behind a query can have quite a different name: IsAdFreeUser reads
    // getRemoveAdsUnlocked, and GetReferNewMode reads getRfNewMode.
    host.Answer("HostPlayerActivity", "getRemoveAdsUnlocked", true);
    host.Answer("HostPlayerActivity", "isNotificationOn", false);
    host.Answer("HostPlayerActivity", "isSecondDay", "true");  // a text is not a boolean
    // The host answers in milliseconds and the game works in seconds, so 1700000123456 becomes
    // 1700000123 with the fraction dropped.
    host.Answer("util.Utility", "GetLastQuitTime", HostValue::Long(1'700'000'123'456));
    EXPECT_EQ(PlatformUtils::GetReferKeyword(), "detective");
    EXPECT_EQ(PlatformUtils::GetReferNewMode(), 2);
    EXPECT_TRUE(PlatformUtils::IsAdFreeUser());
    // The answer is the opposite of the default for a missing host, which shows that the host's
    // value was really used.
    EXPECT_FALSE(PlatformUtils::IsNotificationOn());
    EXPECT_FALSE(PlatformUtils::IsSecondDay());
    EXPECT_EQ(PlatformUtils::GetLastQuitTime(), 1'700'000'123);
}

// The handles are looked up in a fixed order, and the first failure stops the lookup. With the
// analytics helper gone, the activity and utility handles remain, but the Firebase and app-event
// handles stay empty too, although their classes still exist.
TEST_F(PlatformUtilsTest, AMissingHostClassLeavesItAndEveryLaterHandleEmpty) {
    casebook::test::TestEngine te2;
    auto& h = casebook::test::InstallScriptedHost(te2.engine());
    // The class has to be removed before Instance() is first used with this engine, because the
    // handles are looked up from the host as it is then.
    h.RemoveClass("analytics.AnalyticsHelper");
    auto& p = PlatformUtils::Instance();
    EXPECT_TRUE(p.activityClass() && p.androidUtility());
    EXPECT_FALSE(p.analyticsHelperClass() || p.firebaseAnalyticsHelperClass() || p.fbAppEventUtil());

    casebook::test::LogLines log;
    // An operation whose handle is empty makes no host call and does not fail. ReportEvent still
    // writes its debug line, so the event can be followed in the log.
    PlatformUtils::ReportEvent("home", "start", "x");
    PlatformUtils::LogFBEvent("later class");
    EXPECT_TRUE(h.TakeCalls().empty());
    EXPECT_EQ(log.Count("Analytics.SE: home,start,x"), 1);
}

TEST_F(PlatformUtilsTest, ReportEventWritesItsDebugLineWithAndWithoutAHost) {
    casebook::test::LogLines log;
    PlatformUtils::ReportEvent("c", "a", "l");
    EXPECT_EQ(host.TakeCalls().size(), 1u);
    te->Get<game::HostBridge>().Install(nullptr);
    PlatformUtils::ReportEvent("c", "a", "l");
    // One line from each call: the first reached the host, the second had none.
    EXPECT_EQ(log.Count("Analytics.SE: c,a,l"), 2);
}

}  // namespace
