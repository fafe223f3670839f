/*
 * Draws a list by clearing the target, unpacking the vertex colours into colors_, then walking the
 * batches in order with one SDL_RenderGeometryRaw call for each that can be drawn. On a software
 * renderer, a textured batch with large triangles goes through Split first, which reads colors_
 * and so relies on the unpacking being done. The colour and split buffers are members so that
 * their memory is reused between frames. Each Draw ends the texture cache's frame, which makes one
 * Draw the unit in which unused textures age.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"

namespace engine {

namespace {
// Clamping comes first because a value outside 0..255 would wrap in the cast. 0.5 gives 127.5,
// rounded to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The pixels a clip rectangle covers, rounded outwards; empty when it covers none.
SDL_Rect ClipPixels(const Rect& clip) {
    // A clip at x = 10.4 with width 5.2 ends at 15.6 and covers pixels 10 to 16, a width of 6.
    int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    int x1 = static_cast<int>(std::ceil(clip.x + clip.width)), y1 = static_cast<int>(std::ceil(clip.y + clip.height));
    if (!(clip.width > 0) || !(clip.height > 0)) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// The largest side, in pixels, of a textured triangle handed to the software renderer.
constexpr float MAX_SOFTWARE_TRIANGLE = 256;

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    SDL_RendererInfo info;
    // Stays false when there is no renderer or SDL cannot describe it, and Draw then never splits.
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Measures bounding boxes, not edges or area. The range must lie inside the index list and `count`
// must be a multiple of 3; Draw checks both before calling.
bool SdlRenderer::NeedsSplitting(const DrawList& list, uint32_t first, uint32_t count) const {
    for (uint32_t i = first; i < first + count; i += 3) {
        const Vec2& a = list.vertices[list.indices[i]].position;
        const Vec2& b = list.vertices[list.indices[i + 1]].position;
        const Vec2& c = list.vertices[list.indices[i + 2]].position;
        const float w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
        const float h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
        // One large triangle is enough to send the whole batch through Split.
        if (w > MAX_SOFTWARE_TRIANGLE || h > MAX_SOFTWARE_TRIANGLE) return true;
    }
    return false;
}

void SdlRenderer::Split(const DrawList& list, uint32_t first, uint32_t count) {
    // Colours stay floats while triangles are halved and are rounded once in emit, so rounding
    // errors do not add up over the rounds.
    struct V {
        float x, y, u, v, r, g, b, a;
    };
    auto make = [&](uint32_t index) {
        const DrawVertex& d = list.vertices[index];
        const Color8& c = colors_[index];
        return V{d.position.x, d.position.y, d.uv.x, d.uv.y, float(c.r), float(c.g), float(c.b), float(c.a)};
    };
    // Position, texture coordinates and colour are all averaged alike, so a midpoint carries the
    // values the large triangle had there and the picture stays the same.
    auto mid = [](const V& p, const V& q) {
        return V{(p.x + q.x) / 2, (p.y + q.y) / 2, (p.u + q.u) / 2, (p.v + q.v) / 2,
                 (p.r + q.r) / 2, (p.g + q.g) / 2, (p.b + q.b) / 2, (p.a + q.a) / 2};
    };
    splitXy_.clear();
    splitUv_.clear();
    splitColors_.clear();
    auto emit = [&](const V& p) {
        splitXy_.insert(splitXy_.end(), {p.x, p.y});
        splitUv_.insert(splitUv_.end(), {p.u, p.v});
        splitColors_.push_back({static_cast<uint8_t>(std::lround(p.r)), static_cast<uint8_t>(std::lround(p.g)),
                                static_cast<uint8_t>(std::lround(p.b)), static_cast<uint8_t>(std::lround(p.a))});
    };
    std::vector<std::array<V, 3>> work;
    for (uint32_t i = first; i < first + count; i += 3) {
        work.push_back({make(list.indices[i]), make(list.indices[i + 1]), make(list.indices[i + 2])});
        // The stack is emptied before the next source triangle is added, which keeps the batch's
        // drawing order; blended triangles that overlap depend on it.
        while (!work.empty()) {
            auto [a, b, c] = work.back();
            work.pop_back();
            const float w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
            const float h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
            if (w <= MAX_SOFTWARE_TRIANGLE && h <= MAX_SOFTWARE_TRIANGLE) {
                emit(a);
                emit(b);
                emit(c);
                continue;
            }
            // Joining the edge midpoints gives four triangles with half the width and height. A
            // 1000 pixel box goes to 500, then 250, so two rounds make 16 triangles.
            const V ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            work.push_back({a, ab, ca});
            work.push_back({ab, b, bc});
            work.push_back({ca, bc, c});
            work.push_back({ab, bc, ca});
        }
    }
}

// One flag covers all messages: a fault that returns every frame does not flood the log, but a
// different fault after the first is not logged either.
void SdlRenderer::ReportOnce(const char* what, const char* detail) {
    if (reported_) return;
    reported_ = true;
    log::Warning("renderer: {}{}{}", what, detail ? ": " : "", detail ? detail : "");
}

void SdlRenderer::Draw(const DrawList& list) {
    // colors_ is handed to SDL as an array of SDL_Color, which needs elements of the same size.
    static_assert(sizeof(Color8) == sizeof(SDL_Color));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(list.clearColor.r), ToByte(list.clearColor.g), ToByte(list.clearColor.b),
                           ToByte(list.clearColor.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // Untextured geometry blends with the renderer's draw mode; vertex colours carry the tint.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);

    const auto& vertices = list.vertices;
    colors_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Red sits in the top byte and alpha in the lowest: 0xFF8000FF becomes 255, 128, 0, 255.
        uint32_t c = vertices[i].color;
        colors_[i] = {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                      static_cast<uint8_t>(c)};
    }

    bool clipping = false;
    for (const DrawBatch& batch : list.batches) {
        // Indices left over after the last whole triangle are dropped: 8 become 6.
        uint32_t count = batch.indexCount - batch.indexCount % 3;
        if (count == 0 || vertices.empty()) continue;
        // Subtracting avoids a sum that could wrap around, and the first test keeps the
        // subtraction from going below zero.
        if (batch.firstIndex > list.indices.size() || count > list.indices.size() - batch.firstIndex) {
            ReportOnce("a batch reaches past the index list");
            continue;
        }
        if (batch.clipped) {
            SDL_Rect clip = ClipPixels(batch.clip);
            if (clip.w <= 0 || clip.h <= 0) continue;  // SDL would take an empty rectangle as "no clip"
            SDL_RenderSetClipRect(renderer_, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            texture = textures_.Get(*batch.texture);
            // Skipped, since a null texture would draw the batch as plain coloured shapes.
            if (!texture) continue;
        }
        if (texture && software_ && NeedsSplitting(list, batch.firstIndex, count)) {
            Split(list, batch.firstIndex, count);
            // The split vertices are already in drawing order, three to a triangle, so no index
            // list is passed.
            if (SDL_RenderGeometryRaw(renderer_, texture, splitXy_.data(), 2 * sizeof(float),
                                      reinterpret_cast<const SDL_Color*>(splitColors_.data()), sizeof(Color8),
                                      splitUv_.data(), 2 * sizeof(float), static_cast<int>(splitColors_.size()),
                                      nullptr, 0, 0) != 0) {
                ReportOnce("a batch could not be drawn", SDL_GetError());
            }
            continue;
        }
        // SDL gets the whole vertex array with the DrawVertex size as stride, so the batch's
        // indices apply unchanged.
        const float* xy = &vertices[0].position.x;
        const float* uv = texture ? &vertices[0].uv.x : nullptr;
        if (SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(DrawVertex),
                                  reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(Color8), uv,
                                  sizeof(DrawVertex), static_cast<int>(vertices.size()),
                                  list.indices.data() + batch.firstIndex, static_cast<int>(count),
                                  sizeof(uint32_t)) != 0) {
            ReportOnce("a batch could not be drawn", SDL_GetError());
        }
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
}

}  // namespace engine
