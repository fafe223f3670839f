/*
 * Sets an absolute angle relative to the parent, replacing the previous one.
 */
#include "game/levelplay/RotationPivot.h"

#include "engine/core/GameObject.h"

namespace game {

void RotationPivot::SetRotation(float degrees) { transform().localRotation = degrees; }

}  // namespace game
