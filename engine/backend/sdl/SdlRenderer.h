#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlTextureCache.h"

struct SDL_Renderer;

namespace engine {

struct DrawList;

// Replays a draw list on an SDL renderer: clear, then one geometry call per batch with
// its texture (straight alpha, blended) and clip rectangle.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    // Draws into the renderer's current target.
    void Draw(const DrawList& list);

    SdlTextureCache& textures() { return textures_; }

private:
    struct Color8 {
        uint8_t r, g, b, a;
    };
    void ReportOnce(const char* what, const char* detail = nullptr);
    // SDL 2.26's software triangle filler crashes on large textured triangles that it cannot
    // draw as a rectangle; such a batch is drawn as smaller triangles of the same picture.
    bool NeedsSplitting(const DrawList& list, uint32_t first, uint32_t count) const;
    void Split(const DrawList& list, uint32_t first, uint32_t count);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    std::vector<Color8> colors_;
    std::vector<float> splitXy_, splitUv_;
    std::vector<Color8> splitColors_;
    bool software_ = false;
    bool reported_ = false;
};

}  // namespace engine
