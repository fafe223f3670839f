#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace game {

// The flight of the penalty seconds after a wrong tap: "-30s" with a clock on a dark
// plate rises from the countdown and fades.
class HintReduceTimerAnim : public engine::Component {
public:
    static constexpr float TARGET_Y = 320;
    static constexpr float SECONDS = 1;

    engine::Ref<engine::Graphic> backdrop;
    engine::Ref<engine::Graphic> clock;
    engine::Ref<engine::Graphic> clockHand;
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};

}  // namespace game
