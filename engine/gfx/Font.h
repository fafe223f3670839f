#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A glyph rendered to an 8-bit coverage bitmap at an integer pixel size.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;  // width * height coverage values, top row first
    int left = 0;                // pen origin to the bitmap's left edge, pixels
    int top = 0;                 // baseline to the bitmap's top edge, pixels (up is positive)
    float advance = 0;           // pen advance, pixels
};

// A TrueType/OpenType face (FreeType). Metrics are unhinted so they scale linearly
// with the size: text measured in canvas units matches what is drawn at screen size.
// Synthetic bold widens glyphs by 1/24 of the size and adds that much to the advance.
// Main thread only: the face keeps per-size state.
class Font {
public:
    // Null (with `error` set when given) when the bytes are not a scalable font. The
    // font keeps the bytes, as the face reads from them.
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    float Ascender(float pixelSize) const;   // baseline to the top of the line, positive
    float Descender(float pixelSize) const;  // baseline to the bottom of the line, negative
    float LineHeight(float pixelSize) const;
    float Advance(char32_t codepoint, float pixelSize, bool bold = false) const;
    float Kerning(char32_t left, char32_t right, float pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;
    // The glyph's coverage at `pixelSize` (1..4096; an empty bitmap otherwise or for blank
    // glyphs such as the space); missing glyphs draw the font's fallback box.
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize, bool bold = false) const;

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
};

}  // namespace engine
