/*
 * Converts between screen pixels, viewport fractions, world units and draw-list pixels for an
 * orthographic view. The conversions start from the screen size, the world units per pixel and the
 * node's world position, read afresh on each call, so a resized screen or a moved node shows in
 * the next result. Enabling and disabling the component keeps it in step with the SpriteWorld list
 * that main() asks.
 */
#include "engine/sprite/Camera.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteWorld.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::Current();
    return e ? e->Get<SpriteWorld>().mainCamera() : nullptr;
}

float Camera::FitOrthographicSize(Vec2i screen) {
    if (screen.x <= 0 || screen.y <= 0) return 9.6f;
    // A 1080x2400 screen gives a canvas height of 2400, hence a half height of 2400 / 200 = 12.
    float canvasHeight = static_cast<float>(screen.y) * REFERENCE_WIDTH / static_cast<float>(screen.x);
    return canvasHeight / (2.0f * UNITS_PER_WORLD);
}

float Camera::orthographicSize() const {
    return orthographicSize_ > 0 ? orthographicSize_ : FitOrthographicSize(screenSize());
}

Vec2i Camera::screenSize() const {
    Engine* e = gameObject() && gameObject()->isLive() ? &gameObject()->engine() : Engine::Current();
    if (!e) return {1080, 1920};
    Vec2i s = e->backend().ScreenSize();
    // Sides of at least 1 keep aspect(), worldPerPixel() and the viewport conversion from dividing
    // by zero.
    return {std::max(1, s.x), std::max(1, s.y)};
}

float Camera::aspect() const {
    Vec2i s = screenSize();
    return static_cast<float>(s.x) / static_cast<float>(s.y);
}

Vec2 Camera::worldPosition() const { return transform().position().xy(); }

float Camera::worldPerPixel() const { return 2.0f * orthographicSize() / static_cast<float>(screenSize().y); }

Rect Camera::viewRect() const {
    float h = orthographicSize();
    float w = h * aspect();
    Vec2 c = worldPosition();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2i s = screenSize();
    float k = worldPerPixel();
    Vec2 c = worldPosition();
    return {c.x + (screen.x - static_cast<float>(s.x) * 0.5f) * k,
            c.y + (screen.y - static_cast<float>(s.y) * 0.5f) * k, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2i s = screenSize();
    float k = 1.0f / worldPerPixel();
    Vec2 c = worldPosition();
    return {static_cast<float>(s.x) * 0.5f + (world.x - c.x) * k, static_cast<float>(s.y) * 0.5f + (world.y - c.y) * k};
}

Vec2 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec2i s = screenSize();
    Vec2 p = WorldToScreenPoint(world);
    return {p.x / static_cast<float>(s.x), p.y / static_cast<float>(s.y)};
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    Vec2i s = screenSize();
    return ScreenToWorldPoint({viewport.x * static_cast<float>(s.x), viewport.y * static_cast<float>(s.y)});
}

Affine2 Camera::WorldToDrawMatrix() const {
    Vec2i s = screenSize();
    float k = 1.0f / worldPerPixel();
    Vec2 c = worldPosition();
    // Draw pixels run downwards, so y is scaled by -k and the camera's y is added back. At
    // 1080x1920 with half height 9.6, k is 100; a camera at the origin puts world (1, 2) at (640,
    // 760).
    return {k, 0, 0, -k, static_cast<float>(s.x) * 0.5f - c.x * k, static_cast<float>(s.y) * 0.5f + c.y * k};
}

void Camera::OnEnable() { engine().Get<SpriteWorld>().Add(this); }

void Camera::OnDisable() { engine().Get<SpriteWorld>().Remove(this); }

}  // namespace engine
