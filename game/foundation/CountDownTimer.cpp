#include "game/foundation/CountDownTimer.h"

#include <algorithm>

namespace game {

void CountDownTimer::NotifyObserver(int serverNow, const std::function<void()>& endAction) {
    const long long left = static_cast<long long>(TargetTimestamp) - serverNow;
    if (left >= calledSeconds_) return;
    calledSeconds_ = static_cast<int>(std::max<long long>(left, 0));
    // Keep the callback alive: the end action destroys this timer's registry entry.
    Callback callback = callback_;
    const int reported = calledSeconds_;
    if (left <= 0 && endAction) endAction();
    if (callback) callback(reported);
}

}  // namespace game
