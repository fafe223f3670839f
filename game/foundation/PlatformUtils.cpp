/*
 * Turns each static operation into one named call on a host class and converts the answer to a
 * plain C++ value. HostCall finds the module instance, Call looks up the class handle, and the
 * host bridge makes the call; a missing handle ends the path early with an empty HostValue. The
 * readers at the end of each operation turn that empty value into a default. Handles are resolved
 * on first use and again whenever the bridge reports a different host, so callers need no setup
 * step.
 */
#include "game/foundation/PlatformUtils.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/TimeUtil.h"
#include "game/foundation/ConfigController.h"

namespace game {

namespace {

// These values index both PATTERNS and handles_, and the accessors in the header use the same
// numbers 0 to 4 directly, so all three must change together.
enum Class { ACTIVITY = 0, UTILITY = 1, ANALYTICS = 2, FIREBASE = 3, APP_EVENTS = 4 };

// Order matters beyond indexing: handle creation stops at the first class the host lacks, so an
// entry placed earlier can disable those after it. CreateHandles reads exactly CLASS_COUNT
// entries.
const char* const PATTERNS[] = {PlatformUtils::ACTIVITY_CLASS, PlatformUtils::UTILITY_CLASS,
                                PlatformUtils::ANALYTICS_HELPER_CLASS, PlatformUtils::FIREBASE_ANALYTICS_HELPER_CLASS,
                                PlatformUtils::APP_EVENTS_UTIL_CLASS};

HostValue HostCall(int index, std::string_view method, const HostArgs& args = {}) {
    return PlatformUtils::Instance().Call(index, method, args);
}

// Host arguments hold only texts and 32-bit integers; the purchase calls send this setting as
// decimal text, read afresh at each purchase.
std::string VerifyFlag() { return std::to_string(ConfigController::GetVerifyIAPEnabled()); }

}  // namespace

PlatformUtils::PlatformUtils(engine::Engine& engine) : engine_(engine) {}

PlatformUtils& PlatformUtils::Instance() { return CurrentModule<PlatformUtils>(); }

std::string PlatformUtils::ClassName(std::string_view pattern) {
    std::string name(pattern);
    const std::string& app = CurrentEngine().appIdentifier();
    // The search resumes after the inserted identifier, so a "{0}" inside the identifier itself is
    // not expanded again and the loop ends. With "com.example.game", "{0}.util.Utility" becomes
    // "com.example.game.util.Utility" and the next search starts at position 16.
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + app.size()))
        name.replace(at, 3, app);
    return name;
}

void PlatformUtils::CreateHandles() {
    HostBridge& bridge = engine_.Get<HostBridge>();
    // The host and the created flag are recorded before the host check, so having no host counts
    // as a finished result. Later calls then skip this work until the host pointer changes.
    handlesFor_ = bridge.host();
    created_ = true;
    // Names accepted by an earlier host must go first, since the loop below may stop before it
    // reaches their slots.
    for (auto& h : handles_) h.reset();
    if (!bridge.HasHost()) return;
    // In table order; a class the host lacks leaves it and every later handle empty.
    for (int i = 0; i < CLASS_COUNT; ++i) {
        std::string name = ClassName(PATTERNS[i]);
        // If only the class at index 2 is missing, handles 0 and 1 are set while 2, 3 and 4 stay
        // empty, even if the host has the last two. A missing activity class therefore silences
        // every operation.
        if (!bridge.HasClass(name)) break;
        handles_[i] = std::move(name);
    }
}

// The index is not range-checked and must be 0 to 4. Comparing host pointers is what notices a
// host installed or replaced after the first call.
std::optional<std::string> PlatformUtils::Handle(int index) {
    if (!created_ || handlesFor_ != engine_.Get<HostBridge>().host()) CreateHandles();
    return handles_[index];
}

// The empty result is the same kind of value a void host method gives, so callers cannot tell a
// missing class from a method without an answer.
HostValue PlatformUtils::Call(int index, std::string_view method, const HostArgs& args) {
    auto handle = Handle(index);
    if (!handle) return {};
    return engine_.Get<HostBridge>().CallStatic(*handle, method, args);
}

std::optional<std::string> PlatformUtils::ActivityClass() { return Instance().activityClass(); }

void PlatformUtils::ContactUs() { HostCall(ACTIVITY, "sendFeedback"); }
void PlatformUtils::RateUs() { HostCall(ACTIVITY, "gotoGooglePlayPage"); }
void PlatformUtils::ShareApp() { HostCall(ACTIVITY, "shareApp"); }
std::string PlatformUtils::GetStoreName() {
    std::string name = HostCall(ACTIVITY, "getStoreName").TextOr("");
    // Only spaces are trimmed; a tab or line break at either end stays and makes the name fail the
    // check below.
    const auto blank = [](unsigned char c) { return c == ' '; };
    while (!name.empty() && blank(name.back())) name.pop_back();
    while (!name.empty() && blank(name.front())) name.erase(name.begin());
    // Shown inside a sentence of rich text: a short plain name or nothing.
    constexpr size_t LONGEST_NAME = 40;
    // Taking each byte as unsigned keeps UTF-8 bytes of 0x80 and above out of the control range,
    // so accented or non-Latin names pass. Angle brackets are refused because they could be read
    // as rich text tags.
    const bool plain = std::none_of(name.begin(), name.end(),
                                    [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '<' || c == '>'; });
    // The limit counts bytes after trimming, not characters. A name of 40 bytes is kept, while one
    // of 41 is dropped whole instead of being cut.
    return plain && name.size() <= LONGEST_NAME ? name : std::string();
}
std::string PlatformUtils::GetReferKeyword() { return HostCall(ACTIVITY, "getReferKeyword").TextOr(""); }
// BoolOr does not convert, so an answer of integer 1 also reads as false here and in the other
// flag queries that default to false.
bool PlatformUtils::IsFromHintNotify() { return HostCall(ACTIVITY, "isFromHintNotify").BoolOr(false); }
bool PlatformUtils::IsFromUnlimitedEnergyNotify() {
    return HostCall(ACTIVITY, "isFromUnlimitedEnergyNotify").BoolOr(false);
}
bool PlatformUtils::IsFromNewChapterNotify() { return HostCall(ACTIVITY, "isFromNewChapterNotify").BoolOr(false); }
bool PlatformUtils::IsFromClueNotify() { return HostCall(ACTIVITY, "isFromClueNotify").BoolOr(false); }
bool PlatformUtils::IsUserBehaviorLogEnable() { return HostCall(ACTIVITY, "isUserBehaviorLogEnable").BoolOr(false); }
// IntOr accepts a 32-bit answer only; a 64-bit or text answer gives 0, just as no answer does.
int PlatformUtils::GetReferNewMode() { return HostCall(ACTIVITY, "getRfNewMode").IntOr(0); }
void PlatformUtils::RecordHearts(int heart) { HostCall(ACTIVITY, "recordHearts", {heart}); }
void PlatformUtils::RecordCurPlayLevel(int level) { HostCall(ACTIVITY, "recordCurrnetPlayLevel", {level}); }
void PlatformUtils::RecordNextChapterTitle(const std::string& title) {
    HostCall(ACTIVITY, "recordNextChapterTitle", {title});
}
void PlatformUtils::RecordLeftClueCount(int count) { HostCall(ACTIVITY, "recordLeftClueCount", {count}); }
void PlatformUtils::RecordMaxPassedLevel(int level) { HostCall(ACTIVITY, "recordMaxPassedLevel", {level}); }
void PlatformUtils::RecordMaxLevelCount(int count) { HostCall(ACTIVITY, "recordMaxLevelCount", {count}); }
bool PlatformUtils::IsAdFreeUser() { return HostCall(ACTIVITY, "getRemoveAdsUnlocked").BoolOr(false); }
bool PlatformUtils::IsSuperiorBundleUnlocked() { return HostCall(ACTIVITY, "isSuperiorBundleUnlocked").BoolOr(false); }
bool PlatformUtils::IsShowWelcomeReward() { return HostCall(ACTIVITY, "isShowWelcomReward").BoolOr(false); }
void PlatformUtils::RecordWelcomeRewardShow() { HostCall(ACTIVITY, "recordWelcomRewardShow"); }
void PlatformUtils::PurchaseCoins(const std::string& sku) { HostCall(ACTIVITY, "purchaseCoins", {sku, VerifyFlag()}); }
void PlatformUtils::PurchaseItem(const std::string& sku) { HostCall(ACTIVITY, "purchaseItem", {sku, VerifyFlag()}); }
bool PlatformUtils::IsSecondDay() { return HostCall(ACTIVITY, "isSecondDay").BoolOr(false); }

std::optional<std::string> PlatformUtils::getConfigString(int isForce) {
    // The parentheses matter: they make ten empty texts, while braces would make a two-element
    // list starting with the integer 10. The force value follows as the eleventh argument, so 1
    // travels as "1".
    HostArgs args(10, HostArg(std::string()));
    args.emplace_back(std::to_string(isForce));
    return HostCall(ACTIVITY, "getConfigString", args).Text();
}

void PlatformUtils::ShowToast(const std::string& msg) { HostCall(ACTIVITY, "showToast", {msg}); }
void PlatformUtils::SyncTime() { HostCall(ACTIVITY, "syncTimestamp"); }
std::optional<std::string> PlatformUtils::GetLaunchURLString() {
    return HostCall(ACTIVITY, "getLaunchURLString").Text();
}
// Calls the same host method as GetReferKeyword but keeps an absent answer distinct from an empty
// text.
std::optional<std::string> PlatformUtils::GetReferKeywordOrNone() {
    return HostCall(ACTIVITY, "getReferKeyword").Text();
}
void PlatformUtils::VerifyGiftCode(const std::string& code) { HostCall(ACTIVITY, "verifyGiftCode", {code}); }
int PlatformUtils::GetCurLevelFailureTimes() { return HostCall(ACTIVITY, "getCurLevelFailureTimes").IntOr(0); }
void PlatformUtils::ResetCurLevelRetryTimes() { HostCall(ACTIVITY, "resetCurLevelRetryTimes"); }
void PlatformUtils::SetSuperBundleGuideShow() { HostCall(ACTIVITY, "setSuperBundleGuideShow"); }
bool PlatformUtils::IsSuperBundleGuideShow() { return HostCall(ACTIVITY, "isSuperBundleGuideShow").BoolOr(false); }
bool PlatformUtils::IsNextDay() { return HostCall(ACTIVITY, "isNextDay").BoolOr(false); }
// Unlike the other flag queries, this one defaults to true, so a missing answer reads as
// notifications being on.
bool PlatformUtils::IsNotificationOn() { return HostCall(ACTIVITY, "isNotificationOn").BoolOr(true); }
void PlatformUtils::SetIsNotificationOn(bool on) { HostCall(ACTIVITY, "setIsNotificationOn", {on ? 1 : 0}); }
int PlatformUtils::getLoginRewardStar() { return HostCall(ACTIVITY, "getLoginRewardStars").IntOr(0); }
void PlatformUtils::PayRemoveAds() { HostCall(ACTIVITY, "payRemoveAds", {std::string("0")}); }
void PlatformUtils::PaySuperiorBundle() { HostCall(ACTIVITY, "paySuperiorBundle", {std::string("0")}); }
void PlatformUtils::showToastNoAds() { ShowToast(NO_ADS_TOAST); }

bool PlatformUtils::IsAppInstalled(const std::string& pkg_appStoreId) {
    return HostCall(UTILITY, "isAppInstalled", {pkg_appStoreId}).BoolOr(false);
}
bool PlatformUtils::OpenInMarket(const std::string& url) {
    return HostCall(UTILITY, "openInMarketWithUrl", {url}).BoolOr(false);
}
void PlatformUtils::SendTrfMtLog(const std::string& logType, int place, const std::string& key,
                                 const std::string& pkg) {
    HostCall(UTILITY, "sendTrfMtLog", {logType, std::to_string(place), key, pkg});
}
void PlatformUtils::RecordLog(const std::string& str) { HostCall(UTILITY, "log", {str}); }
void PlatformUtils::Logcat(const std::string& msg) { HostCall(UTILITY, "logcat", {msg}); }
bool PlatformUtils::ShowRatingIfNecessary() { return HostCall(UTILITY, "ratingUsOnTrigger").BoolOr(false); }
void PlatformUtils::TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg,
                                           const std::string& analyticsCate, const std::string& adId) {
    HostCall(UTILITY, "trackTrVideoAdClickLog", {appId, pkg, analyticsCate, adId});
}
// The host answers in milliseconds and callers get whole seconds: 1700000000999 becomes
// 1700000000. With no answer and a server time of 1700000000, the result is 1699999400. An answer
// that is present but not an integer gives 0, not the ten-minute fallback.
int64_t PlatformUtils::GetLastQuitTime() {
    HostValue ms = HostCall(UTILITY, "GetLastQuitTime");
    if (ms.IsEmpty()) return static_cast<int64_t>(TimeUtil::GetCurrentServerUnixTimeStamp()) - 600;
    return ms.LongOr(0) / 1000;
}

// The debug line is written before the call, so the event shows in the log even when no host
// receives it.
void PlatformUtils::ReportEvent(const std::string& category, const std::string& action, const std::string& label) {
    engine::log::Debug("Analytics.SE: {},{},{}", category, action, label);
    HostCall(ANALYTICS, "sendEvents", {category, action, label});
}
void PlatformUtils::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                        const std::string& label) {
    HostCall(ANALYTICS, "sendRealTimeEvents", {category, action, label});
}
std::string PlatformUtils::GetTestUserGroup(const std::string& testId) {
    return HostCall(ANALYTICS, "getTestUserGroup", {testId}).TextOr("");
}
void PlatformUtils::ReportEventByFireBase(const std::string& eventName, const std::optional<std::string>& paramsJson) {
    HostCall(FIREBASE, "sendEvent", {eventName, paramsJson.value_or("")});
}
void PlatformUtils::LogFBEvent(const std::string& name) { HostCall(APP_EVENTS, "logEvent", {name}); }
// Shares the host method name with LogFBEvent and differs by sending three arguments; both numbers
// travel as decimal text, so 5 and 2 arrive as "5" and "2".
void PlatformUtils::logAppEvent(const std::string& name, int sum, int paramValue) {
    HostCall(APP_EVENTS, "logEvent", {name, std::to_string(sum), std::to_string(paramValue)});
}

}  // namespace game
