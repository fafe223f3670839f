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
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rectPixels, Vec2 pivot,
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The region in texture pixels, origin at the lower-left as on the platform.
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    Vec2 size() const { return rect_.size(); }
    // Texture coordinates (0..1, v from the top) of the region's corners.
    Vec2 uvMin() const;
    Vec2 uvMax() const;

    std::string name;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
};

}  // namespace engine
