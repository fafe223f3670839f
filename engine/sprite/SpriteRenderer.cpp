/*
 * Derives a sprite's rectangle in local and world space from its size and pivot, and keeps the
 * renderer listed in SpriteWorld while it is enabled.
 */
#include "engine/sprite/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Sprite.h"
#include "engine/sprite/SpriteWorld.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vec2 size = sprite->size() / sprite->pixelsPerUnit();
    Vec2 pivot = sprite->pivot();
    // A size of 200 by 100 at 100 pixels per unit with pivot (0.5, 0.5) gives (-1, -0.5, 2, 1).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::worldBounds() const {
    Rect r = localBounds();
    Affine2 m = transform().WorldMatrix();
    Vec2 pts[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()), m.Apply({r.x + r.width, r.y})};
    Vec2 lo = pts[0], hi = pts[0];
    // A rotation can make any corner the extreme one, so all four are compared.
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

void SpriteRenderer::OnEnable() { engine().Get<SpriteWorld>().Add(this); }
void SpriteRenderer::OnDisable() { engine().Get<SpriteWorld>().Remove(this); }

}  // namespace engine
