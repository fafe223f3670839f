#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The pixels a clip rectangle covers, rounded outwards; empty when it covers none.
SDL_Rect ClipPixels(const Rect& clip) {
    int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    int x1 = static_cast<int>(std::ceil(clip.x + clip.width)), y1 = static_cast<int>(std::ceil(clip.y + clip.height));
    if (!(clip.width > 0) || !(clip.height > 0)) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void SdlRenderer::ReportOnce(const char* what, const char* detail) {
    if (reported_) return;
    reported_ = true;
    log::Warning("renderer: {}{}{}", what, detail ? ": " : "", detail ? detail : "");
}

void SdlRenderer::Draw(const DrawList& list) {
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
        uint32_t c = vertices[i].color;
        colors_[i] = {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                      static_cast<uint8_t>(c)};
    }

    bool clipping = false;
    for (const DrawBatch& batch : list.batches) {
        uint32_t count = batch.indexCount - batch.indexCount % 3;
        if (count == 0 || vertices.empty()) continue;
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
            if (!texture) continue;
        }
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
