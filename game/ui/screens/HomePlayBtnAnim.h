#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The home play button's invitation: the button bounces, a glow flares behind it and a
// shine sweeps across its face, in two endless loops.
class HomePlayBtnAnim : public engine::Component {
public:
    static constexpr float SHINE_END_X = 342;

    engine::Ref<engine::Image> light;
    engine::Ref<engine::GameObject> progress;

protected:
    void Start() override;
};

}  // namespace game
