#include "game/foundation/OnceLog.h"

#include "engine/core/BoundedJson.h"

namespace game {

OnceLog* OnceLog::Current() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->Get<OnceLog>() : nullptr;
}

std::string OnceLog::Clip(std::string_view text) {
    constexpr size_t LIMIT = 120;
    // Outside text reaches the log only as valid UTF-8, even when cut mid-character.
    if (text.size() <= LIMIT) return engine::RepairUtf8(text);
    return engine::RepairUtf8(text.substr(0, LIMIT)) + "...";
}

bool OnceLog::FirstTime(std::string_view category, std::string_view key) {
    // The key is clipped before the lookup, so long keys that share their first 120 characters
    // count as one.
    std::pair<std::string, std::string> entry{std::string(category), Clip(key)};
    if (seen_.count(entry)) return false;
    // Past the limit keep logging rather than grow without bound.
    if (seen_.size() < MAX_REMEMBERED) seen_.insert(std::move(entry));
    return true;
}

}  // namespace game
