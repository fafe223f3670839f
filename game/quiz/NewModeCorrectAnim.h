#pragma once

#include "engine/core/Object.h"
#include "game/levelplay/CorrectAnim.h"

namespace engine {
class Image;
}

namespace game {

// The quiz's right-answer mark: the found ring's growing circle, the right-answer sound
// and a flash of light when it first shows.
class NewModeCorrectAnim : public CorrectAnim {
public:
    static constexpr float LIGHT_IN = 1, LIGHT_HOLD = 0.5f, LIGHT_OUT = 0.1f;

    engine::Ref<engine::Image> light;

protected:
    void OnEnable() override;

private:
    bool shown_ = false;
};

}  // namespace game
