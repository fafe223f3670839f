#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

// Draws a sprite in the world, under the user interface; higher sorting orders draw on top.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    // The sprite's rectangle in the node's local space (world units, pivot at the origin).
    Rect localBounds() const;
    // Axis-aligned bounds in world space.
    Rect worldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
