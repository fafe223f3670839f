#pragma once

#include "engine/input/Input.h"

namespace game {

// How far apart two fingers were in the previous frame and are now (screen pixels): the
// measure every pinch zoom steps by.
struct PinchDistance {
    float previous = 0;
    float current = 0;

    static PinchDistance Of(const engine::Touch& a, const engine::Touch& b) {
        return {((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length(),
                (a.position - b.position).Length()};
    }
    // Positive while the fingers spread.
    float spread() const { return current - previous; }
};

}  // namespace game
