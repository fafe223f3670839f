#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace engine {

// Border widths in pixels of a nine-slice sprite: left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture with a pivot, a scale to world units and optional slicing borders.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // The whole texture, pivot at the centre; null without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // A region (pixels, origin lower-left) of the texture; null when it is empty or not
    // inside the texture. Borders are limited so opposite ones never overlap.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rectPixels, Vec2 pivot,
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, SpriteBorder border = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The region in texture pixels, origin at the lower-left as on the platform.
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    Vec2 size() const { return rect_.size(); }
    // The region's size in world units.
    Vec2 worldSize() const { return rect_.size() / pixelsPerUnit_; }
    // Texture coordinates (0..1, v from the top) of the region's top-left and bottom-right corners.
    Vec2 uvMin() const;
    Vec2 uvMax() const;
    // Texture coordinates of a point given in pixels from the region's lower-left corner
    // (nine-slice renderers use it for the border lines).
    Vec2 UvAt(Vec2 local) const;

    std::string name;

private:
    Sprite() = default;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = DEFAULT_PIXELS_PER_UNIT;
    SpriteBorder border_;
};

}  // namespace engine
