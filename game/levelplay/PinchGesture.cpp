/*
 * Zooms an object with two fingers, drags it with one and puts it back on a double tap. Start
 * inserts a parent node above the object: the parent's position is the zoom centre and its scale
 * the zoom, while dragging changes only the object's local position below it. Update handles the
 * single finger first and then passes on to the two-finger check, which scales while both fingers
 * move and settles the placement when one lifts.
 */
#include "game/levelplay/PinchGesture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/levelplay/PinchDistance.h"
#include "engine/sprite/Camera.h"

namespace game {

namespace {
bool Ending(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

void PinchGesture::Start() {
    engine::RectTransform& t = transform();
    const engine::Vec3 p = t.position();
    engine::GameObject* parent = engine::GameObject::Create("ParentObject", gameObject()->parent());
    parent->transform().SetPosition({-p.x, -p.y, p.z});
    gameObject()->SetParent(parent, true);
    parentObject_ = engine::Ref<engine::GameObject>(parent);
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec2i s = cam->screenSize();
        // The world position of the screen's upper right corner; with the camera at the origin
        // this is half the visible width and height.
        ScreenSize_ = cam->ScreenToWorldPoint({static_cast<float>(s.x), static_cast<float>(s.y)}).xy();
    }
    originalPos_ = t.position();
}

engine::Vec2 PinchGesture::ParentScale() const {
    engine::GameObject* parent = parentObject_.Get();
    return parent ? parent->transform().localScale : engine::Vec2{1, 1};
}

// The order matters: changes to the parent carry the object along, so its own position is restored
// last.
void PinchGesture::ResetPlacement() {
    engine::GameObject* parent = parentObject_.Get();
    if (!parent) return;
    parent->transform().localScale = {1, 1};
    parent->transform().SetPosition({-originalPos_.x, -originalPos_.y, originalPos_.z});
    transform().SetPosition(originalPos_);
}

void PinchGesture::ClampPosition() {
    const engine::Vec2 s = ParentScale();
    engine::Vec2 p = transform().localPosition();
    // The allowed shift grows with the zoom: a corner at x 3 and a scale of 1.5 allow 1.5 either
    // way, and scale 1 allows none. The absolute value keeps the lower limit from exceeding the
    // upper one when the scale is below 1.
    const float limitX = std::abs(ScreenSize_.x * (s.x - 1)), limitY = std::abs(ScreenSize_.y * (s.y - 1));
    p.x = std::clamp(p.x, -limitX, limitX);
    p.y = std::clamp(p.y, -limitY, limitY);
    transform().SetLocalPosition(p);
}

void PinchGesture::Update() {
    const engine::Input& input = engine().input();
    if (input.GetMouseButtonDown(0)) isMousePressed_ = true;
    if (input.GetMouseButtonUp(0)) isMousePressed_ = false;
    const engine::Vec2 s = ParentScale();
    if (isMousePressed_ && input.touchCount() == 1 && input.GetTouch(0).phase == engine::TouchPhase::Moved &&
        (s.x > MIN_SCALE || s.y > MIN_SCALE)) {
        const engine::Vec2 d = input.GetTouch(0).deltaPosition * DRAG_FACTOR;
        transform().SetLocalPosition(transform().localPosition() + d);
        ClampPosition();
    } else if (input.touchCount() == 1 && input.GetTouch(0).phase == engine::TouchPhase::Began) {
        const double now = engine().time().realtimeSinceStartup();
        if (lastTapTime_ >= 0 && now - lastTapTime_ <= DOUBLE_TAP_SECONDS) {
            ResetPlacement();
            // Clearing the time makes a third quick tap count as a first one instead of resetting
            // again.
            lastTapTime_ = -1;
        } else {
            lastTapTime_ = now;
        }
    }
    TwoFingerCheck();
}

void PinchGesture::TwoFingerCheck() {
    const engine::Input& input = engine().input();
    if (input.touchCount() != 2) return;
    const engine::Touch& t0 = input.GetTouch(0);
    const engine::Touch& t1 = input.GetTouch(1);
    engine::GameObject* parent = parentObject_.Get();
    if (!parent) return;
    if (Ending(t0.phase) || Ending(t1.phase)) {
        const engine::Vec2 s = ParentScale();
        // A scale below 1 goes back to the starting placement; otherwise the object is only
        // brought inside its limits.
        if (s.x < 1 || s.y < 1) {
            ResetPlacement();
        } else {
            ClampPosition();
        }
        return;
    }
    if (t0.phase != engine::TouchPhase::Moved || t1.phase != engine::TouchPhase::Moved) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vec3 pivot = cam->ScreenToWorldPoint((t0.position + t1.position) * 0.5f);
    const PinchDistance d = PinchDistance::Of(t0, t1);
    engine::Vec2 s = ParentScale();
    if (d.spread() > 0 && s.x < MAXSCALE && s.y < MAXSCALE) {
        // Each frame changes the scale by the fixed scale_factor; the spread supplies only the
        // direction, not the amount.
        s = {std::min(s.x + scale_factor, MAXSCALE), std::min(s.y + scale_factor, MAXSCALE)};
    } else if (d.spread() < 0 && s.x > MIN_SCALE && s.y > MIN_SCALE) {
        s = {std::max(s.x - scale_factor, MIN_SCALE), std::max(s.y - scale_factor, MIN_SCALE)};
    } else {
        return;
    }
    if (pivot.x != prevPos_.x || pivot.y != prevPos_.y) {
        // Moving the zoom's centre must not move the picture: the object steps back by as much.
        const engine::Vec3 from = parent->transform().position();
        const engine::Vec2 move{pivot.x - from.x, pivot.y - from.y};
        const engine::Vec2 old = ParentScale();
        parent->transform().SetPosition({pivot.x, pivot.y, from.z});
        // Local units are stretched by the parent's scale, so the step back is divided by it. If
        // the parent moves 2 units at scale 2, the local position drops by 1 and the object stays
        // where it was.
        transform().SetLocalPosition(transform().localPosition() - engine::Vec2{move.x / old.x, move.y / old.y});
    }
    // The new scale comes after the recentring, which divides by the scale still in force; the
    // picture then grows or shrinks around the point between the fingers.
    parent->transform().localScale = s;
    prevPos_ = pivot;
}

}  // namespace game
