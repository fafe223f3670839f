#pragma once

#include "engine/core/Component.h"

namespace game {

// A plain two-finger scale of an object between 1 and 2.
class PinchZoom : public engine::Component {
public:
    float orthoZoomSpeed = 0.001f;
    float scale = 1;

protected:
    void Update() override;
};

}  // namespace game
