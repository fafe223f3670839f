/*
 * Runs the game's façades and ad bridge through a JNI host into a real Java VM inside the test
 * process, and checks traffic in both directions. Outbound, a façade call ends in a static Java
 * method whose scripted answer comes back, and Take returns the call that Java recorded. Inbound,
 * Java code sends a message through GameBridge, and a registered receiver gets it when the engine
 * runs a frame. The fixture's constructor makes the host; StartGame must follow before a test uses
 * the engine, the ads pointer or Listen. The VM and its recorder are shared by the whole process,
 * so each fixture's JavaSide resets the recorder first.
 */
#include "host/android/JniHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "tests/android/JavaSide.h"
#include "tests/support/TestEngine.h"

namespace {

using game::PlatformUtils;
using host::android::JniHost;

// These overloads give results one printable form to compare. An int converts equally well to bool
// and to int64_t, so Show(int) is ambiguous; this is why the tables write int64_t{...} around
// 32-bit results. A bare char pointer would pick the bool overload and print true, so pass a
// std::string.
std::string Show(bool b) { return b ? "true" : "false"; }
std::string Show(int64_t n) { return std::to_string(n); }
std::string Show(const std::string& s) { return "\"" + s + "\""; }
// The quotes keep an empty answer, shown as "", apart from no answer, shown as none.
std::string Show(const std::optional<std::string>& s) { return s ? Show(*s) : "none"; }

// Log lines written while it lives.
class LogCapture {
public:
    // The sink holds this object's address, so the capture must stay in place until its destructor
    // takes the sink out. It sees only lines written after this point; declare it before the step
    // whose log lines matter.
    LogCapture() {
        engine::log::SetSink([this](engine::LogLevel, std::string_view line) {
            // The same lock guards Has, so a line may arrive from another thread while the test
            // searches.
            std::lock_guard lock(mutex_);
            // Copied, because the view is only good for the duration of the sink's call.
            lines_.emplace_back(line);
        });
    }
    // Puts in an empty sink and not the one that was there before, so captures do not nest: once
    // an inner one ends, an outer one records nothing more.
    ~LogCapture() { engine::log::SetSink({}); }
    // Looks for the part inside single lines; text spread over two log lines does not match. Lines
    // are never removed, so a match may come from any earlier step of the capture's life.
    bool Has(std::string_view part) {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A JNI host started for an application identifier that is not the engine's default, a game
// engine made with the identifier the host gives, and the game's own bridge over them.
class JniHostTest : public ::testing::Test {
protected:
    // `java` is the first member, so the VM is running and the recorder is reset before Restart
    // needs a context object from it. JavaSide also derives the path of the GameBridge class from
    // the same identifier.
    explicit JniHostTest(std::string app = "org.casebook.jnitest") : java(app) { Restart(app); }

    // Starts the host as the app does: with the package name of the activity it starts from.
    void Restart(const std::string& app) {
        // Destroys the old host before the new one is built; assigning alone would have both alive
        // for a moment. This reaches only a host that is still in `made`, so Restart belongs
        // before StartGame.
        made.reset();
        JNIEnv* env = casebook::test::MainEnv();
        std::optional<std::string> id = JniHost::PackageNameOf(env, java.NewContext(app));
        EXPECT_EQ(id, app);
        // A missing identifier has already failed the check above; the empty text only avoids
        // throwing from an empty optional.
        made = std::make_unique<JniHost>(casebook::test::TestVm(), env, id.value_or(""));
        // Kept as a plain pointer because StartGame gives the ownership away while tests go on
        // asking the host directly.
        host = made.get();
    }

    // The game gets ready: its engine, the host installed into the bridge, the ad bridge.
    void StartGame() {
        // The order matters: the identifier is read from the host, the engine is made with it, the
        // host goes into that engine's bridge, and the ad bridge component comes last, when the
        // host is already installed.
        engine::EngineOptions options;
        options.backend = std::make_unique<engine::HeadlessBackend>(engine::Vec2i{1080, 1920});
        options.assetsPath = CASEBOOK_ASSETS_DIR;
        options.dataPath = data.path();
        // The engine and the host have to agree on the identifier, since the Java class names the
        // tests expect start with it.
        options.appIdentifier = host->appIdentifier();
        engine = std::make_unique<engine::Engine>(std::move(options));
        // Ownership moves to the game's bridge here. `made` is null afterwards, and `host` still
        // points at the same object.
        engine->Get<game::HostBridge>().Install(std::move(made));
        ads = engine::GameObject::Create("Ads")->AddComponent<game::AndroidAdBridge>();
    }

    // Records what the receiver gets, as "Receiver.Method(text)".
    void Listen(const std::string& receiver, std::initializer_list<const char*> methods) {
        game::HostBridge::Methods table;
        // The handler outlives this loop, so it captures its own std::string of the method name
        // and a copy of the receiver's name. It also captures the fixture, whose `received` it
        // appends to.
        for (const char* m : methods)
            table[m] = [this, receiver, m = std::string(m)](const std::string& t) {
                // Handlers of all receivers append to one list, so a test can compare the order
                // across receivers as well as the texts.
                received.push_back(receiver + "." + m + "(" + t + ")");
            };
        engine->Get<game::HostBridge>().RegisterReceiver(receiver, nullptr, std::move(table));
    }

    // Must stay the first member: the constructor's body uses it, and it starts the VM that the
    // host needs.
    casebook::test::JavaSide java;
    // Declared before `engine`, so the directory outlives the engine that was given its path.
    casebook::test::TempDir data;
    // Owns the host only between Restart and StartGame; null after that.
    std::unique_ptr<JniHost> made;
    // Does not own the host; valid as long as `made` or the game's bridge keeps it.
    JniHost* host = nullptr;
    std::unique_ptr<engine::Engine> engine;
    // Null until StartGame; the component belongs to its game object.
    game::AndroidAdBridge* ads = nullptr;
    std::vector<std::string> received;
};

// One operation of the game's façades, what the Java side must see, and what the game must
// read back from the scripted answer.
struct Outbound {
    const char* method;                 // "Class.method", scripted and recorded
    // Nothing also serves methods without a result. Scripting it replaces an earlier answer:
    // getReferKeyword appears twice, first answering a text and later none.
    std::optional<std::string> answer;  // the Java method's scripted answer
    // Returns the result in the form Show gives it, or an empty text for operations without a
    // result.
    std::function<std::string(game::AndroidAdBridge&)> call;
    // Empty for the one row whose expected call contains the chapter title, a run-time string; the
    // loop builds that one.
    const char* expectedCall;
    std::string expectedResult;
};

// Each row scripts an answer, makes one façade call, and compares both the result and the recorded
// call, so wrong argument order or types show up in the record. For example,
// SetIsNotificationOn(true) must arrive as setIsNotificationOn(1). isNotificationOn is scripted
// false because true is what it answers when the call fails, so only a real answer passes.
// logEvent has two rows because it is called with one argument and with three.
TEST_F(JniHostTest, EveryOutboundMethodReachesItsJavaMethodWithItsArgumentAndResultTypes) {
    StartGame();
    // The emoji lies outside the basic plane: four bytes in UTF-8, a surrogate pair in a Java
    // string. A hex escape takes in every hex digit that follows it, so the letter after one must
    // not be 0-9 or a-f; the n after \x9c ends it.
    const std::string chapter = "Chapter 2: \xc3\x9cnderground \xf0\x9f\x95\xb5";  // Ü and an emoji
    // One case a line, so the table reads as a table.
    // clang-format off
    const Outbound cases[] = {
        {"HostPlayerActivity.sendFeedback", {}, [](auto&) { PlatformUtils::ContactUs(); return ""; }, "HostPlayerActivity.sendFeedback()", ""},
        {"HostPlayerActivity.gotoGooglePlayPage", {}, [](auto&) { PlatformUtils::RateUs(); return ""; }, "HostPlayerActivity.gotoGooglePlayPage()", ""},
        {"HostPlayerActivity.shareApp", {}, [](auto&) { PlatformUtils::ShareApp(); return ""; }, "HostPlayerActivity.shareApp()", ""},
        {"HostPlayerActivity.getReferKeyword", "friend\xf0\x9f\x98\x80", [](auto&) { return Show(PlatformUtils::GetReferKeyword()); }, "HostPlayerActivity.getReferKeyword()", "\"friend\xf0\x9f\x98\x80\""},
        {"HostPlayerActivity.isFromHintNotify", "true", [](auto&) { return Show(PlatformUtils::IsFromHintNotify()); }, "HostPlayerActivity.isFromHintNotify()", "true"},
        {"HostPlayerActivity.isFromUnlimitedEnergyNotify", "true", [](auto&) { return Show(PlatformUtils::IsFromUnlimitedEnergyNotify()); }, "HostPlayerActivity.isFromUnlimitedEnergyNotify()", "true"},
        {"HostPlayerActivity.isFromNewChapterNotify", "true", [](auto&) { return Show(PlatformUtils::IsFromNewChapterNotify()); }, "HostPlayerActivity.isFromNewChapterNotify()", "true"},
        {"HostPlayerActivity.isFromClueNotify", "true", [](auto&) { return Show(PlatformUtils::IsFromClueNotify()); }, "HostPlayerActivity.isFromClueNotify()", "true"},
        {"HostPlayerActivity.isUserBehaviorLogEnable", "true", [](auto&) { return Show(PlatformUtils::IsUserBehaviorLogEnable()); }, "HostPlayerActivity.isUserBehaviorLogEnable()", "true"},
        {"HostPlayerActivity.getRfNewMode", "2", [](auto&) { return Show(int64_t{PlatformUtils::GetReferNewMode()}); }, "HostPlayerActivity.getRfNewMode()", "2"},
        {"HostPlayerActivity.recordHearts", {}, [](auto&) { PlatformUtils::RecordHearts(3); return ""; }, "HostPlayerActivity.recordHearts(3)", ""},
        {"HostPlayerActivity.recordCurrnetPlayLevel", {}, [](auto&) { PlatformUtils::RecordCurPlayLevel(-7); return ""; }, "HostPlayerActivity.recordCurrnetPlayLevel(-7)", ""},
        {"HostPlayerActivity.recordNextChapterTitle", {}, [&](auto&) { PlatformUtils::RecordNextChapterTitle(chapter); return ""; }, "", ""},
        {"HostPlayerActivity.recordLeftClueCount", {}, [](auto&) { PlatformUtils::RecordLeftClueCount(4); return ""; }, "HostPlayerActivity.recordLeftClueCount(4)", ""},
        {"HostPlayerActivity.recordMaxPassedLevel", {}, [](auto&) { PlatformUtils::RecordMaxPassedLevel(2147483647); return ""; }, "HostPlayerActivity.recordMaxPassedLevel(2147483647)", ""},
        {"HostPlayerActivity.recordMaxLevelCount", {}, [](auto&) { PlatformUtils::RecordMaxLevelCount(12); return ""; }, "HostPlayerActivity.recordMaxLevelCount(12)", ""},
        {"HostPlayerActivity.getRemoveAdsUnlocked", "true", [](auto&) { return Show(PlatformUtils::IsAdFreeUser()); }, "HostPlayerActivity.getRemoveAdsUnlocked()", "true"},
        {"HostPlayerActivity.isSuperiorBundleUnlocked", "true", [](auto&) { return Show(PlatformUtils::IsSuperiorBundleUnlocked()); }, "HostPlayerActivity.isSuperiorBundleUnlocked()", "true"},
        {"HostPlayerActivity.isShowWelcomReward", "true", [](auto&) { return Show(PlatformUtils::IsShowWelcomeReward()); }, "HostPlayerActivity.isShowWelcomReward()", "true"},
        {"HostPlayerActivity.recordWelcomRewardShow", {}, [](auto&) { PlatformUtils::RecordWelcomeRewardShow(); return ""; }, "HostPlayerActivity.recordWelcomRewardShow()", ""},
        {"HostPlayerActivity.purchaseCoins", {}, [](auto&) { PlatformUtils::PurchaseCoins("coins_100"); return ""; }, "HostPlayerActivity.purchaseCoins(coins_100|0)", ""},
        {"HostPlayerActivity.purchaseItem", {}, [](auto&) { PlatformUtils::PurchaseItem("no_ads"); return ""; }, "HostPlayerActivity.purchaseItem(no_ads|0)", ""},
        {"HostPlayerActivity.isSecondDay", "true", [](auto&) { return Show(PlatformUtils::IsSecondDay()); }, "HostPlayerActivity.isSecondDay()", "true"},
        {"HostPlayerActivity.getConfigString", "{\"a\":1}", [](auto&) { return Show(PlatformUtils::getConfigString(1)); }, "HostPlayerActivity.getConfigString(||||||||||1)", "\"{\"a\":1}\""},
        {"HostPlayerActivity.showToast", {}, [](auto&) { PlatformUtils::ShowToast("hi"); return ""; }, "HostPlayerActivity.showToast(hi)", ""},
        {"HostPlayerActivity.getLaunchURLString", "casebook://level/3", [](auto&) { return Show(PlatformUtils::GetLaunchURLString()); }, "HostPlayerActivity.getLaunchURLString()", "\"casebook://level/3\""},
        {"HostPlayerActivity.getReferKeyword", std::nullopt, [](auto&) { return Show(PlatformUtils::GetReferKeywordOrNone()); }, "HostPlayerActivity.getReferKeyword()", "none"},
        {"HostPlayerActivity.getCurLevelFailureTimes", "5", [](auto&) { return Show(int64_t{PlatformUtils::GetCurLevelFailureTimes()}); }, "HostPlayerActivity.getCurLevelFailureTimes()", "5"},
        {"HostPlayerActivity.resetCurLevelRetryTimes", {}, [](auto&) { PlatformUtils::ResetCurLevelRetryTimes(); return ""; }, "HostPlayerActivity.resetCurLevelRetryTimes()", ""},
        {"HostPlayerActivity.setSuperBundleGuideShow", {}, [](auto&) { PlatformUtils::SetSuperBundleGuideShow(); return ""; }, "HostPlayerActivity.setSuperBundleGuideShow()", ""},
        {"HostPlayerActivity.isSuperBundleGuideShow", "true", [](auto&) { return Show(PlatformUtils::IsSuperBundleGuideShow()); }, "HostPlayerActivity.isSuperBundleGuideShow()", "true"},
        {"HostPlayerActivity.isNextDay", "true", [](auto&) { return Show(PlatformUtils::IsNextDay()); }, "HostPlayerActivity.isNextDay()", "true"},
        {"HostPlayerActivity.isNotificationOn", "false", [](auto&) { return Show(PlatformUtils::IsNotificationOn()); }, "HostPlayerActivity.isNotificationOn()", "false"},
        {"HostPlayerActivity.setIsNotificationOn", {}, [](auto&) { PlatformUtils::SetIsNotificationOn(true); return ""; }, "HostPlayerActivity.setIsNotificationOn(1)", ""},
        {"HostPlayerActivity.getLoginRewardStars", "3", [](auto&) { return Show(int64_t{PlatformUtils::getLoginRewardStar()}); }, "HostPlayerActivity.getLoginRewardStars()", "3"},
        {"HostPlayerActivity.payRemoveAds", {}, [](auto&) { PlatformUtils::PayRemoveAds(); return ""; }, "HostPlayerActivity.payRemoveAds(0)", ""},
        {"HostPlayerActivity.paySuperiorBundle", {}, [](auto&) { PlatformUtils::PaySuperiorBundle(); return ""; }, "HostPlayerActivity.paySuperiorBundle(0)", ""},
        {"HostPlayerActivity.showToast", {}, [](auto&) { PlatformUtils::showToastNoAds(); return ""; }, "HostPlayerActivity.showToast(Ads is not available, try again later.)", ""},
        {"Utility.isAppInstalled", "true", [](auto&) { return Show(PlatformUtils::IsAppInstalled("com.example.other")); }, "Utility.isAppInstalled(com.example.other)", "true"},
        {"Utility.openInMarketWithUrl", "true", [](auto&) { return Show(PlatformUtils::OpenInMarket("market://details?id=x")); }, "Utility.openInMarketWithUrl(market://details?id=x)", "true"},
        {"Utility.sendTrfMtLog", {}, [](auto&) { PlatformUtils::SendTrfMtLog("show", 3, "k", "pkg"); return ""; }, "Utility.sendTrfMtLog(show|3|k|pkg)", ""},
        {"Utility.log", {}, [](auto&) { PlatformUtils::RecordLog("line"); return ""; }, "Utility.log(line)", ""},
        {"Utility.logcat", {}, [](auto&) { PlatformUtils::Logcat("msg"); return ""; }, "Utility.logcat(msg)", ""},
        {"Utility.ratingUsOnTrigger", "true", [](auto&) { return Show(PlatformUtils::ShowRatingIfNecessary()); }, "Utility.ratingUsOnTrigger()", "true"},
        {"Utility.trackTrVideoAdClickLog", {}, [](auto&) { PlatformUtils::TrackTrVideoAdClickLog("a", "b", "c", "d"); return ""; }, "Utility.trackTrVideoAdClickLog(a|b|c|d)", ""},
        // Milliseconds past the 32-bit range, read back as seconds.
        {"Utility.GetLastQuitTime", "1700000123456", [](auto&) { return Show(PlatformUtils::GetLastQuitTime()); }, "Utility.GetLastQuitTime()", "1700000123"},
        {"AnalyticsHelper.sendEvents", {}, [](auto&) { PlatformUtils::ReportEvent("c", "a", "l"); return ""; }, "AnalyticsHelper.sendEvents(c|a|l)", ""},
        {"AnalyticsHelper.sendRealTimeEvents", {}, [](auto&) { PlatformUtils::ReportRealTimeEvent("c", "a", "l"); return ""; }, "AnalyticsHelper.sendRealTimeEvents(c|a|l)", ""},
        {"AnalyticsHelper.getTestUserGroup", "B", [](auto&) { return Show(PlatformUtils::GetTestUserGroup("t1")); }, "AnalyticsHelper.getTestUserGroup(t1)", "\"B\""},
        {"FirebaseAnalyticsHelper.sendEvent", {}, [](auto&) { PlatformUtils::ReportEventByFireBase("ev", std::nullopt); return ""; }, "FirebaseAnalyticsHelper.sendEvent(ev|)", ""},
        {"AppEventsUtil.logEvent", {}, [](auto&) { PlatformUtils::LogFBEvent("fb"); return ""; }, "AppEventsUtil.logEvent(fb)", ""},
        {"AppEventsUtil.logEvent", {}, [](auto&) { PlatformUtils::logAppEvent("buy", 5, 9); return ""; }, "AppEventsUtil.logEvent(buy|5|9)", ""},
        {"HostAdBridge.loadAd", {}, [](auto& a) { a.LoadAd(4); return ""; }, "HostAdBridge.loadAd(4)", ""},
        {"HostAdBridge.showAd", {}, [](auto& a) { a.ShowAd(5); return ""; }, "HostAdBridge.showAd(5)", ""},
        {"HostAdBridge.isAdLoaded", "true", [](auto& a) { return Show(a.IsAdLoaded(6)); }, "HostAdBridge.isAdLoaded(6)", "true"},
        {"HostAdBridge.isAdLoadedWhenShow", "true", [](auto& a) { return Show(a.IsAdLoadedWhenShow(7)); }, "HostAdBridge.isAdLoadedWhenShow(7)", "true"},
        {"HostAdBridge.isLoadAdOnVideoClose", "true", [](auto& a) { return Show(a.IsLoadAdOnVideoClose(8)); }, "HostAdBridge.isLoadAdOnVideoClose(8)", "true"},
        {"HostAdBridge.getTransferFlowAds", "[1,2]", [](auto& a) { return Show(a.GetTransferFlowAds()); }, "HostAdBridge.getTransferFlowAds()", "\"[1,2]\""},
        {"HostAdBridge.logMsg", {}, [](auto& a) { a.logMsg("m"); return ""; }, "HostAdBridge.logMsg(m)", ""},
    };
    // clang-format on
    for (const Outbound& c : cases) {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(c.method);
        java.Script(c.method, c.answer);
        EXPECT_EQ(c.call(*ads), c.expectedResult);
        // Tests the first character, so an empty expectedCall selects the text built with the
        // chapter title.
        std::string expected =
            *c.expectedCall ? c.expectedCall : "HostPlayerActivity.recordNextChapterTitle(" + chapter + ")";
        // Compares the whole list, so a second call or a missing one fails too. Taking also
        // empties the record, which lets the next row expect exactly one call.
        EXPECT_EQ(java.Take(), std::vector<std::string>{expected});
        EXPECT_FALSE(casebook::test::MainEnv()->ExceptionCheck());
    }
}

// Each façade call meets a Java method that throws, and must come back with its own default while
// the exception ends up in the log.
TEST_F(JniHostTest, AnExceptionOfTheHostIsClearedAndLoggedAndTheCallAnswersTheDefault) {
    StartGame();
    LogCapture log;
    struct Case {
        const char* method;
        // Null for a method without a result, which needs no script.
        const char* answer;
        std::function<std::string()> call;
        // Differs from the scripted answer in each row that has one, such as 0 against 4 or true
        // against false, so the check tells a default from an answer that slipped through. For
        // recordHearts, "done" shows that control returned to the caller.
        std::string fallback;
    };
    // One case a line, so the table reads as a table.
    // clang-format off
    const Case cases[] = {
        {"HostPlayerActivity.getRfNewMode", "4", [] { return Show(int64_t{PlatformUtils::GetReferNewMode()}); }, "0"},
        {"HostPlayerActivity.isNotificationOn", "false", [] { return Show(PlatformUtils::IsNotificationOn()); }, "true"},
        {"HostPlayerActivity.getLaunchURLString", "casebook://x", [] { return Show(PlatformUtils::GetLaunchURLString()); }, "none"},
        {"AnalyticsHelper.getTestUserGroup", "B", [] { return Show(PlatformUtils::GetTestUserGroup("t")); }, "\"\""},
        {"HostPlayerActivity.recordHearts", nullptr, [] { PlatformUtils::RecordHearts(1); return std::string("done"); }, "done"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        if (c.answer) java.Script(c.method, c.answer);
        java.Fail(c.method);
        EXPECT_EQ(c.call(), c.fallback);
        EXPECT_EQ(java.Take().size(), 1u);  // the Java method ran and threw
        EXPECT_FALSE(casebook::test::MainEnv()->ExceptionCheck());
        // The capture keeps the lines of earlier rows, so the method name is part of the search;
        // without it the first row's line would satisfy all the others.
        EXPECT_TRUE(log.Has(std::string("threw java.lang.IllegalStateException: scripted failure of ") + c.method));
    }
    // The VM goes on serving the other methods, 64-bit results included.
    java.Script("Utility.GetLastQuitTime", "4102444800000");
    // 4102444800000 milliseconds become 4102444800 seconds, which is above the signed 32-bit
    // maximum of 2147483647, so a narrowing to 32 bits on the way would change the value.
    EXPECT_EQ(PlatformUtils::GetLastQuitTime(), 4102444800);
}

// Makes the same call from a thread the VM does not know and from one its owner attached. The host
// must detach only what it attached itself: detaching the owner's thread would invalidate the
// JNIEnv the owner still holds.
TEST_F(JniHostTest, CallsFromOtherThreadsAttachForTheCallAndLeaveTheThreadAsTheyFoundIt) {
    StartGame();
    java.Script("HostPlayerActivity.getRfNewMode", "9");
    const std::string activity = "org.casebook.jnitest.HostPlayerActivity";
    for (bool attachedBefore : {false, true}) {
        SCOPED_TRACE(attachedBefore ? "thread attached by its owner" : "thread unknown to the VM");
        // Starts at neither 9 nor -1, so a failure shows what happened: 0 means the call was never
        // made, -1 that it gave no integer.
        int32_t answer = 0;
        jint stateAfter = JNI_OK;
        std::thread worker([&] {
            JavaVM* vm = casebook::test::TestVm();
            void* env = nullptr;
            // The name is how the test later recognises whose attachment the Java method ran
            // under.
            JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("owner-attached"), nullptr};
            if (attachedBefore) {
                // A failed ASSERT returns from the lambda only, not from the test; `answer` then
                // stays 0 and the check after the join fails as well.
                ASSERT_EQ(vm->AttachCurrentThread(&env, &args), JNI_OK);
            }
            // Calls the host directly, without the façades or the engine's bridge, so only the
            // host's own handling of threads is tested.
            answer = host->CallStatic(activity, "getRfNewMode", {}).IntOr(-1);
            // Has to be read on this thread and before the owner detaches, as GetEnv reports the
            // state of the calling thread.
            stateAfter = vm->GetEnv(&env, JNI_VERSION_1_6);
            // A native thread that was attached must be detached before it ends; here that is the
            // owner's duty, not the host's.
            if (attachedBefore) vm->DetachCurrentThread();
        });
        // The worker writes locals by reference, so they may be read only after the join.
        worker.join();
        EXPECT_EQ(answer, 9);
        EXPECT_EQ(stateAfter, attachedBefore ? JNI_OK : JNI_EDETACHED);
        // An attachment that already exists keeps its name; a thread the host attaches appears in
        // Java as casebook-native.
        EXPECT_EQ(java.ThreadOf("HostPlayerActivity.getRfNewMode"),
                  attachedBefore ? "owner-attached" : "casebook-native");
        // Empties the record between the two passes; the calls themselves are not compared here.
        java.Take();
    }
}

// Messages come from four situations: Java's main thread, a Java worker, inside a call the game is
// making, and a worker answering such a call. The fixed expected order relies on each step having
// queued its message before the next one starts.
TEST_F(JniHostTest, CallbacksFromTheJavaMainThreadAndFromWorkersReachTheReceiversOnTheGamesMainThreadInOrder) {
    StartGame();
    LogCapture log;
    Listen("Probe", {"OnMain", "OnWorker"});
    Listen("SyncTime", {"OnTimestampSynced"});
    Listen("GiftCodeMonitor", {"OnGiftCodeVerificationError"});
    java.SendFromMain("Probe", "OnMain", "caf\xc3\xa9 \xf0\x9f\x94\x8d");
    // A null text still counts as a message and arrives as an empty one, as "Probe.OnWorker()"
    // below shows.
    java.SendFromWorker("Probe", "OnWorker", nullptr);
    // Unlike a null text, a null receiver leaves nowhere to deliver to; the message is missing
    // from the expected list and leaves a log line instead.
    java.SendFromMain(nullptr, "OnMain", "lost");  // no receiver: dropped
    // This scripted value is what comes back as the text of OnTimestampSynced.
    java.Script("HostPlayerActivity.syncTimestamp", "1700000000");
    PlatformUtils::SyncTime();                // answers from inside the call
    PlatformUtils::VerifyGiftCode("CODE-1");  // answers from a Java worker
    EXPECT_TRUE(received.empty());            // delivery waits for the main thread's frame
    // One frame is enough to deliver the whole queue.
    engine->RunFrames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"Probe.OnMain(caf\xc3\xa9 \xf0\x9f\x94\x8d)", "Probe.OnWorker()",
                                                  "SyncTime.OnTimestampSynced(1700000000)",
                                                  "GiftCodeMonitor.OnGiftCodeVerificationError(CODE-1)"}));
    // The request itself ran on the main thread, though its answer was sent from a worker.
    EXPECT_EQ(java.ThreadOf("HostPlayerActivity.verifyGiftCode"), "main");
    EXPECT_TRUE(log.Has("without receiver or method"));
}

// The host exists from the fixture's constructor on, but no engine or receiver does yet, so these
// three messages must be held. Receivers may be registered after StartGame, as long as it happens
// before the first frame, which delivers the backlog.
TEST_F(JniHostTest, MessagesSentBeforeTheGameIsReadyWaitInOrderAndAreDeliveredOnceItIs) {
    java.SendFromMain("AndroidAdBridge", "OnAdLoaded", "4");
    java.SendFromWorker("Probe", "OnWorker", "second");
    java.SendFromMain("Probe", "OnMain", "third");
    StartGame();
    bool loaded = false;
    ads->RegisterAdLoaded(4, [&] {
        loaded = true;
        // Recorded in the same list as the Probe messages, so the order is checked across both
        // receivers.
        received.push_back("AndroidAdBridge.OnAdLoaded(4)");
    });
    Listen("Probe", {"OnMain", "OnWorker"});
    // Neither installing the host nor registering a receiver delivers anything by itself.
    EXPECT_TRUE(received.empty());
    engine->RunFrames(1);
    EXPECT_TRUE(loaded);  // the game's own receiver ran the action registered for the placement
    EXPECT_EQ(received, (std::vector<std::string>{"AndroidAdBridge.OnAdLoaded(4)", "Probe.OnWorker(second)",
                                                  "Probe.OnMain(third)"}));
    // Once the backlog is gone, later messages take the same path and arrive with the next frame.
    java.SendFromWorker("Probe", "OnWorker", "after");
    engine->RunFrames(1);
    EXPECT_EQ(received.back(), "Probe.OnWorker(after)");
}

TEST_F(JniHostTest, TheApplicationIdentifierComesFromTheStartingActivityAndNamesTheClasses) {
    JNIEnv* env = casebook::test::MainEnv();
    // A null activity gives no identifier rather than an empty one.
    EXPECT_EQ(JniHost::PackageNameOf(env, nullptr), std::nullopt);
    // Looking up a method that an object's class lacks leaves a NoSuchMethodError pending in the
    // VM, so PackageNameOf has to clear it as well as answer nothing.
    EXPECT_EQ(JniHost::PackageNameOf(env, java.NewString("not a context")), std::nullopt);  // no getPackageName
    EXPECT_FALSE(env->ExceptionCheck());
    StartGame();
    EXPECT_EQ(engine->appIdentifier(), "org.casebook.jnitest");
    EXPECT_TRUE(host->HasClass("org.casebook.jnitest.HostPlayerActivity"));
    // The class prefix comes from the activity's package name, not from a built-in default, so
    // this name must not resolve.
    EXPECT_FALSE(host->HasClass("org.casebook.game.HostPlayerActivity"));  // the default identifier's class
    java.Script("HostPlayerActivity.getRfNewMode", "3");
    EXPECT_EQ(PlatformUtils::GetReferNewMode(), 3);
}

// A host whose analytics helper is missing, whose activity lacks a method and whose ad
// bridge has a method of another type.
class PartialJniHostTest : public JniHostTest {
protected:
    // The identifier alone selects the incomplete set of Java classes. The test below expects
    // GameBridge to be absent from it, so JavaSide's SendFromMain and SendFromWorker, which look
    // that class up, cannot be used with this fixture.
    PartialJniHostTest() : JniHostTest("org.casebook.jnipartial") {}
};

// Covers three kinds of gap: a missing class, a missing method, and a method whose type differs.
// In each case the façade call must return normally, and what does exist must keep working.
TEST_F(PartialJniHostTest, AMissingClassEmptiesItsHandleAndTheLaterOnesAndMissingMethodsAnswerNothing) {
    LogCapture log;
    Restart("org.casebook.jnipartial");  // again under the capture, so the look-ups' log lines are seen
    StartGame();
    const std::pair<const char*, bool> classes[] = {
        {"org.casebook.jnipartial.HostPlayerActivity", true},
        {"org.casebook.jnipartial.util.Utility", true},
        {"org.casebook.jnipartial.analytics.AnalyticsHelper", false},
        {"org.casebook.jnipartial.analytics.FirebaseAnalyticsHelper", false},  // exists, but after the missing one
        {"org.casebook.jnipartial.util.AppEventsUtil", false},                 // exists, but after the missing one
        {"org.casebook.jnipartial.adbridge.HostAdBridge", true},               // looked up on its own
        {"org.casebook.jnitest.HostPlayerActivity", false},                    // another app's class
    };
    // A handle can be empty although its class exists: the missing AnalyticsHelper also empties
    // the two looked up after it, while HostAdBridge, outside that sequence, stays usable.
    for (const auto& [name, present] : classes) EXPECT_EQ(host->HasClass(name), present) << name;
    EXPECT_EQ(PlatformUtils::Instance().activityClass(), "org.casebook.jnipartial.HostPlayerActivity");

    java.Script("HostPlayerActivity.getRfNewMode", "4");
    java.Script("FirebaseAnalyticsHelper.sendEvent", "unused");
    // Scripted so that the false expected below can only be the default and not a quiet answer
    // from Java.
    java.Script("HostAdBridge.isAdLoaded", "1");
    // None of the next four calls may reach Java: the first three go to classes with empty
    // handles, and ShareApp to a method the activity lacks.
    PlatformUtils::ReportEvent("c", "a", "l");
    PlatformUtils::ReportEventByFireBase("ev", std::string("{}"));
    PlatformUtils::LogFBEvent("fb");
    PlatformUtils::ShareApp();
    PlatformUtils::RecordLog("kept");
    // The class and the method name are there, but a JNI look-up matches the whole signature,
    // return type included, so a method of another type is not found.
    EXPECT_FALSE(ads->IsAdLoaded(3));
    EXPECT_EQ(PlatformUtils::GetReferNewMode(), 4);
    ads->LoadAd(3);
    // Only the three calls with a matching class and method are recorded, in the order they were
    // made; the failed ones in between leave no trace.
    EXPECT_EQ(java.Take(), (std::vector<std::string>{"Utility.log(kept)", "HostPlayerActivity.getRfNewMode()",
                                                     "HostAdBridge.loadAd(3)"}));
    EXPECT_TRUE(log.Has("no host class org.casebook.jnipartial.analytics.AnalyticsHelper"));
    // The signatures in these lines are in JNI form: ()V takes nothing and returns nothing, (I)Z
    // takes an int and returns a boolean.
    EXPECT_TRUE(log.Has("has no static method shareApp()V"));
    EXPECT_TRUE(log.Has("has no static method isAdLoaded(I)Z"));
    // Without GameBridge there is nothing for Java to send through, yet the outbound calls above
    // still worked.
    EXPECT_TRUE(log.Has("no class org.casebook.jnipartial.bridge.GameBridge"));
}

}  // namespace
