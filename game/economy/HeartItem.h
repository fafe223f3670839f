#pragma once

#include "engine/core/Component.h"

namespace game {

// A heart icon that shakes and breaks in two, once (the lost-heart look of the failure flow).
class HeartItem final : public engine::Component {
public:
    static constexpr int SHAKE_COUNT_MAX = 5;
    static constexpr float SHAKE_DURATION = 0.03f;

    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::GameObject> leftHalf;
    engine::Ref<engine::GameObject> rightHalf;

    // Shakes the heart five rounds of growing width, then shows the broken halves.
    void Wrong();
    bool isBroken() const { return shakeCount_ >= SHAKE_COUNT_MAX; }

private:
    void ShakeRound();

    int shakeCount_ = 0;
};

}  // namespace game
