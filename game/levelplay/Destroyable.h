#pragma once

#include "engine/core/Component.h"

namespace game {

// A scene piece that an animation ends by calling Destroy(); the base removes its object.
class Destroyable : public engine::Component {
public:
    virtual void Destroy();
};

}  // namespace game
