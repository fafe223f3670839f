#pragma once

#include "engine/core/Component.h"

namespace game {

// A slow pulse for a highlighted answer, forever.
class ShowAnswerAnim : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
