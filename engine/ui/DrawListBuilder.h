#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/gfx/DrawList.h"

namespace engine {

// Appends triangles to a draw list: vertices arrive in a node's local space and are
// carried to screen pixels by the current matrix; consecutive triangles with the same
// texture and clip share one batch.
class DrawListBuilder {
public:
    void Begin(DrawList& list);

    void SetMatrix(const Affine2& localToPixels) { matrix_ = localToPixels; }
    const Affine2& matrix() const { return matrix_; }
    void SetClip(bool clipped, const Rect& clip) {
        clipped_ = clipped;
        clip_ = clip;
    }
    bool clipped() const { return clipped_; }
    const Rect& clip() const { return clip_; }
    void SetTexture(const Texture* texture) { texture_ = texture; }

    uint32_t Vertex(Vec2 local, Vec2 uv, uint32_t rgba);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    // Two triangles a-b-c and a-c-d.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // An axis-aligned local rectangle; uvTopLeft belongs to its upper-left corner.
    void Rectangle(const Rect& local, Vec2 uvTopLeft, Vec2 uvBottomRight, uint32_t rgba);
    // A rectangle whose corner lands on a whole screen pixel when the transform is unrotated,
    // so glyph bitmaps rasterized at screen size map one texel to one pixel and stay crisp.
    void PixelAlignedRectangle(const Rect& local, Vec2 uvTopLeft, Vec2 uvBottomRight, uint32_t rgba);
    // Screen-pixel bounds of a local rectangle under the current matrix.
    Rect PixelBounds(const Rect& local) const;

    DrawList* list() { return list_; }

private:
    void EnsureBatch();
    DrawList* list_ = nullptr;
    Affine2 matrix_;
    const Texture* texture_ = nullptr;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace engine
