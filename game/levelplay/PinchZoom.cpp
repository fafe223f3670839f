#include "game/levelplay/PinchZoom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

void PinchZoom::Update() {
    const engine::Input& input = engine().input();
    if (input.touchCount() != 2) return;
    const engine::Touch& t0 = input.GetTouch(0);
    const engine::Touch& t1 = input.GetTouch(1);
    const float previous = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Length();
    const float current = (t0.position - t1.position).Length();
    scale = std::clamp(scale - (previous - current) * orthoZoomSpeed, 1.0f, 2.0f);
    transform().localScale = {scale, scale};
}

}  // namespace game
