/*
 * Gives a node a box for point tests, registered with the SpriteWorld while the component is
 * enabled.
 */
#include "engine/sprite/BoxCollider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/sprite/SpriteWorld.h"

namespace engine {

Rect BoxCollider2D::localBox() const {
    // One side of zero or less is enough to take both from the sprite; without a renderer the
    // given size stays.
    if (size.x <= 0 || size.y <= 0) {
        if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) {
            Rect b = r->localBounds();
            return {b.x + offset.x, b.y + offset.y, b.width, b.height};
        }
    }
    return {offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!transform().WorldMatrix().Invertible()) return false;  // scaled to nothing
    // Testing in local space lets the box stay axis-aligned however the node is turned or scaled.
    // Points on the edge count as inside.
    Vec2 local = transform().InverseTransformPoint(worldPoint);
    Rect b = localBox();
    return local.x >= b.x && local.y >= b.y && local.x <= b.x + b.width && local.y <= b.y + b.height;
}

void BoxCollider2D::OnEnable() { engine().Get<SpriteWorld>().Add(this); }
void BoxCollider2D::OnDisable() { engine().Get<SpriteWorld>().Remove(this); }

}  // namespace engine
