/*
 * Draw clears the target, unpacks the vertex colours into colors_ and walks the batches, setting
 * clip and texture before it submits triangles. A hardware renderer gets a batch as it stands; for
 * SDL's software renderer, DrawSoftware picks out quads that are plain rectangles and queues the
 * other triangles, splitting those too big for the filler. The queue doesn't record a texture, so
 * it has to be flushed before a rectangle is drawn and before the batch ends, which also keeps the
 * drawing order. Blend modes, draw colour and texture tints are shared state, so the code that
 * changes them for one rectangle puts them back afterwards.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"

namespace engine {

namespace {
// Rounds to nearest instead of truncating: 0.5 gives 127.5, which becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The pixels a clip rectangle covers, rounded outwards; empty when it covers none.
SDL_Rect ClipPixels(const Rect& clip) {
    // A clip from x 10.4 with width 5.2 ends at 15.6, so x0 is 10, x1 is 16 and the result is 6
    // pixels wide.
    int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    int x1 = static_cast<int>(std::ceil(clip.x + clip.width)), y1 = static_cast<int>(std::ceil(clip.y + clip.height));
    if (!(clip.width > 0) || !(clip.height > 0)) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// The reference drawing's largest side, in pixels, of a textured triangle.
constexpr float PIECE_SIDE = 256;

namespace {
// Twice the triangle's area, whatever its winding: legs of 100 and 50 pixels give 5000.
// MAX_AREA_TEXELS is a bound on this doubled area, so halving the result here would let triangles
// through that are too large.
float Cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SoftwareDrawing drawing)
    : renderer_(renderer), textures_(renderer), drawing_(drawing) {
    SDL_RendererInfo info;
    // A null renderer, or one whose info can't be read, leaves software_ false and so takes the
    // one-call path in Draw.
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Compares floats exactly, so a quad turned even slightly is refused and goes to the triangle
// filler. The six indices must already be checked against the vertex list. When the result is
// false, out may be partly written and must not be used.
bool SdlRenderer::RectangleOf(const DrawList& list, const uint32_t* at, bool textured, int tw, int th,
                              Rectangle& out) const {
    // The two triangles (p0 p1 p2) (p0 p2 p3) a quad is made of.
    if (at[3] != at[0] || at[4] != at[2]) return false;
    const DrawVertex* p[4] = {&list.vertices[at[0]], &list.vertices[at[1]], &list.vertices[at[2]],
                              &list.vertices[at[5]]};
    // SDL tints a whole rectangle with one colour, so a gradient between corners needs triangles.
    if (p[0]->color != p[1]->color || p[0]->color != p[2]->color || p[0]->color != p[3]->color) return false;
    const Vec2 a = p[0]->position, c = p[2]->position;
    if (a.x == c.x || a.y == c.y) return false;
    // p1 and p3 sit on the other two corners, either way round, and so do their texture
    // coordinates (untextured quads carry none that matter).
    const Vec2 ta = p[0]->uv, tc = p[2]->uv;
    auto on = [textured](const DrawVertex* v, float x, float y, float u, float w) {
        return v->position.x == x && v->position.y == y && (!textured || (v->uv.x == u && v->uv.y == w));
    };
    const bool corners = (on(p[1], c.x, a.y, tc.x, ta.y) && on(p[3], a.x, c.y, ta.x, tc.y)) ||
                         (on(p[1], a.x, c.y, ta.x, tc.y) && on(p[3], c.x, a.y, tc.x, ta.y));
    if (!corners) return false;
    out.color = p[0]->color;
    out.x = std::min(a.x, c.x);
    out.y = std::min(a.y, c.y);
    out.w = std::fabs(c.x - a.x);
    out.h = std::fabs(c.y - a.y);
    out.flipX = out.flipY = false;
    if (!textured) return true;
    // A picture repeated or reaching past its edge stays with the triangle filler.
    const float u0 = std::min(ta.x, tc.x), u1 = std::max(ta.x, tc.x), v0 = std::min(ta.y, tc.y),
                v1 = std::max(ta.y, tc.y);
    if (!(u0 >= 0 && v0 >= 0 && u1 <= 1 && v1 <= 1)) return false;
    // Texel edges, rounded; a quad sampling a single point of the picture takes its texel.
    auto span = [](float lo, float hi, int size, int& start, int& length) {
        // In a picture 64 texels wide, 0.25 to 0.5 gives start 16 and length 16. A range collapsed
        // at 1.0 would start at texel 64, one past the last, so the clamp brings it back to 63
        // with length 1.
        start = static_cast<int>(std::lround(lo * static_cast<float>(size)));
        int end = static_cast<int>(std::lround(hi * static_cast<float>(size)));
        if (end <= start) {
            start = std::clamp(static_cast<int>(std::floor(lo * static_cast<float>(size))), 0, size - 1);
            end = start + 1;
        }
        length = end - start;
    };
    span(u0, u1, tw, out.srcX, out.srcW);
    span(v0, v1, th, out.srcY, out.srcH);
    // The picture runs the other way when its left (top) corner has the larger coordinate.
    out.flipX = (a.x < c.x) != (ta.x < tc.x);
    out.flipY = (a.y < c.y) != (ta.y < tc.y);
    return true;
}

void SdlRenderer::DrawRectangle(const Rectangle& rect, SDL_Texture* texture) {
    const auto r = static_cast<uint8_t>(rect.color >> 24), g = static_cast<uint8_t>(rect.color >> 16),
               b = static_cast<uint8_t>(rect.color >> 8), alpha = static_cast<uint8_t>(rect.color);
    ++stats_.rectangles;
    const SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    if (!texture) {
        // A solid colour covers what is below: filled without blending (same pixels, faster).
        if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, r, g, b, alpha);
        const int result = SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (result != 0) ReportOnce("a rectangle could not be drawn", SDL_GetError());
        return;
    }
    // Tint and alpha stay on the cached texture after this call, so both are reset to 255 once the
    // copy is done.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque picture drawn at full alpha covers what is below: copied without blending,
    // which gives the same pixels in a fraction of the time.
    const bool cover = opaque_ && alpha == 255;
    // The cache sets a texture's blend mode only when it creates the texture, so nothing else
    // would restore it if this function didn't.
    if (cover) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect src{rect.srcX, rect.srcY, rect.srcW, rect.srcH};
    const auto flip =
        static_cast<SDL_RendererFlip>((rect.flipX ? SDL_FLIP_HORIZONTAL : 0) | (rect.flipY ? SDL_FLIP_VERTICAL : 0));
    const int result = flip == SDL_FLIP_NONE ? SDL_RenderCopyF(renderer_, texture, &src, &dst)
                                             : SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, flip);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (cover) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (result != 0) ReportOnce("a picture could not be drawn", SDL_GetError());
}

// Splits with an explicit stack, work_, instead of recursion. Each split quarters the area and
// halves the bounding box, and midpoints never have larger texture coordinates than the corners,
// so the pieces shrink until they pass tooLarge. Untextured triangles are not split, as the
// filler's limit concerns texture coordinates.
void SdlRenderer::QueueTriangle(const Corner& a, const Corner& b, const Corner& c, bool textured, int tw, int th) {
    auto tooLarge = [&](const Corner& p, const Corner& q, const Corner& s) {
        if (!textured) return false;
        if (drawing_ == SoftwareDrawing::Pieces) {
            const float w = std::max({p.x, q.x, s.x}) - std::min({p.x, q.x, s.x});
            const float h = std::max({p.y, q.y, s.y}) - std::min({p.y, q.y, s.y});
            return w > PIECE_SIDE || h > PIECE_SIDE;
        }
        // Half of a 1920x1080 quad has a doubled area of 2,073,600; with a picture of 1024 texels
        // the product is 2,073,600 * 1025, about 2.1 billion, against a limit of about 521
        // million, so it is split. Coordinates count by magnitude, so a repeated picture reaches
        // the limit sooner.
        const double texels = std::max({std::fabs(p.u) * tw, std::fabs(q.u) * tw, std::fabs(s.u) * tw,
                                        std::fabs(p.v) * th, std::fabs(q.v) * th, std::fabs(s.v) * th}) +
                              1.0;
        return double(Cross(p.x, p.y, q.x, q.y, s.x, s.y)) * texels >= MAX_AREA_TEXELS;
    };
    // The three queues run in parallel, one entry per vertex (two floats each for position and
    // texture). FlushTriangles takes the vertex count from the colours alone, so they must grow
    // together.
    auto emit = [&](const Corner& p) {
        queuedXy_.insert(queuedXy_.end(), {p.x, p.y});
        queuedUv_.insert(queuedUv_.end(), {p.u, p.v});
        queuedColors_.push_back({static_cast<uint8_t>(std::lround(p.r)), static_cast<uint8_t>(std::lround(p.g)),
                                 static_cast<uint8_t>(std::lround(p.b)), static_cast<uint8_t>(std::lround(p.a))});
    };
    auto mid = [](const Corner& p, const Corner& q) {
        return Corner{(p.x + q.x) / 2, (p.y + q.y) / 2, (p.u + q.u) / 2, (p.v + q.v) / 2,
                      (p.r + q.r) / 2, (p.g + q.g) / 2, (p.b + q.b) / 2, (p.a + q.a) / 2};
    };
    // Counts the triangle as it came in; its pieces are not added.
    ++stats_.triangles;
    if (!tooLarge(a, b, c)) {
        emit(a);
        emit(b);
        emit(c);
        return;
    }
    ++stats_.split;
    // Four halves-of-each-side triangles, again until each fits.
    work_.assign({a, b, c});
    while (!work_.empty()) {
        // Corners come off the stack in reverse, s first. They are copied out because the insert
        // below may move the vector's storage.
        const Corner s = work_.back();
        work_.pop_back();
        const Corner q = work_.back();
        work_.pop_back();
        const Corner p = work_.back();
        work_.pop_back();
        if (!tooLarge(p, q, s)) {
            emit(p);
            emit(q);
            emit(s);
            continue;
        }
        const Corner pq = mid(p, q), qs = mid(q, s), sp = mid(s, p);
        // Three corner triangles and the middle one, each in the winding of the original.
        work_.insert(work_.end(), {p, pq, sp, pq, q, qs, sp, qs, s, pq, qs, sp});
    }
}

void SdlRenderer::FlushTriangles(SDL_Texture* texture) {
    if (queuedColors_.empty()) return;
    // Without an index list SDL takes the vertices in order, three to a triangle.
    if (SDL_RenderGeometryRaw(renderer_, texture, queuedXy_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(queuedColors_.data()), sizeof(Color8),
                              texture ? queuedUv_.data() : nullptr, 2 * sizeof(float),
                              static_cast<int>(queuedColors_.size()), nullptr, 0, 0) != 0) {
        ReportOnce("a batch could not be drawn", SDL_GetError());
    }
    // Emptied even after a failure, or these triangles would be drawn again with the next batch's
    // texture.
    queuedXy_.clear();
    queuedUv_.clear();
    queuedColors_.clear();
}

void SdlRenderer::DrawSoftware(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* texture, int tw,
                               int th) {
    const bool textured = texture != nullptr;
    // Reads colors_ by vertex index, so Draw must have filled it for this list first.
    auto corner = [&](uint32_t index) {
        const DrawVertex& d = list.vertices[index];
        const Color8& c = colors_[index];
        return Corner{d.position.x, d.position.y, d.uv.x, d.uv.y, float(c.r), float(c.g), float(c.b), float(c.a)};
    };
    const uint32_t* indices = list.indices.data();
    const auto vertexCount = static_cast<uint32_t>(list.vertices.size());
    // The whole range is checked before anything is drawn, because corner and RectangleOf index
    // the vertices unchecked. One bad index drops the whole batch.
    for (uint32_t i = first; i < first + count; ++i) {
        if (indices[i] >= vertexCount) {
            ReportOnce("a batch names a vertex past the vertex list");
            return;
        }
    }
    if (drawing_ == SoftwareDrawing::Pieces) {
        // As frames were drawn before: a textured batch with any large triangle all in pieces,
        // any other batch in one call.
        bool large = false;
        for (uint32_t i = first; textured && !large && i < first + count; i += 3) {
            Corner a = corner(indices[i]), b = corner(indices[i + 1]), c = corner(indices[i + 2]);
            const float w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
            const float h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
            large = w > PIECE_SIDE || h > PIECE_SIDE;
        }
        // With nothing large, the filler reads straight from the vertex list and the queue isn't
        // used.
        if (!large) {
            const float* xy = &list.vertices[0].position.x;
            const float* uv = texture ? &list.vertices[0].uv.x : nullptr;
            if (SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(DrawVertex),
                                      reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(Color8), uv,
                                      sizeof(DrawVertex), static_cast<int>(list.vertices.size()), indices + first,
                                      static_cast<int>(count), sizeof(uint32_t)) != 0) {
                ReportOnce("a batch could not be drawn", SDL_GetError());
            }
            stats_.triangles += static_cast<int>(count / 3);
            return;
        }
        for (uint32_t i = first; i < first + count; i += 3)
            QueueTriangle(corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]), true, tw, th);
        FlushTriangles(texture);
        return;
    }
    Rectangle rect;
    // Advances by six indices for a rectangle and by three otherwise, so a quad that follows a
    // lone triangle is still found. Needs a count divisible by three, which Draw ensures.
    for (uint32_t i = first; i < first + count;) {
        if (i + 6 <= first + count && RectangleOf(list, indices + i, textured, tw, th, rect)) {
            FlushTriangles(texture);  // in order with the triangles before it
            DrawRectangle(rect, texture);
            i += 6;
            continue;
        }
        QueueTriangle(corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]), textured, tw, th);
        i += 3;
    }
    FlushTriangles(texture);
}

// One flag serves all messages: after the first problem, later ones of a different kind stay
// silent as well for this renderer's lifetime.
void SdlRenderer::ReportOnce(const char* what, const char* detail) {
    if (reported_) return;
    reported_ = true;
    log::Warning("renderer: {}{}{}", what, detail ? ": " : "", detail ? detail : "");
}

void SdlRenderer::Draw(const DrawList& list) {
    // Color8 arrays are handed to SDL as SDL_Color through a cast, so the sizes must agree.
    static_assert(sizeof(Color8) == sizeof(SDL_Color));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(list.clearColor.r), ToByte(list.clearColor.g), ToByte(list.clearColor.b),
                           ToByte(list.clearColor.a));
    // Drops a clip left from earlier drawing, so that the renderer agrees with clipping being
    // false when the batch loop starts.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // Untextured geometry blends with the renderer's draw mode; vertex colours carry the tint.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);

    stats_ = {};
    const auto& vertices = list.vertices;
    colors_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Red is in the top byte: 0xFF8000FF becomes 255, 128, 0, 255. Shifting gives the same
        // order on any machine, which reading the integer's bytes from memory would not.
        uint32_t c = vertices[i].color;
        colors_[i] = {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                      static_cast<uint8_t>(c)};
    }

    bool clipping = false;
    for (const DrawBatch& batch : list.batches) {
        // Leftover indices that make no full triangle are dropped: 8 becomes 6.
        uint32_t count = batch.indexCount - batch.indexCount % 3;
        if (count == 0 || vertices.empty()) continue;
        // Written as a subtraction so that a huge firstIndex plus count can't wrap around and
        // pass; the first test keeps the subtraction from going below zero.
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
        // Cleared for each batch, since the cache fills it in only when it returns a texture; an
        // old value could turn off blending for the wrong picture.
        opaque_ = false;
        if (batch.texture) {
            texture = textures_.Get(*batch.texture, &opaque_);
            if (!texture) continue;
        }
        if (software_) {
            DrawSoftware(list, batch.firstIndex, count, texture, batch.texture ? batch.texture->width() : 0,
                         batch.texture ? batch.texture->height() : 0);
            continue;
        }
        // SDL steps through the interleaved vertices by sizeof(DrawVertex). Taking the first
        // element is valid because batches are skipped above when there are no vertices.
        const float* xy = &vertices[0].position.x;
        const float* uv = texture ? &vertices[0].uv.x : nullptr;
        if (SDL_RenderGeometryRaw(
                renderer_, texture, xy, sizeof(DrawVertex), reinterpret_cast<const SDL_Color*>(colors_.data()),
                sizeof(Color8), uv, sizeof(DrawVertex), static_cast<int>(vertices.size()),
                list.indices.data() + batch.firstIndex, static_cast<int>(count), sizeof(uint32_t)) != 0) {
            ReportOnce("a batch could not be drawn", SDL_GetError());
        }
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
    // Advances the cache's clock, so it belongs once in every drawn frame; the age of unused
    // textures is counted in these calls.
    textures_.EndFrame();
}

}  // namespace engine
