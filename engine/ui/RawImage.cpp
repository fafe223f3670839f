/*
 * Draws a texture region as one quad and can size the node to that region's pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/DrawListBuilder.h"

namespace engine {

void RawImage::Populate(GraphicDrawContext& ctx, const Rect& rect) {
    ctx.mesh.SetTexture(texture.get());
    // uvRect counts up from the bottom, v counts down: y 0 with height 0.25 gives v 0.75 to 1.
    Vec2 tl{uvRect.x, 1.0f - (uvRect.y + uvRect.height)};
    Vec2 br{uvRect.x + uvRect.width, 1.0f - uvRect.y};
    ctx.mesh.Rectangle(rect, tl, br, Pack(DrawColor(ctx.groupAlpha)));
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    transform().SetSize(
        {static_cast<float>(texture->width()) * uvRect.width, static_cast<float>(texture->height()) * uvRect.height});
}

}  // namespace engine
