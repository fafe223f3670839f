#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A rectangle in the node's local space (world units) that pointer picks can hit.
// A zero size takes the size of the sprite on the same node.
class BoxCollider2D : public Component {
public:
    Vec2 size{0, 0};
    Vec2 offset{0, 0};

    // The box in local space, centred on the offset.
    Rect localBox() const;
    bool OverlapPoint(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
