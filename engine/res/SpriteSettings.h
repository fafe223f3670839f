#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// How a picture becomes a sprite, read from its sidecar "<path>.sprite.json":
// {"pivot": [x, y], "border": [l, b, r, t], "pixelsPerUnit": 100, "rect": [x, y, w, h]}.
// Every member is optional; without a sidecar the sprite is the whole picture, centred.
struct SpriteSettings {
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
    std::optional<Rect> rect;  // pixels from the lower-left; the whole texture when absent

    // Reads a sidecar document; throws a TemplateError naming the file and member.
    static SpriteSettings Parse(std::string_view jsonText, const std::string& fileName);
    // The sprite these settings cut from `texture`; null when the rectangle does not fit.
    std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture> texture) const;
};

}  // namespace engine
