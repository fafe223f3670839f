#pragma once

#include "engine/core/Engine.h"

namespace game {

class AppEventDispatcher;

// The run's registry: the one string-keyed event bus and a few process-wide run flags.
class Reg final : public engine::EngineModule {
public:
    explicit Reg(engine::Engine& engine);

    static Reg& Instance();
    // The bus that serves the whole run; it is never disposed.
    static AppEventDispatcher& EventDispatcher();

    bool isHintNotifyHandled = false;
    bool isUnlimitedEnergyNotifyHandled = false;
    bool isNewChapterNotifyHandled = false;
    bool isClueNotifyHandled = false;
    bool isWelcomeRewardClaimed = false;
    bool isNewModePlayFirstFail = true;
    bool isLoadAssetsBundle = false;

private:
    AppEventDispatcher& eventDispatcher_;
};

}  // namespace game
