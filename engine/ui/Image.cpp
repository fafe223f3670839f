/*
 * Turns a sprite, or a plain colour when there is none, into mesh geometry for a rectangle.
 * Populate sets the texture, packs the colour once and hands both the rectangle and the colour to
 * the builder for the chosen type. The builders share one convention: rectangle y grows upwards
 * while texture coordinates are kept as an upper-left and a lower-right corner, so the vertical
 * coordinate is swapped wherever the two meet.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/DrawListBuilder.h"

namespace engine {

namespace {
// Divided by a sprite's pixelsPerUnit this gives canvas units per sprite pixel: at 50 pixels per
// unit, a sprite 200 pixels wide measures 400 units.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

struct UvBox {
    Vec2 tl{0, 0};  // texture coordinates of the upper-left corner
    Vec2 br{1, 1};  // and of the lower-right corner
};

UvBox SpriteUv(const Sprite* sprite) {
    if (!sprite) return {};
    return {sprite->uvMin(), sprite->uvMax()};
}

// Texture coordinate of a local point inside `rect` whose corners carry `uv`.
Vec2 UvAt(const Rect& rect, const UvBox& uv, Vec2 p) {
    float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    // The bottom of the rectangle (fy 0) takes br.y and its top takes tl.y. A rectangle with no
    // width or height uses fraction 0 on that axis rather than dividing by zero.
    return {math::Lerp(uv.tl.x, uv.br.x, fx), math::Lerp(uv.br.y, uv.tl.y, fy)};
}
}  // namespace

Vec2 Image::nativeSize() const {
    if (!sprite) return {};
    return sprite->size() * (REFERENCE_PIXELS_PER_UNIT / sprite->pixelsPerUnit());
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size, although nativeSize() would return zero.
    if (!sprite) return;
    transform().SetSize(nativeSize());
}

// Shrinks one side to match the sprite's proportions and shares out the freed space by the pivot.
// A square sprite in a 200 by 100 rectangle becomes 100 wide, moved right by 50 with pivot 0.5 or
// by 0 with pivot 0.
Rect Image::AspectRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->size().y <= 0 || rect.height <= 0) return rect;
    float spriteAspect = sprite->size().x / sprite->size().y;
    float rectAspect = rect.width / rect.height;
    Rect r = rect;
    Vec2 pivot = transform().pivot;
    if (rectAspect > spriteAspect) {
        float w = rect.height * spriteAspect;
        r.x += (rect.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = rect.width / spriteAspect;
        r.y += (rect.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Populate(GraphicDrawContext& ctx, const Rect& rect) {
    ctx.mesh.SetTexture(sprite ? sprite->texture().get() : nullptr);
    uint32_t rgba = Pack(DrawColor(ctx.groupAlpha));
    switch (type) {
        case ImageType::Simple: PopulateSimple(ctx, AspectRect(rect), rgba); break;
        case ImageType::Sliced:
            // PopulateSliced reads the sprite without checking it, so this test must stay ahead of
            // the call. Sliced images use the full rectangle in both branches, ignoring
            // preserveAspect.
            if (sprite && !sprite->border().IsZero()) {
                PopulateSliced(ctx, rect, rgba);
            } else {
                PopulateSimple(ctx, rect, rgba);
            }
            break;
        case ImageType::Filled: PopulateFilled(ctx, AspectRect(rect), rgba); break;
    }
}

void Image::PopulateSimple(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba) {
    UvBox uv = SpriteUv(sprite.get());
    ctx.mesh.Rectangle(rect, uv.tl, uv.br, rgba);
}

void Image::PopulateSliced(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba) {
    const SpriteBorder& b = sprite->border();
    float toUnits = REFERENCE_PIXELS_PER_UNIT / sprite->pixelsPerUnit();
    float left = b.left * toUnits, right = b.right * toUnits, bottom = b.bottom * toUnits, top = b.top * toUnits;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving no room for
        // the middle column.
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    UvBox uv = SpriteUv(sprite.get());
    Vec2 px = sprite->size();
    float du = px.x > 0 ? (uv.br.x - uv.tl.x) / px.x : 0;
    float dv = px.y > 0 ? (uv.br.y - uv.tl.y) / px.y : 0;
    // Four cut lines per axis bound the three columns and three rows; ys runs from bottom to top.
    float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts come from the unscaled pixel borders, so a border squeezed on screen still
    // shows its whole strip of the sprite.
    float us[4] = {uv.tl.x, uv.tl.x + b.left * du, uv.br.x - b.right * du, uv.br.x};
    float vs[4] = {uv.br.y, uv.br.y - b.bottom * dv, uv.tl.y + b.top * dv, uv.tl.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0 || h <= 0) continue;
            // Row 0 is the bottom one, so a cell's upper texture edge is vs[row + 1] and its lower
            // edge vs[row].
            ctx.mesh.Rectangle({xs[col], ys[row], w, h}, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}, rgba);
        }
    }
}

void Image::PopulateFilled(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba) {
    float amount = math::Clamp01(fillAmount);
    if (amount <= 0) return;
    UvBox uv = SpriteUv(sprite.get());
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(ctx, rect, rgba, amount);
        return;
    }
    Rect r = rect;
    if (fillMethod == FillMethod::Horizontal) {
        r.width = rect.width * amount;
        if (fillOrigin == ORIGIN_RIGHT) r.x = rect.x + rect.width - r.width;
    } else {
        r.height = rect.height * amount;
        if (fillOrigin == ORIGIN_TOP) r.y = rect.y + rect.height - r.height;
    }
    // Coordinates are taken against the full rectangle, so a partial fill reveals part of the
    // sprite instead of squeezing it: an amount of 0.25 from the left shows its left quarter.
    Vec2 a = UvAt(rect, uv, {r.x, r.y + r.height});
    Vec2 b = UvAt(rect, uv, {r.x + r.width, r.y});
    ctx.mesh.Rectangle(r, a, b, rgba);
}

void Image::PopulateRadial(GraphicDrawContext& ctx, const Rect& rect, uint32_t rgba, float amount) {
    // The sweep runs in the unit square around the centre, so an eighth of the fill
    // always reaches a corner whatever the rectangle's shape.
    static constexpr Vec2 ORIGINS[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Clamping keeps an out-of-range fillOrigin inside the four-entry table.
    Vec2 origin = ORIGINS[std::clamp(fillOrigin, 0, 3)];
    // With y pointing up, positive angles turn counter-clockwise, hence the minus for a clockwise
    // fill.
    float sign = fillClockwise ? -1.0f : 1.0f;
    auto direction = [&](float degrees) {
        float r = sign * degrees * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
        return Vec2{origin.x * cs - origin.y * sn, origin.x * sn + origin.y * cs};
    };
    // Pushes a direction out to the edge of the unit square by making its larger component 1, so a
    // diagonal lands exactly on a corner.
    auto onSquare = [](Vec2 d) {
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return m > 0 ? d / m : d;
    };
    UvBox uv = SpriteUv(sprite.get());
    Vec2 centre = rect.center();
    Vec2 half = rect.size() * 0.5f;
    auto emit = [&](Vec2 unit) {
        Vec2 p{centre.x + unit.x * half.x, centre.y + unit.y * half.y};
        return ctx.mesh.Vertex(p, UvAt(rect, uv, p), rgba);
    };
    float sweep = amount * 360.0f;
    uint32_t c = emit({0, 0});
    uint32_t previous = emit(origin);
    // Each origin is the middle of a side, so corners come at 45, 135, 225 and 315 degrees. Each
    // one passed needs its own vertex, or the fan would cut across it. An amount of 0.5 sweeps 180
    // degrees: two corners here plus the closing triangle below, three in all. The strict
    // comparison leaves a sweep ending exactly on a corner to that closing triangle.
    for (float corner = 45.0f; corner < sweep; corner += 90.0f) {
        uint32_t next = emit(onSquare(direction(corner)));
        ctx.mesh.Triangle(c, previous, next);
        previous = next;
    }
    uint32_t last = emit(onSquare(direction(sweep)));
    ctx.mesh.Triangle(c, previous, last);
}

}  // namespace engine
