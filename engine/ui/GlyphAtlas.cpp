/*
 * Rasterizes glyphs on first request and caches them by font, codepoint, pixel size and boldness
 * in one shared texture. Get looks in the map, asks Place for room on the current shelf and copies
 * the bitmap in; if there is no room, Reset empties the atlas and Place is tried once more. A
 * reset makes coordinates handed out earlier stale, which callers can tell from the changed
 * generation.
 */
#include "engine/ui/GlyphAtlas.h"

#include <cstring>
#include <functional>

#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"

namespace engine {

namespace {
constexpr int PADDING = 1;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
    size_t h = std::hash<const void*>()(k.font);
    h ^= (static_cast<size_t>(k.codepoint) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<size_t>(k.pixelSize) << 1 | (k.bold ? 1u : 0u)) + 0x7F4A7C15u + (h << 6) + (h >> 2);
    return h;
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Reset() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
    if (texture_) {
        texture_->Fill(0xFFFFFF00u);
        texture_->MarkDirty();
    }
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + PADDING > SIZE || h + PADDING > SIZE) return false;
    // A new shelf starts below the tallest glyph of this one. At shelfX_ 1000 a glyph 30 wide
    // would end at 1031 with its padding, past 1024, so it goes to x 0.
    if (shelfX_ + w + PADDING > SIZE) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + PADDING > SIZE) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + PADDING;
    shelfHeight_ = std::max(shelfHeight_, h + PADDING);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& font, char32_t codepoint, int pixelSize, bool bold) {
    Key key{&font, codepoint, pixelSize, bold};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (!texture_) {
        texture_ = std::make_shared<Texture>(SIZE, SIZE);
        texture_->name = "GlyphAtlas";
        texture_->Fill(0xFFFFFF00u);
    }
    GlyphBitmap bitmap = font.Rasterize(codepoint, pixelSize, bold);
    int x = 0, y = 0;
    if (bitmap.width > 0 && bitmap.height > 0 && !Place(bitmap.width, bitmap.height, x, y)) {
        Reset();
        key = {&font, codepoint, pixelSize, bold};
        // Fails in an empty atlas only for a glyph larger than the texture, which is then cached
        // with no size and draws nothing.
        if (!Place(bitmap.width, bitmap.height, x, y)) bitmap.width = bitmap.height = 0;
    }
    Glyph g;
    g.left = bitmap.left;
    g.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        g.width = bitmap.width;
        g.height = bitmap.height;
        auto& px = texture_->pixels();
        for (int row = 0; row < bitmap.height; ++row) {
            uint8_t* dst = px.data() + (static_cast<size_t>(y + row) * SIZE + x) * 4;
            const uint8_t* src = bitmap.alpha.data() + static_cast<size_t>(row) * bitmap.width;
            for (int col = 0; col < bitmap.width; ++col) {
                dst[col * 4 + 0] = 255;
                dst[col * 4 + 1] = 255;
                dst[col * 4 + 2] = 255;
                dst[col * 4 + 3] = src[col];
            }
        }
        texture_->MarkDirty();
        constexpr float inv = 1.0f / SIZE;
        g.uvTopLeft = {static_cast<float>(x) * inv, static_cast<float>(y) * inv};
        g.uvBottomRight = {static_cast<float>(x + bitmap.width) * inv, static_cast<float>(y + bitmap.height) * inv};
    }
    // The reference holds until the next Reset, since an unordered_map does not move its elements
    // when it grows.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
