#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Canvas;
class DrawListBuilder;
class GlyphAtlas;
class Texture;

// What a graphic needs while it adds its triangles to the frame's draw list.
struct GraphicDrawContext {
    DrawListBuilder& mesh;
    GlyphAtlas& glyphs;
    float groupAlpha = 1;     // product of the canvas groups above
    float pixelsPerUnit = 1;  // screen pixels per canvas unit of the canvas
};

// Something visible on a canvas: a colour, whether it catches the pointer, and the
// triangles it draws in its own rectangle.
class Graphic : public UiBehaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Press feedback multiplies this with the colour; not serialized.
    Color tint = Color::White();

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The colour the vertices get: colour × tint, alpha × the groups' alpha.
    Color DrawColor(float groupAlpha) const;
    static uint32_t Pack(Color c) { return c.ToRgba8(); }

    // The nearest canvas above (or on) this node.
    Canvas* canvas() const;

    // Adds this graphic's triangles for its local rectangle `rect`.
    virtual void Populate(GraphicDrawContext& ctx, const Rect& rect) = 0;
    // Whether a point inside the rectangle (local space) counts as a hit.
    virtual bool IsRaycastLocationValid(Vec2 local) const { return true; }

protected:
    Graphic() : UiBehaviour(Kind::Graphic) {}
};

}  // namespace engine
