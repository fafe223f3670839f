/*
 * Describes a rectangular part of a texture and converts points inside it to texture coordinates.
 * Both factories end in the same validation and give null on refusal. Rectangles count y upwards
 * while v runs down from the top; UvAt makes that flip, and the corner getters go through it.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rectPixels, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) return nullptr;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    if (rectPixels.width <= 0 || rectPixels.height <= 0 || rectPixels.x < 0 || rectPixels.y < 0 ||
        rectPixels.x + rectPixels.width > w || rectPixels.y + rectPixels.height > h) {
        return nullptr;
    }
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    // Read the name before the move below empties `texture`.
    sprite->name = texture->name;
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rectPixels;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT;
    // Borders never overlap: each pair is limited to the region's extent.
    border.left = std::clamp(border.left, 0.0f, rectPixels.width);
    // Left wins over right, as bottom does over top: in a region 10 wide, left 8 and right 5
    // become 8 and 2.
    border.right = std::clamp(border.right, 0.0f, rectPixels.width - border.left);
    border.bottom = std::clamp(border.bottom, 0.0f, rectPixels.height);
    border.top = std::clamp(border.top, 0.0f, rectPixels.height - border.bottom);
    sprite->border_ = border;
    return sprite;
}

Vec2 Sprite::UvAt(Vec2 local) const {
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // In a texture 100 high, a region at y 20 with height 30 has its top at v 0.5 and its bottom
    // at v 0.8.
    return {(rect_.x + local.x) / w, 1.0f - (rect_.y + local.y) / h};
}

Vec2 Sprite::uvMin() const { return UvAt({0, rect_.height}); }

Vec2 Sprite::uvMax() const { return UvAt({rect_.width, 0}); }

}  // namespace engine
