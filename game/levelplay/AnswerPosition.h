#pragma once

#include "engine/core/GameObject.h"

namespace game {

// A difference as shown on screen: its mark (or hint magnifier) and its 1-based order.
struct AnswerPosition {
    engine::Ref<engine::GameObject> AnswerTransform;
    int Order = 0;
};

}  // namespace game
