#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Engine.h"

namespace game {

// The device's wall clock (the time the player can set). Tests and the driver replace
// its source to stand for a device whose clock shows another time.
class DeviceClock final : public engine::EngineModule {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    explicit DeviceClock(engine::Engine&) {}

    static DeviceClock& Instance();

    std::chrono::system_clock::time_point Now() const;
    // Empty: the system clock again.
    void SetSource(Source source) { source_ = std::move(source); }
    // Shows the given Unix time from now on (fixed until changed).
    void SetUnixTime(int64_t seconds);

private:
    Source source_;
};

}  // namespace game
