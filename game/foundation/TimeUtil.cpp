/*
 * Turns clock readings and Unix seconds into ints, local date-times and text. Device time comes
 * from DeviceClock and is narrowed to int through ClampToInt, while server time comes from
 * SyncTime when there is one. Conversions to local time meet in ToLocal, which applies the
 * device's zone. FormatDateTime and ParseDateTime are a pair: what the first writes for a
 * four-digit year, the second reads back. Nothing here keeps state of its own.
 */
#include "game/foundation/TimeUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#include "game/foundation/DeviceClock.h"
#include "game/foundation/SyncTime.h"

namespace game {

namespace {

using namespace std::chrono;

// Reads exactly `width` decimal digits.
bool ReadDigits(std::string_view text, size_t at, size_t width, int& out) {
    // Testing the length first keeps the loop inside the text. On a non-digit, `out` holds only
    // the digits read so far, so it is meaningful only after true.
    if (at + width > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::string TwoDigits(int64_t value) {
    // The sign is written apart so that the padding applies to the digits: -5 gives "-05".
    if (value < 0) return fmt::format("-{:02}", -value);
    return fmt::format("{:02}", value);
}

}  // namespace

int TimeUtil::ClampToInt(int64_t seconds) {
    // Device time past 2147483647 (January 2038) stays at that value instead of wrapping to a
    // negative one.
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

int TimeUtil::GetCurrentServerUnixTimeStamp() {
    // Without a SyncTime the device clock stands in, so callers get a time either way.
    if (SyncTime* sync = SyncTime::Instance()) return sync->GetServerTimestamp();
    return GetCurrentUnixTimeStamp();
}

int TimeUtil::GetCurrentUnixTimeStamp() {
    const auto now = DeviceClock::Instance().Now();
    return ClampToInt(floor<seconds>(now).time_since_epoch().count());
}

DateTime TimeUtil::ToLocal(sys_seconds instant) {
    const std::time_t t = static_cast<std::time_t>(instant.time_since_epoch().count());
    std::tm tm{};
    // If the platform cannot convert the instant, its UTC reading is used as the local time.
    if (!localtime_r(&t, &tm)) return DateTime(instant.time_since_epoch());
    // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 2 is March 2024.
    const auto date = local_days(year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                                 day{static_cast<unsigned>(tm.tm_mday)});
    return date + hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(tm.tm_sec);
}

DateTime TimeUtil::UnixTimeStampToDateTime(double s) {
    // NaN and infinity have no integer value, so they are read as the epoch. Floor, unlike
    // truncation, puts -0.5 in second -1.
    if (!std::isfinite(s)) s = 0;
    return ToLocal(sys_seconds(seconds(static_cast<int64_t>(std::floor(s)))));
}

DateTime TimeUtil::LocalNow() { return ToLocal(floor<seconds>(DeviceClock::Instance().Now())); }

bool TimeUtil::IsSameDay(double a, double b) {
    // Same year and day of year is the same calendar day.
    return floor<days>(UnixTimeStampToDateTime(a)) == floor<days>(UnixTimeStampToDateTime(b));
}

std::string TimeUtil::TimeFormatInMinSec(int timeLeft) {
    const int64_t total = timeLeft;
    // Floor keeps `s` within 0..59: 125 gives m = 2 and s = 5, so "02:05".
    const int64_t m = static_cast<int64_t>(std::floor(static_cast<double>(total) / 60.0));
    const int64_t s = total - 60 * m;
    return TwoDigits(m) + ":" + TwoDigits(s);
}

std::string TimeUtil::FormatDateTime(DateTime value) {
    // Flooring to midnight leaves a time of day that is never negative, also for dates before
    // 1970.
    const auto date = floor<days>(value);
    const year_month_day ymd{date};
    const hh_mm_ss hms{value - date};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count());
}

std::optional<DateTime> TimeUtil::ParseDateTime(std::string_view text) {
    // The length is tested first, so the separator lookups stay in range.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digits alone do not make a date: ymd.ok() turns down 2023-02-29, and a second of 60 is
    // refused too.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days(ymd) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace game
