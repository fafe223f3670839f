#pragma once

#include <functional>

namespace game {

// One named per-second countdown against the server clock.
class CountDownTimer {
public:
    using Callback = std::function<void(int secondsLeft)>;

    CountDownTimer(int targetTimestamp, int seconds, Callback callback)
        : TargetTimestamp(targetTimestamp), callback_(std::move(callback)), calledSeconds_(seconds + 1) {}

    // Reports the whole seconds left when they dropped since the last report; at 0 it
    // runs `endAction` first (which removes the countdown), then reports 0.
    void NotifyObserver(int serverNow, const std::function<void()>& endAction);

    int calledSeconds() const { return calledSeconds_; }

    // When the countdown reaches 0, in server Unix seconds.
    int TargetTimestamp;

private:
    Callback callback_;
    int calledSeconds_;
};

}  // namespace game
