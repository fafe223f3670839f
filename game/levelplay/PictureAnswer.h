#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// One difference of a play: its rectangle in the template, its position from the
// picture's centre in picture units, and whether it has been found.
struct PictureAnswer {
    engine::Ref<engine::GameObject> AnswerRect;
    engine::Vec2 Position;
    bool Matched = false;
};

}  // namespace game
