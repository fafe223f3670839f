#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct DrawList;
struct DrawVertex;

// How the software renderer is fed. Fast: axis-aligned rectangles go through SDL's
// rectangle copy and fill, other triangles through its triangle filler, split only where
// that filler would fail. Pieces: every textured triangle in small pieces and no rectangle
// path, the way frames were drawn before; kept as the reference the fast path is compared
// with.
enum class SoftwareDrawing { Fast, Pieces };

// Replays a draw list on an SDL renderer: clear, then each batch with its texture
// (straight alpha, blended) and clip rectangle. A hardware renderer gets one geometry call
// per batch.
class SdlRenderer {
public:
    // What the last frame drew in software, for tests and benchmarks.
    struct Stats {
        int rectangles = 0;  // quads drawn as rectangle copies or fills
        int triangles = 0;   // triangles handed to the triangle filler
        int split = 0;       // of those, triangles too large for it, drawn in pieces
    };

    // SDL 2.26's software triangle filler interpolates texture coordinates in 32-bit
    // integers: with twice the triangle's area A in pixels and T the largest texel
    // coordinate of its corners, 4 * A * T must stay below 2^31, or it samples wrong texels
    // or reads outside the picture and crashes. Kept a little below that bound.
    static constexpr double MAX_AREA_TEXELS = 0.97 * double(1 << 29);

    explicit SdlRenderer(SDL_Renderer* renderer, SoftwareDrawing drawing = SoftwareDrawing::Fast);

    // Draws into the renderer's current target.
    void Draw(const DrawList& list);

    SdlTextureCache& textures() { return textures_; }
    const Stats& stats() const { return stats_; }
    bool software() const { return software_; }

private:
    struct Color8 {
        uint8_t r, g, b, a;
    };
    struct Corner {
        float x, y, u, v, r, g, b, a;
    };
    // A quad as SDL draws rectangles: where, which texels, the colour (0xRRGGBBAA), any flip.
    struct Rectangle {
        float x, y, w, h;
        int srcX, srcY, srcW, srcH;
        uint32_t color;
        bool flipX, flipY;
    };
    void ReportOnce(const char* what, const char* detail = nullptr);
    // The software renderer's path for one batch's triangles.
    void DrawSoftware(const DrawList& list, uint32_t first, uint32_t count, SDL_Texture* texture, int tw, int th);
    // The quad of the six indices at `at` as a rectangle; false when it is not an
    // axis-aligned rectangle of one colour with an axis-aligned picture inside its edges.
    bool RectangleOf(const DrawList& list, const uint32_t* at, bool textured, int tw, int th, Rectangle& out) const;
    void DrawRectangle(const Rectangle& rect, SDL_Texture* texture);
    // Queues a triangle for the triangle filler, in pieces when it is too large for it.
    void QueueTriangle(const Corner& a, const Corner& b, const Corner& c, bool textured, int tw, int th);
    void FlushTriangles(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SoftwareDrawing drawing_;
    std::vector<Color8> colors_;
    std::vector<float> queuedXy_, queuedUv_;
    std::vector<Color8> queuedColors_;
    std::vector<Corner> work_;
    Stats stats_;
    bool opaque_ = false;  // the current batch's picture has full alpha everywhere
    bool software_ = false;
    bool reported_ = false;
};

}  // namespace engine
