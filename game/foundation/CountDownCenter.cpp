/*
 * Joins the engine's Countdowns phase while enabled and polls the registered timers there against
 * the server clock. Each timer decides whether to report, and its end action takes it out of the
 * map.
 */
#include "game/foundation/CountDownCenter.h"

#include <vector>

#include "game/foundation/TimeUtil.h"

namespace game {

void CountDownCenter::OnEnable() {
    if (systemAdded_) return;
    engine().AddSystem(engine::FramePhase::Countdowns, this);
    systemAdded_ = true;
}

void CountDownCenter::OnDisable() {
    if (!systemAdded_) return;
    engine().RemoveSystem(this);
    systemAdded_ = false;
}

void CountDownCenter::OnDestroy() {
    // Leaves the frame loop before the base teardown; the flag makes a repeated OnDisable
    // harmless.
    OnDisable();
    SceneSingleton::OnDestroy();
}

void CountDownCenter::StartCountDown(int seconds, const std::string& key, CountDownTimer::Callback callback) {
    const int target = TimeUtil::ClampToInt(static_cast<int64_t>(TimeUtil::GetCurrentServerUnixTimeStamp()) + seconds);
    countdownDic_[key] = std::make_shared<CountDownTimer>(target, seconds, std::move(callback));
}

void CountDownCenter::StopCountDown(const std::string& key) { countdownDic_.erase(key); }

void CountDownCenter::OnFramePhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Countdowns) CheckAll();
}

void CountDownCenter::CheckAll() {
    if (countdownDic_.empty()) return;
    // Callbacks may start or stop countdowns, so the loop walks copied names instead of live map
    // iterators.
    std::vector<std::string> names;
    names.reserve(countdownDic_.size());
    for (const auto& [name, timer] : countdownDic_) names.push_back(name);
    for (const std::string& name : names) {
        auto it = countdownDic_.find(name);
        if (it == countdownDic_.end()) continue;  // stopped by an earlier callback of this frame
        // Keeps the timer alive if its entry is erased or replaced during the call.
        std::shared_ptr<CountDownTimer> timer = it->second;
        timer->NotifyObserver(TimeUtil::GetCurrentServerUnixTimeStamp(), [this, &name, &timer] {
            auto current = countdownDic_.find(name);
            // Erases the entry only while it still holds this very timer.
            if (current != countdownDic_.end() && current->second == timer) countdownDic_.erase(current);
        });
    }
}

}  // namespace game
