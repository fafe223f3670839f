#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A local wall-clock date and time to the second (the platform's local date-time).
using DateTime = std::chrono::local_seconds;

// Conversions and formatting shared by the timers, the server clock and the preferences.
class TimeUtil {
public:
    // Server now in Unix seconds: the time source of every economy rule.
    static int GetCurrentServerUnixTimeStamp();
    // Device clock: whole seconds since 1970-01-01 00:00 UTC.
    static int GetCurrentUnixTimeStamp();
    // 1970-01-01 00:00 UTC plus `s` seconds, as local time.
    static DateTime UnixTimeStampToDateTime(double s);
    // Whether both Unix times fall on the same local calendar day.
    static bool IsSameDay(double a, double b);
    // "{0:00}:{1:00}" of whole minutes and seconds: 59 -> "00:59", 6000 -> "100:00".
    static std::string TimeFormatInMinSec(int timeLeft);

    // The device's local now.
    static DateTime LocalNow();
    // The local date-time of a Unix instant, by the zone rule in force at that instant.
    static DateTime ToLocal(std::chrono::sys_seconds instant);

    // The stored text form of a date-time: ISO 8601 local time, "2024-03-09T14:05:00".
    static std::string FormatDateTime(DateTime value);
    // Reads the stored text form back; nothing for any other text.
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // Saturates a 64-bit second count to the 32-bit range the store and callers use.
    static int ClampToInt(int64_t seconds);
};

}  // namespace game
