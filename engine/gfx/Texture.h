#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Bilinear, Point };

// RGBA8 pixels in memory, top row first. Backends upload a texture once and again
// only when its version changes; `id` is unique for the process so caches can key on it.
class Texture {
public:
    // Largest side and pixel count a decoded image may have, well above anything the game
    // shows; a header claiming more is refused before any pixel memory is allocated.
    static constexpr int MAX_DIMENSION = 4096;
    static constexpr uint64_t MAX_PIXELS = uint64_t{MAX_DIMENSION} * MAX_DIMENSION;

    // Transparent black pixels.
    Texture(int width, int height);
    // Takes `rgba` (width * height * 4 bytes, top row first); throws when the size does not match.
    Texture(int width, int height, std::vector<uint8_t> rgba);

    // Decodes PNG or JPEG bytes (JPEG becomes opaque RGBA); null (with `error` set when
    // given) for anything else, including truncated data. Safe on any thread.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // PNG bytes of the pixels (empty on failure). Safe on any thread.
    std::vector<uint8_t> EncodePng() const;
    // JPEG bytes of the colours (alpha is dropped) at quality 1..100 (empty on failure).
    std::vector<uint8_t> EncodeJpeg(int quality = 90) const;

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }

    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Call after changing pixels so backends upload them again.
    void MarkDirty() { ++version_; }

    bool Contains(int x, int y) const;
    // 0xRRGGBBAA at x, y from the top-left; outside coordinates follow `wrap`.
    uint32_t GetPixel(int x, int y) const;
    // Ignores coordinates outside the texture; marks the texture dirty.
    void SetPixel(int x, int y, uint32_t rgba);
    // Sets every pixel; marks the texture dirty.
    void Fill(uint32_t rgba);

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;
    std::string name;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint32_t version_ = 1;
};

}  // namespace engine
