/*
 * Reads and writes the engine's key-value store, with defaults for missing keys, and keeps a few
 * counters and ad timestamps in it. The store is fetched anew on each access, so no value is
 * cached here. The plain setters do not flush; Save does, and the Record methods call it
 * themselves.
 */
#include "game/foundation/CPlayerPrefs.h"

#include <algorithm>
#include <limits>

#include "engine/store/KeyValueStore.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PrefKeys.h"
#include "game/foundation/SyncTime.h"
#include "game/foundation/ConfigController.h"

namespace game {

engine::KeyValueStore& CPlayerPrefs::Store() { return CurrentModule<engine::KeyValueStore>(); }

bool CPlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void CPlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void CPlayerPrefs::DeleteAll() { Store().DeleteAll(); }

// The key's presence decides, not its value: a stored 0 comes back as 0 and is not replaced by the
// default.
int CPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& store = Store();
    return store.HasKey(key) ? store.GetInt(key) : defaultValue;
}
void CPlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

float CPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& store = Store();
    return store.HasKey(key) ? store.GetFloat(key) : defaultValue;
}
void CPlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

std::string CPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& store = Store();
    return store.HasKey(key) ? store.GetString(key) : defaultValue;
}
void CPlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

// Booleans are stored as the integers 1 and 0; a stored number other than 1 reads as false.
bool CPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    auto& store = Store();
    return store.HasKey(key) ? store.GetInt(key) == 1 : defaultValue;
}
void CPlayerPrefs::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// Text that does not parse counts as a missing key. The fallbacks then run in order: the caller's
// default, the server time, and the local clock when there is no SyncTime instance.
DateTime CPlayerPrefs::GetDateTime(const std::string& key, std::optional<DateTime> defaultValue) {
    auto& store = Store();
    if (store.HasKey(key)) {
        if (auto parsed = TimeUtil::ParseDateTime(store.GetString(key))) return *parsed;
    }
    if (defaultValue) return *defaultValue;
    if (SyncTime* sync = SyncTime::Instance()) return sync->ServerTime();
    return TimeUtil::LocalNow();
}

// No date deletes the key, so a later GetDateTime takes its fallbacks.
void CPlayerPrefs::SetDateTime(const std::string& key, std::optional<DateTime> dateTime) {
    if (!dateTime) {
        Store().DeleteKey(key);
        return;
    }
    Store().SetString(key, TimeUtil::FormatDateTime(*dateTime));
}

bool CPlayerPrefs::Save() { return Store().Flush(); }

// The end time itself is already outside the window. A key never written reads as 0, which means
// no window.
bool CPlayerPrefs::IsInNoAdsTime() { return TimeUtil::GetCurrentServerUnixTimeStamp() < GetNoAdsEndTime(); }

int CPlayerPrefs::GetNoAdsEndTime() { return GetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME, 0); }

void CPlayerPrefs::AddNoAdsEndTime() {
    // Extends from the later of the old end and now, so unused time is kept: with an end of 1000,
    // the extension counts from 1000 at time 900, but from 1300 at time 1300. The sum is made in
    // 64 bits and clamped to the stored int.
    const int64_t from = std::max(GetNoAdsEndTime(), TimeUtil::GetCurrentServerUnixTimeStamp());
    SetInt(PrefKeys::PREF_KEY_NO_ADS_END_TIME, TimeUtil::ClampToInt(from + NO_ADS_TIME_PER_VIDEO));
    Save();
}

void CPlayerPrefs::RecordInterstitialShowTime() {
    SetInt(PrefKeys::LAST_SHOW_INTERSTITIAL_AD_TIME, TimeUtil::GetCurrentServerUnixTimeStamp());
    Save();
}

// The interval must be exceeded, not just reached: with an interval of 30 and a last showing at
// 1000, time 1030 gives false and 1031 gives true. With no showing recorded, last is 0 and the
// whole timestamp counts as elapsed.
bool CPlayerPrefs::IsOverInterstitialInterval() {
    const int64_t last = GetInt(PrefKeys::LAST_SHOW_INTERSTITIAL_AD_TIME, 0);
    const int64_t now = TimeUtil::GetCurrentServerUnixTimeStamp();
    return now - last > ConfigController::GetInterstitialInterval();
}

void CPlayerPrefs::AddRewardTimes() { Increment(PrefKeys::APPEVENT_REWARD_VIDEO); }

void CPlayerPrefs::SetRecordLog(const std::string& key) {
    SetInt(key, 1);
    Save();
}

bool CPlayerPrefs::IsRecordLog(const std::string& key) { return HasKey(key) && GetInt(key, 0) == 1; }

// Only joins the two parts and reads nothing from the store: "a" and "b" give "a_b".
std::string CPlayerPrefs::GetRecordLog(const std::string& key1, const std::string& key2) { return key1 + "_" + key2; }

// Stops at the largest int, since adding one there would overflow. It does not flush, so a caller
// that needs the count on disk calls Save afterwards.
void CPlayerPrefs::Increment(const char* key) {
    const int value = GetInt(key, 0);
    SetInt(key, value == std::numeric_limits<int>::max() ? value : value + 1);
}

void CPlayerPrefs::RecordHintClickTimes() {
    Increment(PrefKeys::HINT_CLICK_TIMES);
    Save();
}
int CPlayerPrefs::GetHintClickTimes() { return GetInt(PrefKeys::HINT_CLICK_TIMES, 0); }
void CPlayerPrefs::RecordTotalWrongCount() {
    Increment(PrefKeys::LEVEL_WRONG_COUNT);
    Save();
}
int CPlayerPrefs::GetTotalWrongCount() { return GetInt(PrefKeys::LEVEL_WRONG_COUNT, 0); }
void CPlayerPrefs::RecordTotalFailCount() {
    Increment(PrefKeys::LEVEL_FAIL_COUNT);
    Save();
}
int CPlayerPrefs::GetTotalFailCount() { return GetInt(PrefKeys::LEVEL_FAIL_COUNT, 0); }
void CPlayerPrefs::Record1DiffLeftCount() {
    Increment(PrefKeys::ONE_DIFF_LEFT_COUNT);
    Save();
}
int CPlayerPrefs::Get1DiffLeftCount() { return GetInt(PrefKeys::ONE_DIFF_LEFT_COUNT, 0); }

}  // namespace game
