/*
 * Reads tuning values from the JSON text that the host supplies and turns them into integers and
 * switches that are always usable. A public getter goes through TopLevelInt, MemberInt or
 * GetTrigger; these fetch the text, TriggerIn parses it and picks one top-level member, and
 * ReadInt converts the result. Absence and bad data take different paths: a missing document or
 * top-level member gives the getter's fallback, while a value that is present but not a number
 * gives 0. No state is kept between calls, so two getters called in turn may see different
 * documents.
 */
#include "game/foundation/ConfigController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/BoundedJson.h"
#include "game/foundation/OnceLog.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

namespace {

// Casting a double outside the int range is undefined behaviour, so the limits are tested first:
// 1e12 gives 2147483647 and -2.9 gives -2. NaN and both infinities give 0, not a limit.
int Saturate(double value) {
    if (!std::isfinite(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);  // truncates toward zero
}

// Reads a member as an integer, logging a value of the wrong type once.
int ReadLogged(const nlohmann::json& value, std::string_view name) {
    if (!value.is_number()) {
        const std::string text = engine::DumpJson(value);
        OnceLog::Report("remote configuration member", std::string(name) + "=" + text,
                        "ConfigController: \"{}\" is {} where a number is expected; it reads as 0", name,
                        OnceLog::Clip(text));
    }
    return ConfigController::ReadInt(value);
}

}  // namespace

std::optional<nlohmann::json> ConfigController::GetTrigger(std::string_view key) {
    const std::optional<std::string> text = PlatformUtils::getConfigString(0);
    // An empty text counts as no configuration and returns before the parser, so it is not logged
    // as a refused document.
    if (!text || text->empty()) return std::nullopt;
    return TriggerIn(*text, key);
}

std::optional<nlohmann::json> ConfigController::TriggerIn(std::string_view text, std::string_view key) {
    std::string error;
    std::optional<nlohmann::json> document = engine::ParseBoundedJson(text, &error, {MAX_BYTES, MAX_DEPTH});
    if (!document) {
        OnceLog::Report("remote configuration", text,
                        "ConfigController: the remote configuration is refused ({}); defaults apply: {}", error,
                        OnceLog::Clip(text));
        return std::nullopt;
    }
    if (!document->is_object()) {
        OnceLog::Report("remote configuration", text,
                        "ConfigController: the remote configuration is not a JSON object; defaults apply: {}",
                        OnceLog::Clip(text));
        return std::nullopt;
    }
    auto it = document->find(key);
    // An explicit null is treated like an absent member, so the caller's fallback applies instead
    // of the 0 that ReadInt would give.
    if (it == document->end() || it->is_null()) return std::nullopt;
    // The parsed document is local and about to be destroyed, so the member is moved out rather
    // than copied.
    return std::move(*it);
}

int ConfigController::ReadInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // The unsigned case has to come first: a value above the int64_t maximum would turn
        // negative in the signed read below and saturate at the wrong end.
        if (value.is_number_unsigned()) return Saturate(static_cast<double>(value.get<uint64_t>()));
        const int64_t v = value.get<int64_t>();
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    if (value.is_number_float()) return Saturate(value.get<double>());
    return 0;
}

int ConfigController::TopLevelInt(std::string_view key, int fallback) {
    return TopLevelIntIn(PlatformUtils::getConfigString(0), key, fallback);
}

int ConfigController::TopLevelIntIn(const std::optional<std::string>& text, std::string_view key, int fallback) {
    if (!text || text->empty()) return fallback;
    auto value = TriggerIn(*text, key);
    if (!value) return fallback;
    return ReadLogged(*value, key);
}

// The fallback covers only a missing or null object. Once the object exists, an absent member
// reads as 0: with {"interstial":{}} the interval is 0, not 60.
int ConfigController::MemberInt(std::string_view object, std::string_view member, int fallback) {
    auto trigger = GetTrigger(object);
    if (!trigger) return fallback;
    const std::string name = std::string(object) + "." + std::string(member);
    if (!trigger->is_object()) {
        const std::string text = engine::DumpJson(*trigger);
        OnceLog::Report("remote configuration member", std::string(object) + "=" + text,
                        "ConfigController: \"{}\" is {} where an object is expected; its members read as 0", object,
                        OnceLog::Clip(text));
        return 0;
    }
    auto it = trigger->find(member);
    if (it == trigger->end()) return 0;
    return ReadLogged(*it, name);
}

namespace {
// 30 becomes 120 while 31 stays 31, so the result is never below 31.
int LevelTimeOf(int value) { return value <= 30 ? 120 : value; }
}  // namespace

int ConfigController::GetLevelTime() { return LevelTimeOf(TopLevelInt("level_time", 120)); }

int ConfigController::GetPunishTime() {
    // One fetch for both members, so the penalty is bounded by the same document's countdown.
    const std::optional<std::string> text = PlatformUtils::getConfigString(0);
    // With level_time 45 and punish_time 60 the penalty is 45; with punish_time 0 it is 30, which
    // needs no cap because LevelTimeOf never returns less than 31.
    const int value = TopLevelIntIn(text, "punish_time", 30);
    // A penalty beyond the whole countdown would only push the timer further below zero.
    return value <= 0 ? 30 : std::min(value, LevelTimeOf(TopLevelIntIn(text, "level_time", 120)));
}

int ConfigController::GetInterstitialInterval() { return MemberInt("interstial", "interval", 60); }
int ConfigController::GetInterstitialTestMode() { return MemberInt("interstial", "test_mode", 0); }
int ConfigController::GetInterstitialLevelTimes() { return MemberInt("interstial", "level_times", 1); }
int ConfigController::GetDelayHintAdConfig() { return TopLevelInt("delay_hint_ad", 1); }
int ConfigController::GetFreeHintMode() { return TopLevelInt("free_hint_mode", 0); }
// The switch needs a number above 0; a JSON true is not a number, so it is logged and reads as
// off.
bool ConfigController::IsTrfAdHomeEntryEnable() { return MemberInt("trf_ad", "home_entry", 0) > 0; }
bool ConfigController::IsTrfAdShopEntryEnable() { return MemberInt("trf_ad", "shop_entry", 0) > 0; }
std::optional<int> ConfigController::GetChristmasEvent() {
    auto value = GetTrigger("christmas_event");
    if (!value) return std::nullopt;
    // A value of the wrong type becomes a present 0 here, without a log entry, and so still counts
    // as an answer from the configuration.
    return ReadInt(*value);
}

bool ConfigController::IsTrfIntsAdEnable() { return MemberInt("trf_ad", "interstial", 0) > 0; }

}  // namespace game
