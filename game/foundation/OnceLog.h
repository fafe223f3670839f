#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

// Reports bad outside input (host answers, remote configuration) as a warning the first
// time each distinct value is seen, so a fault that repeats at every read logs once.
class OnceLog final : public engine::EngineModule {
public:
    static constexpr size_t MAX_REMEMBERED = 256;

    explicit OnceLog(engine::Engine&) {}

    // Logs the message unless (category, key) was reported before in this engine.
    template <class... Args>
    static void Report(std::string_view category, std::string_view key, fmt::format_string<Args...> f, Args&&... args) {
        OnceLog* self = Current();
        if (self && !self->FirstTime(category, key)) return;
        engine::log::Warning(f, std::forward<Args>(args)...);
    }

    // The start of an outside text, short enough for a log line.
    static std::string Clip(std::string_view text);

    // Records (category, key); true when it had not been seen yet.
    bool FirstTime(std::string_view category, std::string_view key);

private:
    static OnceLog* Current();
    std::set<std::pair<std::string, std::string>, std::less<>> seen_;
};

}  // namespace game
