#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace levelgates {

// An 8-bit picture in memory, top row first, 3 (RGB) or 4 (RGBA) bytes a pixel: what both the
// authoring tool and the game's own decoders can hand over without sharing an image library.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<std::uint8_t> data;

    Pixels() = default;
    // Black (and transparent) pixels of the given size.
    Pixels(int w, int h, int c);

    std::uint8_t* At(int x, int y) { return data.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return data.data() + Offset(x, y); }

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(channels);
    }
};

// The shown photo scaled to the picture area by bilinear sampling with pixel centres aligned, as the
// tool makes the copy it edits; the result is RGB.
Pixels ScaleToRgb(const Pixels& source, int width, int height);

// Lays an RGBA patch over an RGB picture with its top-left corner at `left`, `top` (clipped), blended
// by its alpha as the game draws a difference over the photo.
void DrawPatch(Pixels& picture, const Pixels& patch, int left, int top);

}  // namespace levelgates
