#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace game {

// A touch camera over a large picture: one finger drags the view (gliding on after the
// release), two fingers pinch its size; the view never leaves the background's bounds.
// Gestures that begin on the user interface leave the camera alone.
class PinchAndDrag : public engine::Component {
public:
    static constexpr float MIN_SIZE = 2.0f;
    static constexpr float MAX_SIZE = 12.0f;
    static constexpr float ZOOM_SECONDS = 0.5f;
    static constexpr float GLIDE_SECONDS = 1.0f;
    static constexpr float GLIDE_FACTOR = 10.0f;

    engine::Ref<engine::SpriteRenderer> Bg;  // its bounds limit the view (SetBounds replaces them)
    float zoomSpeed = 0.005f;                // view size per screen pixel of pinch

    // Animates the view size to the target size over half a second.
    void Amplification();
    // Limits the view to a world rectangle from now on.
    void SetBounds(engine::Rect bounds);
    // Puts the view centre at a world point (clamped to the bounds) and stops any glide.
    void MoveTo(engine::Vec2 world);
    // The target view size a pinch steers towards; setting it does not animate.
    float targetSize() const { return scale_; }
    void SetTargetSize(float size);
    engine::Rect bounds() const { return engine::Rect::MinMax(min_, max_); }
    bool isPinching() const { return isPinching_; }
    float startSize() const { return startSize_; }

    // The camera position that keeps a view of half height `size` inside the bounds; a
    // view wider or taller than the bounds is centred on them.
    static engine::Vec2 ClampToBounds(engine::Vec2 position, float size, float aspect, engine::Vec2 min,
                                      engine::Vec2 max);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Camera* Cam() const;
    void PinchStep();
    void DragStep();
    void BeginGesture();
    void KillMove();
    engine::Vec2 Clamp(engine::Vec2 position) const;
    engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;

    engine::Ref<engine::Camera> camera_;
    engine::Vec2 min_{-1e6f, -1e6f}, max_{1e6f, 1e6f};
    float startSize_ = 0;
    float scale_ = 3;
    bool isPinching_ = false;
    float beganDis_ = 0;
    bool gesture_ = false;  // the current press began on the scene
    engine::Vec2 m_PositionBegan, m_PostionEnd, m_PostionMove;
    engine::Vec2 lastPointer_;
    engine::Vec2 lastPos_, deltaPos_;
    engine::Ref<engine::Tween> sizeTween_;
    engine::Ref<engine::Tween> moveTween_;
};

}  // namespace game
