/*
 * Turns the area's centre and size into a rectangle given by its lowest corner: with the default
 * box and the area at the origin, that corner is (-10.8, -19.2).
 */
#include "game/christmas/ChristmasGameArea.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Rect ChristmasGameArea::CameraBox() const {
    const engine::Vec2 c = transform().position().xy() + boxCenter;
    return {c.x - boxSize.x * 0.5f, c.y - boxSize.y * 0.5f, boxSize.x, boxSize.y};
}

}  // namespace game
