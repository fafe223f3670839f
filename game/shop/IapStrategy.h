#pragma once

#include <string>

namespace game {

// Keeps the time-limited offer's window and counters on the server clock, and whether the
// player ever bought anything.
class IapStrategy {
public:
    static constexpr const char* IS_PURCHASED_KEY = "is_purchased";
    static constexpr const char* IAP_GUIDE_END_TIME_KEY = "iap_guide_end_time";
    static constexpr const char* LAST_IAP_GUIDE_END_TIME_KEY = "last_iap_guide_end_time";
    static constexpr const char* IAP_GUIDE_SHOW_TIMES_KEY = "iapgscnt";
    // The window's length when the offer names none.
    static constexpr int IAP_GUIDE_VALID_TIME = 172800;

    static bool GetIsPurchased();
    // Records the first completed purchase; later ones change nothing.
    static void SetPurchased();
    // Opens a window of `limitTime` hours (48 when it is 0 or less) from server now.
    static void RecordIAPGuideEndTime(int limitTime);
    // Ends the window now (after the offer was bought).
    static void ResetIAPGuideEndTime();
    // The window's end in server Unix seconds; 0 for no window, also when the stored value is
    // negative, further ahead than any window lasts, or not a number.
    static int GetIAPGuideEndTime();
    static bool IsInIAPGuideShowTime();
    // "HH:MM:SS" left in the window, "00:00:00" once it has ended.
    static std::string GetIAPGuideTimeLeft();
    // Seconds since the last window ended (or the offer was bought); a stored end that cannot
    // be read, or that lies further ahead than any window lasts, counts as long ago.
    static long long SecondsSinceLastIAPGuideEnd();
    // Counts a showing of the offer while the overall level is 50 to 99.
    static void RecordIAPGuideShowTimes();
    // Showings counted; a negative or unreadable count reads as none.
    static int GetIAPGuideShowTimes();

    // The cached purchase flag, read again at the next GetIsPurchased.
    static bool IsPurchased;
};

}  // namespace game
