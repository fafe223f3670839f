#pragma once

#include <optional>
#include <string>

#include "game/foundation/TimeUtil.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// Typed access to the persistent key/value store of the current engine: defaults for
// absent keys, booleans and date-times, and the named operations several parts share.
// Writes reach the disk at Save(); the named operations save themselves unless noted.
class CPlayerPrefs {
public:
    static constexpr int NO_ADS_TIME_PER_VIDEO = 300;
    static constexpr const char* ZERO_TIME_IN_MIN_SEC = "00:00";

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    // A present key is true exactly when it holds the integer 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    // The stored date-time; else the default; else the server-synchronised now.
    static DateTime GetDateTime(const std::string& key, std::optional<DateTime> defaultValue = std::nullopt);
    // Nothing deletes the key.
    static void SetDateTime(const std::string& key, std::optional<DateTime> dateTime);
    // Commits every pending write to disk; false (logged by the store) when the disk refused.
    static bool Save();

    static bool IsInNoAdsTime();
    static int GetNoAdsEndTime();
    static void AddNoAdsEndTime();
    static void RecordInterstitialShowTime();
    static bool IsOverInterstitialInterval();
    // Counts a completed rewarded video; does not save.
    static void AddRewardTimes();
    static void SetRecordLog(const std::string& key);
    static bool IsRecordLog(const std::string& key);
    // The one-shot flag key key1 + "_" + key2; touches no storage.
    static std::string GetRecordLog(const std::string& key1, const std::string& key2);
    static void RecordHintClickTimes();
    static int GetHintClickTimes();
    static void RecordTotalWrongCount();
    static int GetTotalWrongCount();
    static void RecordTotalFailCount();
    static int GetTotalFailCount();
    static void Record1DiffLeftCount();
    static int Get1DiffLeftCount();

private:
    static engine::KeyValueStore& Store();
    // Adds 1 (saturating at the int range), without saving.
    static void Increment(const char* key);
};

}  // namespace game
