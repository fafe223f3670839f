#include "game/foundation/ConfigController.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

#include "game/foundation/OnceLog.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

namespace {

int Saturate(double value) {
    if (!std::isfinite(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);  // truncates toward zero
}

// Reads a member as an integer, logging a value of the wrong type once.
int ReadLogged(const nlohmann::json& value, std::string_view name) {
    if (!value.is_number()) {
        OnceLog::Report("remote configuration member", std::string(name) + "=" + value.dump(),
                        "ConfigController: \"{}\" is {} where a number is expected; it reads as 0", name,
                        OnceLog::Clip(value.dump()));
    }
    return ConfigController::ReadInt(value);
}

}  // namespace

std::optional<nlohmann::json> ConfigController::GetTrigger(std::string_view key) {
    const std::optional<std::string> text = PlatformUtils::getConfigString(0);
    if (!text || text->empty()) return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        OnceLog::Report("remote configuration", *text,
                        "ConfigController: the remote configuration is not valid JSON; defaults apply: {}",
                        OnceLog::Clip(*text));
        return std::nullopt;
    }
    if (!document.is_object()) {
        OnceLog::Report("remote configuration", *text,
                        "ConfigController: the remote configuration is not a JSON object; defaults apply: {}",
                        OnceLog::Clip(*text));
        return std::nullopt;
    }
    auto it = document.find(key);
    if (it == document.end() || it->is_null()) return std::nullopt;
    return std::move(*it);
}

int ConfigController::ReadInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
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
    auto value = GetTrigger(key);
    if (!value) return fallback;
    return ReadLogged(*value, key);
}

int ConfigController::MemberInt(std::string_view object, std::string_view member, int fallback) {
    auto trigger = GetTrigger(object);
    if (!trigger) return fallback;
    const std::string name = std::string(object) + "." + std::string(member);
    if (!trigger->is_object()) {
        OnceLog::Report("remote configuration member", std::string(object) + "=" + trigger->dump(),
                        "ConfigController: \"{}\" is {} where an object is expected; its members read as 0", object,
                        OnceLog::Clip(trigger->dump()));
        return 0;
    }
    auto it = trigger->find(member);
    if (it == trigger->end()) return 0;
    return ReadLogged(*it, name);
}

int ConfigController::GetLevelTime() {
    const int value = TopLevelInt("level_time", 120);
    return value <= 30 ? 120 : value;
}

int ConfigController::GetPunishTime() {
    const int value = TopLevelInt("punish_time", 30);
    return value <= 0 ? 30 : value;
}

int ConfigController::GetInterstialInterval() { return MemberInt("interstial", "interval", 60); }
int ConfigController::GetInterstialTestMode() { return MemberInt("interstial", "test_mode", 0); }
int ConfigController::GetInterstialLevelTimes() { return MemberInt("interstial", "level_times", 1); }
int ConfigController::GetDelayHintAdConfig() { return TopLevelInt("delay_hint_ad", 1); }
int ConfigController::GetFreeHintMode() { return TopLevelInt("free_hint_mode", 0); }
bool ConfigController::IsTrfAdHomeEntryEnable() { return MemberInt("trf_ad", "home_entry", 0) > 0; }
bool ConfigController::IsTrfAdShopEntryEnable() { return MemberInt("trf_ad", "shop_entry", 0) > 0; }
bool ConfigController::IsTrfIntsAdEnable() { return MemberInt("trf_ad", "interstial", 0) > 0; }

}  // namespace game
