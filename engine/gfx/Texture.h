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
    Texture(int width, int height);
    Texture(int width, int height, std::vector<uint8_t> rgba);

    // Decodes PNG or JPEG bytes; null (with `error` set when given) for anything else.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // PNG bytes of the pixels (empty on failure).
    std::vector<uint8_t> EncodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }

    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Call after changing pixels so backends upload them again.
    void MarkDirty() { ++version_; }

    uint32_t GetPixel(int x, int y) const;  // 0xRRGGBBAA; x, y from the top-left
    void SetPixel(int x, int y, uint32_t rgba);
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
