#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace game {

// A short burst of sparkles flying out from the object's centre, fading as they go; the
// object removes itself when the burst is over.
class SparkleBurst : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> sprite;
    int count = 8;
    float distance = 90;
    float duration = 0.6f;

protected:
    void Start() override;
};

}  // namespace game
