#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathTweener.h"

namespace engine {

class RectTransform;
class Tween;
class TweenManager;

// Tweens of a node's placement. Each is bound to the node's game object, so it is killed
// when the node is destroyed; each uses the default ease unless told otherwise. Other
// folders add their own adapters the same way (see docs/tweens.md).

Tween* TweenAnchorPos(RectTransform& rect, Vec2 end, float duration);
Tween* TweenAnchorPosX(RectTransform& rect, float end, float duration);
Tween* TweenAnchorPosY(RectTransform& rect, float end, float duration);
// Tweens sizeDelta.
Tween* TweenSize(RectTransform& rect, Vec2 end, float duration);
// Tweens both axes of the local scale to the same value.
Tween* TweenScale(RectTransform& rect, float end, float duration);
Tween* TweenScale(RectTransform& rect, Vec2 end, float duration);
Tween* TweenScaleX(RectTransform& rect, float end, float duration);
Tween* TweenScaleY(RectTransform& rect, float end, float duration);
// Tweens the local rotation in degrees as a plain number (360 is a full turn, not 0).
Tween* TweenRotation(RectTransform& rect, float end, float duration);
// Tweens the world position (RectTransform::SetPosition).
Tween* TweenPosition(RectTransform& rect, Vec3 end, float duration);
// Tweens the position in the parent's space (RectTransform::SetLocalPosition).
Tween* TweenLocalPosition(RectTransform& rect, Vec2 end, float duration);
// Moves the world position along the waypoints at constant speed, from where the node is when the tween starts.
Tween* TweenPath(RectTransform& rect, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
                 int resolution = 10);
// The same in the parent's space (local position and local z).
Tween* TweenLocalPath(RectTransform& rect, std::vector<Vec3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
// Shakes the anchored position (and local z) around where it is; linear ease, ends where it started.
Tween* ShakePosition(RectTransform& rect, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                     bool snapping = false, bool fadeOut = true);
// Shakes the local rotation by up to `strength` degrees either way; ends where it started.
Tween* ShakeRotation(RectTransform& rect, float duration, float strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
// Reveals `text` character by character through `setter`; linear ease. Bind it to the label with SetTarget.
Tween* TweenText(TweenManager& manager, std::function<void(const std::string&)> setter, std::string text,
                 float duration, bool richText = false);

}  // namespace engine
