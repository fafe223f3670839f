#pragma once

#include <string_view>

namespace engine {
class Camera;
class GameObject;
class RectTransform;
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
    // A button coming in: from scale 0 and transparent, after `delay` it grows to 1 and
    // fades in over `duration`, on real time; it takes no tap before it starts to appear.
    static void FadeScaleIn(engine::GameObject& node, float delay, float duration);
    // Whether the rectangle sticks out of the screen on the left (-1) or the right (1), or
    // is inside (0); `size` is how many pixels stick out (0 inside).
    static int IsOutScreen(const engine::RectTransform& rect, const engine::Camera* camera, float& size);
};

}  // namespace game
