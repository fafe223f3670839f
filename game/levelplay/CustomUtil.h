#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Graphic;
class Text;
class Tween;
}  // namespace engine

namespace game {

// Small helpers the screens share: group transparency, fades and colours from HTML text.
class CustomUtil {
public:
    // Sets the transparency of the object's group (adding one when it has none).
    static void SetGroupAlpha(engine::GameObject& object, float a);
    // Animates the group's transparency to `a`; the tween dies with the object.
    static engine::Tween* DoGroupFade(engine::GameObject& object, float a, float duration);
    // Animates one graphic's transparency to `a`; the tween dies with the graphic.
    static engine::Tween* DoFade(engine::Graphic& graphic, float a, float duration);
    // Sets a graphic's colour from "#RRGGBB" or "#RRGGBBAA"; false (unchanged) when malformed.
    static bool SetColor(engine::Graphic& graphic, std::string_view hex);
};

}  // namespace game
