#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Getters over the remote configuration, each with its built-in default. The document is
// fetched from the host and parsed afresh at every query; nothing is cached here.
class ConfigController {
public:
    // The top-level member `key` of the document; nothing when there is no document, it
    // is not a JSON object, or the member is absent or null.
    static std::optional<nlohmann::json> GetTrigger(std::string_view key);
    // The same member of a given configuration text; a text larger than MAX_BYTES or
    // nested deeper than MAX_DEPTH is refused (logged once) and reads as no document.
    static std::optional<nlohmann::json> TriggerIn(std::string_view text, std::string_view key);
    static constexpr size_t MAX_BYTES = size_t{1} << 20;
    static constexpr int MAX_DEPTH = 32;

    // Countdown of a story level in seconds: 120 by default and for 30 or less.
    static int GetLevelTime();
    // Seconds taken off for a wrong tap: 30 by default and for 0 or less; never more than
    // the level's whole countdown.
    static int GetPunishTime();
    // Minimum gap between interstitials: 60 without an "interstial" object.
    static int GetInterstitialInterval();
    // 2 switches the minimum-gap rule on: 0 without an "interstial" object.
    static int GetInterstitialTestMode();
    // Factor for every band's "times": 1 without an "interstial" object.
    static int GetInterstitialLevelTimes();
    // 1 grants a video-paid hint at once and plays the video after the win: 1 by default.
    static int GetDelayHintAdConfig();
    static int GetFreeHintMode();
    static bool IsTrfAdHomeEntryEnable();
    static bool IsTrfAdShopEntryEnable();
    static bool IsTrfIntsAdEnable();
    // The seasonal event's switch "christmas_event": 1 shows it, 0 hides it; nothing
    // when the configuration does not say (the calendar decides).
    static std::optional<int> GetChristmasEvent();
    // The verify flag of every purchase request; always 0.
    static int GetVerifyIAPEnabled() { return 0; }

    // A configuration value read as an integer: numbers truncate and saturate to the int
    // range, anything else (text, boolean, object, null) reads as 0.
    static int ReadInt(const nlohmann::json& value);

private:
    static int TopLevelInt(std::string_view key, int fallback);
    static int TopLevelIntIn(const std::optional<std::string>& text, std::string_view key, int fallback);
    static int MemberInt(std::string_view object, std::string_view member, int fallback);
};

}  // namespace game
