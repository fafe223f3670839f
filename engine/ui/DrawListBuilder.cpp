#include "engine/ui/DrawListBuilder.h"

#include <algorithm>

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

void DrawListBuilder::Rectangle(const Rect& r, Vec2 uvTL, Vec2 uvBR, uint32_t rgba) {
    uint32_t bl = Vertex({r.x, r.y}, {uvTL.x, uvBR.y}, rgba);
    uint32_t tl = Vertex({r.x, r.y + r.height}, uvTL, rgba);
    uint32_t tr = Vertex({r.x + r.width, r.y + r.height}, {uvBR.x, uvTL.y}, rgba);
    uint32_t br = Vertex({r.x + r.width, r.y}, uvBR, rgba);
    Quad(bl, tl, tr, br);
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
