#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/foundation/CountDownTimer.h"
#include "game/foundation/SceneInstances.h"

namespace game {

// The registry of named per-second countdowns against the server clock, checked once a
// frame after LateUpdate. A countdown reports its full length in the first frame, then
// each whole second, and finally 0 once it has been removed, so the 0 callback may start
// a follow-up under the same name.
class CountDownCenter final : public SceneSingleton<CountDownCenter>, public engine::EngineSystem {
public:
    // The registry (null before the long-lived services exist).
    static CountDownCenter* DefaultCenter() { return Instance(); }

    // Registers a countdown of `seconds` under `key`, replacing one of that name.
    void StartCountDown(int seconds, const std::string& key, CountDownTimer::Callback callback);
    void StopCountDown(const std::string& key);
    bool IsCounting(const std::string& key) const { return countdownDic_.count(key) != 0; }
    size_t Count() const { return countdownDic_.size(); }

    void OnFramePhase(engine::FramePhase phase) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckAll();

    std::map<std::string, std::shared_ptr<CountDownTimer>> countdownDic_;
    bool systemAdded_ = false;
};

}  // namespace game
