/*
 * Moves and zooms an orthographic camera from pointer and touch input while keeping its view
 * inside a rectangle. Each LateUpdate first decides on a press whether the gesture belongs to the
 * scene, then runs either the pinch step or the drag step, and finally stores the pointer for the
 * next frame's difference. Pinches only change the target size scale_, which a tween then
 * approaches; drags write the position directly, and a release starts a second tween for the
 * glide. Whatever places the camera directly has to stop that glide first, or both would write the
 * position.
 */
#include "game/levelplay/PinchAndDrag.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/levelplay/PinchDistance.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace game {

engine::Vec2 PinchAndDrag::ClampToBounds(engine::Vec2 position, float size, float aspect, engine::Vec2 min,
                                         engine::Vec2 max) {
    const float halfH = size, halfW = size * aspect;
    auto axis = [](float p, float half, float lo, float hi) {
        // Centring a view that does not fit also keeps std::clamp from getting a lower limit above
        // the upper one, which is undefined. With a half width of 1.5 and bounds 0 to 10, 9.5
        // becomes 8.5; with bounds 0 to 2 the result is 1.
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return std::clamp(p, lo + half, hi - half);
    };
    return {axis(position.x, halfW, min.x, max.x), axis(position.y, halfH, min.y, max.y)};
}

engine::Camera* PinchAndDrag::Cam() const { return camera_.Get(); }

void PinchAndDrag::Awake() {
    if (auto* cam = GetComponent<engine::Camera>()) camera_ = engine::Ref<engine::Camera>(cam);
}

void PinchAndDrag::Start() {
    // Bounds set before Start are replaced here when Bg is set; without it they stay, and the
    // initial values are wide enough to act as no limit.
    if (auto* bg = Bg.Get()) SetBounds(bg->worldBounds());
    if (auto* cam = Cam()) {
        startSize_ = cam->orthographicSize();
        // The pinch steers from the size the scene starts at, so the first pinch does not jump.
        scale_ = std::clamp(startSize_, MIN_SIZE, MAX_SIZE);
    }
}

void PinchAndDrag::SetBounds(engine::Rect bounds) {
    min_ = bounds.min();
    max_ = bounds.max();
    // Moving to the current position applies the new limits at once.
    if (auto* cam = Cam()) MoveTo(cam->worldPosition());
}

void PinchAndDrag::SetTargetSize(float size) { scale_ = std::clamp(size, MIN_SIZE, MAX_SIZE); }

engine::Vec2 PinchAndDrag::Clamp(engine::Vec2 position) const {
    engine::Camera* cam = Cam();
    if (!cam) return position;
    return ClampToBounds(position, cam->orthographicSize(), cam->aspect(), min_, max_);
}

void PinchAndDrag::MoveTo(engine::Vec2 world) {
    KillMove();
    engine::Vec2 p = Clamp(world);
    transform().SetPosition({p.x, p.y, transform().position().z});
}

void PinchAndDrag::KillMove() {
    if (auto* t = moveTween_.Get()) t->Kill();
    moveTween_ = {};
}

// Replaces a running size tween, so a pinch that calls this frame after frame keeps redirecting a
// single animation towards the newest scale_. The callbacks hold a Ref, since the camera may be
// gone before the tween ends.
void PinchAndDrag::Amplification() {
    engine::Camera* cam = Cam();
    if (!cam) return;
    if (auto* t = sizeTween_.Get()) t->Kill();
    engine::Ref<engine::Camera> target(cam);
    engine::Tween* tween =
        engine().Get<engine::TweenManager>().To([target] { return target ? target->orthographicSize() : 0.0f; },
                                                [target](float size) {
                                                    if (target) target->SetOrthographicSize(size);
                                                },
                                                scale_, ZOOM_SECONDS);
    tween->SetTarget(engine::Ref<engine::Object>(gameObject()));
    sizeTween_ = engine::Ref<engine::Tween>(tween);
}

engine::Vec2 PinchAndDrag::ScreenToWorld(engine::Vec2 screen) const {
    engine::Camera* cam = Cam();
    return cam ? cam->ScreenToWorldPoint(screen).xy() : screen;
}

void PinchAndDrag::PinchStep() {
    const engine::Input& input = engine().input();
    const engine::Touch& t0 = input.GetTouch(0);
    const engine::Touch& t1 = input.GetTouch(1);
    if (t1.phase == engine::TouchPhase::Began) {
        isPinching_ = true;
        beganDis_ = (t0.position - t1.position).Length();
    }
    const PinchDistance d = PinchDistance::Of(t0, t1);
    if (d.spread() == 0) return;
    // Spreading the fingers shrinks the view and so magnifies the picture: 100 pixels at 0.005
    // take the target from 3 to 2.5.
    scale_ = std::clamp(scale_ - d.spread() * zoomSpeed, MIN_SIZE, MAX_SIZE);
    Amplification();
}

void PinchAndDrag::DragStep() {
    const engine::Input& input = engine().input();
    const engine::Vec2 pointer = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        // The press itself was taken in BeginGesture.
    } else if (input.GetMouseButton(0) && gesture_) {
        if (isPinching_) {
            m_PositionBegan = pointer;
            isPinching_ = false;
        }
        m_PostionMove = pointer;
        // Both points are converted with the same camera placement, so its position cancels out
        // and only the pointer's travel since the last frame remains. Subtracting it makes the
        // picture follow the finger.
        const engine::Vec2 delta = ScreenToWorld(pointer) - ScreenToWorld(lastPointer_);
        const engine::Vec2 moved = Clamp(transform().position().xy() - delta);
        transform().SetPosition({moved.x, moved.y, transform().position().z});
        // Measured after clamping, so pushing against an edge or holding still leaves no speed for
        // the glide.
        deltaPos_ = moved - lastPos_;
        lastPos_ = moved;
    }
    if (input.GetMouseButtonUp(0) && gesture_) {
        gesture_ = false;
        m_PostionEnd = pointer;
        if (auto* cam = Cam()) startSize_ = cam->orthographicSize();
        // The last step is stretched ten times: 0.2 units in the final dragged frame aim 2 units
        // further, cut off at the bounds.
        const engine::Vec2 end = Clamp(transform().position().xy() + deltaPos_ * GLIDE_FACTOR);
        KillMove();
        engine::Tween* glide =
            engine::TweenPosition(transform(), {end.x, end.y, transform().position().z}, GLIDE_SECONDS);
        glide->SetEase(engine::Ease::OutQuad);
        moveTween_ = engine::Ref<engine::Tween>(glide);
    }
}

void PinchAndDrag::BeginGesture() {
    gesture_ = !engine().Get<engine::EventSystem>().IsPointerOverGameObject();
    // A press on the interface returns before KillMove, so a glide under way carries on; a press
    // on the scene stops it.
    if (!gesture_) return;
    m_PositionBegan = engine().input().mousePosition();
    lastPointer_ = m_PositionBegan;
    lastPos_ = transform().position().xy();
    deltaPos_ = {};
    KillMove();
}

void PinchAndDrag::LateUpdate() {
    const engine::Input& input = engine().input();
    if (input.GetMouseButtonDown(0)) BeginGesture();
    if (input.touchCount() >= 2 && gesture_) {
        const engine::TouchPhase phase = input.GetTouch(1).phase;
        // Lifting the second finger forgets the movement from before the pinch, which a release
        // would otherwise turn into a glide.
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) deltaPos_ = {};
        PinchStep();
    } else {
        DragStep();
    }
    lastPointer_ = input.mousePosition();
    // A zoom out near an edge would otherwise show what lies beyond the picture.
    if (!moveTween_ || !moveTween_->IsPlaying()) {
        const engine::Vec2 here = transform().position().xy();
        const engine::Vec2 inside = Clamp(here);
        if (inside.x != here.x || inside.y != here.y)
            transform().SetPosition({inside.x, inside.y, transform().position().z});
    }
}

}  // namespace game
