#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Tween;

// Tweens of user-interface and camera properties. Each is bound to its component, so it
// dies with it, and uses the default ease unless told otherwise.

Tween* TweenAlpha(Graphic& graphic, float end, float duration);
Tween* TweenColor(Graphic& graphic, Color end, float duration);
Tween* TweenAlpha(CanvasGroup& group, float end, float duration);
Tween* TweenFillAmount(Image& image, float end, float duration);
// Reveals `text` in the label character by character (linear ease).
Tween* TweenTypewriter(Text& label, std::string text, float duration);
Tween* TweenOrthographicSize(Camera& camera, float end, float duration);

}  // namespace engine
