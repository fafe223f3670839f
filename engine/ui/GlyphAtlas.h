#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class Font;
class Texture;

// One texture holding every glyph that texts have drawn, rasterized at the screen
// pixel size so that text stays sharp. Glyphs are packed in shelves; when the texture
// is full it is cleared and `generation` changes, so texts fetch their glyphs again.
class GlyphAtlas {
public:
    static constexpr int SIZE = 1024;

    // Where a glyph sits in the atlas and how it is placed on the pen position (pixels).
    struct Glyph {
        Vec2 uvTopLeft;
        Vec2 uvBottomRight;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Get(const Font& font, char32_t codepoint, int pixelSize, bool bold);
    const Texture* texture() const { return texture_.get(); }
    uint32_t generation() const { return generation_; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        int pixelSize;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    std::shared_ptr<Texture> texture_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint32_t generation_ = 1;
};

}  // namespace engine
