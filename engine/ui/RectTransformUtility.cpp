/*
 * Converts points between screen, world and rectangle space, with the local conversion and the hit
 * test built on the world one. A null camera means the main camera. When that is missing too, the
 * rectangle functions return false, while the two plain conversions pass x and y through
 * unchanged.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/RectTransform.h"
#include "engine/sprite/Camera.h"

namespace engine {

namespace {
const Camera* Resolve(const Camera* camera) { return camera ? camera : Camera::main(); }
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& world) {
    const Camera* cam = Resolve(camera);
    if (!cam) return false;
    world = cam->ScreenToWorldPoint(screenPoint);
    // Only the depth comes from the rectangle; x and y stay as the camera gave them, without
    // intersecting a tilted plane.
    world.z = rect.position().z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& local) {
    Vec3 world;
    // On failure `local` is not written, so callers must check the result before using it.
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    if (!rect.WorldMatrix().Invertible()) return false;  // scaled to nothing: no local point
    local = rect.InverseTransformPoint(world.xy());
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    // The && keeps an unfilled `local` from being tested when the conversion fails.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    const Camera* cam = Resolve(camera);
    return cam ? cam->WorldToScreenPoint(world) : world.xy();
}

Vec3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vec2 screenPoint) {
    const Camera* cam = Resolve(camera);
    return cam ? cam->ScreenToWorldPoint(screenPoint) : Vec3(screenPoint);
}

}  // namespace engine
