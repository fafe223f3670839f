#pragma once

namespace engine {
class CanvasGroup;
class Graphic;
class Tween;
}  // namespace engine

namespace game {

// Fades a graphic's alpha; bound to the graphic, default ease.
engine::Tween* TweenAlpha(engine::Graphic& graphic, float end, float duration);
// Fades a canvas group's alpha; bound to the group, default ease.
engine::Tween* TweenAlpha(engine::CanvasGroup& group, float end, float duration);

}  // namespace game
