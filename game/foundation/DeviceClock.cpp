/*
 * Answers Now() from a replaceable source function, falling back to the system clock when none is
 * set.
 */
#include "game/foundation/DeviceClock.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

DeviceClock& DeviceClock::Instance() { return CurrentModule<DeviceClock>(); }

std::chrono::system_clock::time_point DeviceClock::Now() const {
    return source_ ? source_() : std::chrono::system_clock::now();
}

void DeviceClock::SetUnixTime(int64_t seconds) {
    const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    // Captures the instant by value, so time stands still.
    source_ = [at] { return at; };
}

}  // namespace game
