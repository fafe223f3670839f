/*
 * Keeps the offer window in the player prefs and answers every question about it by comparing the
 * stored end with the server clock. GetIAPGuideEndTime is the one reader of that end and rejects
 * implausible values, so the open test and the countdown agree. A second key keeps the last end as
 * a date, which outlives the window and tells how long ago it closed.
 */
#include "game/shop/IapStrategy.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <chrono>
#include <optional>

#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/TimeUtil.h"
#include "game/levelplay/LevelManager.h"

namespace game {

bool IapStrategy::IsPurchased = false;

namespace {
int Now() { return TimeUtil::GetCurrentServerUnixTimeStamp(); }

// 0 gives the default 172800 seconds; 24 hours give 86400.
int WindowSeconds(int limitTime) { return limitTime <= 0 ? IapStrategy::IAP_GUIDE_VALID_TIME : limitTime * 3600; }

// No window lasts longer than this, so a stored end further ahead was not written by the game.
constexpr long long LONGEST_WINDOW = IapStrategy::IAP_GUIDE_VALID_TIME;
}  // namespace

bool IapStrategy::GetIsPurchased() {
    IsPurchased = CPlayerPrefs::GetBool(IS_PURCHASED_KEY, false);
    return IsPurchased;
}

void IapStrategy::SetPurchased() {
    // Later purchases stop here and cause no further Save.
    if (GetIsPurchased()) return;
    CPlayerPrefs::SetBool(IS_PURCHASED_KEY, true);
    CPlayerPrefs::Save();
    IsPurchased = true;
}

void IapStrategy::RecordIAPGuideEndTime(int limitTime) {
    const int now = Now();
    // Added as long long and then clamped, so a clock near the int limit cannot overflow the sum.
    const int end = TimeUtil::ClampToInt(static_cast<long long>(now) + WindowSeconds(limitTime));
    CPlayerPrefs::SetInt(IAP_GUIDE_END_TIME_KEY, end);
    CPlayerPrefs::SetDateTime(LAST_IAP_GUIDE_END_TIME_KEY, TimeUtil::UnixTimeStampToDateTime(end));
    CPlayerPrefs::Save();
}

void IapStrategy::ResetIAPGuideEndTime() {
    // 0 reads as no window, while the date below becomes now, so the time since the last offer
    // runs from the purchase.
    CPlayerPrefs::SetInt(IAP_GUIDE_END_TIME_KEY, 0);
    CPlayerPrefs::SetDateTime(LAST_IAP_GUIDE_END_TIME_KEY, TimeUtil::UnixTimeStampToDateTime(Now()));
    CPlayerPrefs::Save();
}

int IapStrategy::GetIAPGuideEndTime() {
    // A value of another type reads as 0.
    const int end = CPlayerPrefs::GetInt(IAP_GUIDE_END_TIME_KEY, 0);
    if (end <= 0) return 0;
    // A full window is exactly 172800 seconds ahead and passes; 172801 reads as no window. This
    // also catches a clock set back since the end was stored.
    if (static_cast<long long>(end) - Now() > LONGEST_WINDOW) return 0;
    return end;
}

bool IapStrategy::IsInIAPGuideShowTime() {
    const int end = GetIAPGuideEndTime();
    // The end second itself is already outside the window.
    return end > 0 && Now() < end;
}

std::string IapStrategy::GetIAPGuideTimeLeft() {
    const long long left = std::max(0LL, static_cast<long long>(GetIAPGuideEndTime()) - Now());
    // Hours do not roll over into days: 172800 seconds give "48:00:00", and 9045 give "02:30:45".
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

long long IapStrategy::SecondsSinceLastIAPGuideEnd() {
    const DateTime earliest{};
    const DateTime last = CPlayerPrefs::GetDateTime(LAST_IAP_GUIDE_END_TIME_KEY, earliest);
    // The default date stands for a missing entry and counts as endlessly long ago.
    if (last == earliest) return LLONG_MAX;
    const long long since = (TimeUtil::UnixTimeStampToDateTime(Now()) - last).count();
    if (since < -LONGEST_WINDOW) return LLONG_MAX;
    // Negative while a window is still open: an end one hour ahead gives -3600, so callers must
    // expect values below 0.
    return since;
}

void IapStrategy::RecordIAPGuideShowTimes() {
    const int level = LevelManager::Instance().GetDisplayLevel();
    // Levels 50 and 99 are both counted.
    if (level < 50 || level > 99) return;
    CPlayerPrefs::SetInt(IAP_GUIDE_SHOW_TIMES_KEY,
                         TimeUtil::ClampToInt(static_cast<long long>(GetIAPGuideShowTimes()) + 1));
    CPlayerPrefs::Save();
}

// RecordIAPGuideShowTimes adds to this value, so a negative stored count restarts from 0.
int IapStrategy::GetIAPGuideShowTimes() { return std::max(0, CPlayerPrefs::GetInt(IAP_GUIDE_SHOW_TIMES_KEY, 0)); }

}  // namespace game
