#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object about the screen axis (the clock's pointer).
class RotationPivot : public engine::Component {
public:
    // Degrees, counter-clockwise.
    void SetRotation(float degrees);
};

}  // namespace game
