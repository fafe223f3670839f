#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Texture.h"

namespace engine {

void DrawListBuilder::Begin(DrawList& list) {
    list_ = &list;
    matrix_ = Affine2::Identity();
    texture_ = nullptr;
    clipped_ = false;
    clip_ = {};
}

uint32_t DrawListBuilder::Vertex(Vec2 local, Vec2 uv, uint32_t rgba) {
    list_->vertices.push_back({matrix_.Apply(local), uv, rgba});
    return static_cast<uint32_t>(list_->vertices.size() - 1);
}

void DrawListBuilder::EnsureBatch() {
    auto& batches = list_->batches;
    if (!batches.empty()) {
        DrawBatch& last = batches.back();
        bool sameClip = last.clipped == clipped_ && (!clipped_ || last.clip == clip_);
        if (last.texture == texture_ && sameClip &&
            last.firstIndex + last.indexCount == static_cast<uint32_t>(list_->indices.size())) {
            return;
        }
    }
    DrawBatch b;
    b.texture = texture_;
    b.firstIndex = static_cast<uint32_t>(list_->indices.size());
    b.clipped = clipped_;
    b.clip = clipped_ ? clip_ : Rect{};
    batches.push_back(b);
}

void DrawListBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    EnsureBatch();
    list_->indices.push_back(a);
    list_->indices.push_back(b);
    list_->indices.push_back(c);
    list_->batches.back().indexCount += 3;
}

void DrawListBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void DrawListBuilder::Rectangle(const Rect& original, Vec2 uvTL, Vec2 uvBR, uint32_t rgba) {
    Rect r = original;
    if (matrix_.b == 0 && matrix_.c == 0 && matrix_.a != 0 && matrix_.d != 0 && r.width > 0 && r.height > 0) {
        // Cut an unrotated rectangle to what can be seen (the clip, and always the screen)
        // here, with its texture coordinates: backends never rasterize hidden parts, and
        // the software renderer never meets geometry far past the screen's edges, which
        // it does not draw reliably.
        const Rect screen{0, 0, static_cast<float>(list_->screenSize.x), static_cast<float>(list_->screenSize.y)};
        const Rect bounds = clipped_ ? clip_.Intersect(screen) : screen;
        const float x0 = (bounds.x - matrix_.tx) / matrix_.a, x1 = (bounds.x + bounds.width - matrix_.tx) / matrix_.a;
        const float y0 = (bounds.y - matrix_.ty) / matrix_.d, y1 = (bounds.y + bounds.height - matrix_.ty) / matrix_.d;
        const Rect visible =
            Rect::MinMax({std::max(r.x, std::min(x0, x1)), std::max(r.y, std::min(y0, y1))},
                         {std::min(r.x + r.width, std::max(x0, x1)), std::min(r.y + r.height, std::max(y0, y1))});
        if (!(visible.width > 0) || !(visible.height > 0)) return;
        // An edge that is not cut keeps its corner's coordinate exactly, and a cut one stays
        // between the corners': (x - x0) / width is not exactly 1 at the far edge in floats,
        // and a coordinate a hair below 0 makes renderers drop the whole batch.
        auto along = [](float from, float to, float t) {
            if (!(t > 0)) return from;
            if (t >= 1) return to;
            return std::clamp(from + t * (to - from), std::min(from, to), std::max(from, to));
        };
        auto u = [&](float x) { return along(uvTL.x, uvBR.x, (x - original.x) / original.width); };
        auto v = [&](float y) { return along(uvBR.y, uvTL.y, (y - original.y) / original.height); };
        const Vec2 cutTL{u(visible.x), v(visible.y + visible.height)};
        const Vec2 cutBR{u(visible.x + visible.width), v(visible.y)};
        uvTL = cutTL;  // both corners are computed from the uncut ones before either changes
        uvBR = cutBR;
        r = visible;
    }
    uint32_t bl = Vertex({r.x, r.y}, {uvTL.x, uvBR.y}, rgba);
    uint32_t tl = Vertex({r.x, r.y + r.height}, uvTL, rgba);
    uint32_t tr = Vertex({r.x + r.width, r.y + r.height}, {uvBR.x, uvTL.y}, rgba);
    uint32_t br = Vertex({r.x + r.width, r.y}, uvBR, rgba);
    Quad(bl, tl, tr, br);
}

void DrawListBuilder::PixelAlignedRectangle(const Rect& local, Vec2 uvTL, Vec2 uvBR, uint32_t rgba) {
    Rect r = local;
    if (matrix_.b == 0 && matrix_.c == 0 && matrix_.a != 0 && matrix_.d != 0) {
        const Vec2 corner = matrix_.Apply({r.x, r.y + r.height});
        r.x += (std::round(corner.x) - corner.x) / matrix_.a;
        r.y += (std::round(corner.y) - corner.y) / matrix_.d;
    }
    Rectangle(r, uvTL, uvBR, rgba);
}

Rect DrawListBuilder::PixelBounds(const Rect& r) const {
    Vec2 p[4] = {matrix_.Apply({r.x, r.y}), matrix_.Apply({r.x, r.y + r.height}),
                 matrix_.Apply({r.x + r.width, r.y + r.height}), matrix_.Apply({r.x + r.width, r.y})};
    Vec2 lo = p[0], hi = p[0];
    for (Vec2 q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine
