#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin lower-left), world units and a rectangle's
// local space, always through a camera (null: the main camera).
namespace RectTransformUtility {
// The screen point in `rect`'s local space (pivot at the origin); false without a camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera, Vec2& local);
// The screen point on the rectangle's plane, in world units.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera, Vec3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
Vec3 ScreenToWorldPoint(const Camera* camera, Vec2 screenPoint);
}  // namespace RectTransformUtility

}  // namespace engine
