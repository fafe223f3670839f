#pragma once

#include "engine/core/Component.h"

namespace game {

// A short-lived mark: when shown it wobbles to +12° and -12° twice, then removes its object.
class ShakeDisappear : public engine::Component {
public:
    static constexpr float ANGLE = 12;
    static constexpr float STEP_SECONDS = 0.1f;
    // Extra time the mark stays still before it starts to wobble.
    float holdSeconds = 0;

protected:
    void OnEnable() override;
};

}  // namespace game
