/*
 * Adjusts the object's scale while exactly two fingers touch; the result persists between pinches
 * because each frame adds to the last value.
 */
#include "game/levelplay/PinchZoom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/levelplay/PinchDistance.h"

namespace game {

void PinchZoom::Update() {
    const engine::Input& input = engine().input();
    if (input.touchCount() != 2) return;
    const engine::Touch& t0 = input.GetTouch(0);
    const engine::Touch& t1 = input.GetTouch(1);
    // At the default speed of 0.001, a spread of 100 takes scale from 1 to 1.1.
    scale = std::clamp(scale + PinchDistance::Of(t0, t1).spread() * orthoZoomSpeed, 1.0f, 2.0f);
    transform().localScale = {scale, scale};
}

}  // namespace game
