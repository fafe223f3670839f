#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// One vertex in screen pixels with the origin at the top-left (y down), ready for a
// renderer; colour is RGBA8 with alpha already multiplied down the tree.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    uint32_t color = 0xFFFFFFFF;  // 0xRRGGBBAA
};

// A run of triangles sharing a texture and a clip rectangle.
struct DrawBatch {
    const Texture* texture = nullptr;  // null: untextured (white)
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    Rect clip;  // screen pixels, origin top-left, when clipped
};

// Everything a frame draws, in order. The engine builds it; a backend only replays it.
struct DrawList {
    Vec2i screenSize;
    Color clearColor = Color::Black();
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine
