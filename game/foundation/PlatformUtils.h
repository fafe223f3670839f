#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/foundation/HostValue.h"

namespace game {

class NativeHost;

// The outbound face of the native host: one static operation per host method, with the
// handles of the five host classes. Without a host (or a class the host lacks) every
// operation returns its no-host default and has no other effect.
class PlatformUtils final : public engine::EngineModule {
public:
    static constexpr const char* ACTIVITY_CLASS = "{0}.HostPlayerActivity";
    static constexpr const char* UTILITY_CLASS = "{0}.util.Utility";
    static constexpr const char* ANALYTICS_HELPER_CLASS = "{0}.analytics.AnalyticsHelper";
    static constexpr const char* FIREBASE_ANALYTICS_HELPER_CLASS = "{0}.analytics.FirebaseAnalyticsHelper";
    static constexpr const char* APP_EVENTS_UTIL_CLASS = "{0}.util.AppEventsUtil";
    static constexpr const char* NO_ADS_TOAST = "Ads is not available, try again later.";

    explicit PlatformUtils(engine::Engine& engine);

    static PlatformUtils& Instance();
    // A host class name pattern with "{0}" replaced by the application identifier.
    static std::string ClassName(std::string_view pattern);

    // The host class handles: the class name once created, nothing without that class.
    static std::optional<std::string> ActivityClass();
    std::optional<std::string> activityClass() { return Handle(0); }
    std::optional<std::string> androidUtility() { return Handle(1); }
    std::optional<std::string> analyticsHelperClass() { return Handle(2); }
    std::optional<std::string> firebaseAnalyticsHelperClass() { return Handle(3); }
    std::optional<std::string> fbAppEventUtil() { return Handle(4); }

    // The main activity.
    static void ContactUs();
    static void RateUs();
    static void ShareApp();
    // The store the app was installed from, as it reads in a sentence ("Google Play");
    // empty without a host, or when the host names none or something unfit to show.
    static std::string GetStoreName();
    static std::string GetReferKeyword();
    static bool IsFromHintNotify();
    static bool IsFromUnlimitedEnergyNotify();
    static bool IsFromNewChapterNotify();
    static bool IsFromClueNotify();
    static bool IsUserBehaviorLogEnable();
    static int GetReferNewMode();
    static void RecordHearts(int heart);
    static void RecordCurPlayLevel(int level);
    static void RecordNextChapterTitle(const std::string& title);
    static void RecordLeftClueCount(int count);
    static void RecordMaxPassedLevel(int level);
    static void RecordMaxLevelCount(int count);
    static bool IsAdFreeUser();
    static bool IsSuperiorBundleUnlocked();
    static bool IsShowWelcomeReward();
    static void RecordWelcomeRewardShow();
    static void PurchaseCoins(const std::string& sku);
    static void PurchaseItem(const std::string& sku);
    static bool IsSecondDay();
    // The remote-configuration JSON text; nothing without a host.
    static std::optional<std::string> getConfigString(int isForce);
    static void ShowToast(const std::string& msg);
    static void SyncTime();
    // The URL that opened the app; nothing without a host.
    static std::optional<std::string> GetLaunchURLString();
    // The referral keyword as the launch bridge reads it; nothing without a host.
    static std::optional<std::string> GetReferKeywordOrNone();
    static void VerifyGiftCode(const std::string& code);
    static int GetCurLevelFailureTimes();
    static void ResetCurLevelRetryTimes();
    static void SetSuperBundleGuideShow();
    static bool IsSuperBundleGuideShow();
    static bool IsNextDay();
    static bool IsNotificationOn();
    // The flag travels as the integer 1 or 0 (host arguments are texts or integers).
    static void SetIsNotificationOn(bool on);
    static int getLoginRewardStar();
    static void PayRemoveAds();
    static void PaySuperiorBundle();
    static void showToastNoAds();
    static void RequestNotification() {}
    static void RequestNotificationOnLevelStart(int displayLevel) {}
    static void RestorePurchases() {}

    // The utility class.
    static bool IsAppInstalled(const std::string& pkg_appStoreId);
    static bool OpenInMarket(const std::string& url);
    static void SendTrfMtLog(const std::string& logType, int place, const std::string& key, const std::string& pkg);
    static void RecordLog(const std::string& str);
    static void Logcat(const std::string& msg);
    static bool ShowRatingIfNecessary();
    static void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg,
                                       const std::string& analyticsCate, const std::string& adId);
    // Seconds; without a host, server now minus 600.
    static int64_t GetLastQuitTime();

    // Analytics.
    static void ReportEvent(const std::string& category, const std::string& action, const std::string& label);
    static void ReportRealTimeEvent(const std::string& category, const std::string& action, const std::string& label);
    static std::string GetTestUserGroup(const std::string& testId);
    // An absent parameter object travels as an empty text.
    static void ReportEventByFireBase(const std::string& eventName, const std::optional<std::string>& paramsJson);
    static void LogFBEvent(const std::string& name);
    static void logAppEvent(const std::string& name, int sum, int paramValue);

    // Calls a host method on the class behind handle `index`; nothing without it.
    HostValue Call(int index, std::string_view method, const HostArgs& args = {});

private:
    static constexpr int CLASS_COUNT = 5;
    std::optional<std::string> Handle(int index);
    void CreateHandles();

    engine::Engine& engine_;
    const NativeHost* handlesFor_ = nullptr;  // the host the handles were created against
    bool created_ = false;
    std::optional<std::string> handles_[CLASS_COUNT];
};

}  // namespace game
