#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

// Lets the player zoom a sprite object about the pinch midpoint and drag it while zoomed;
// a double tap, or lifting a finger after zooming out below 1, puts it back as it was.
// It hangs the object under a "ParentObject" node that carries the zoom.
class PinchGesture : public engine::Component {
public:
    static constexpr float scale_factor = 0.07f;
    static constexpr float MAXSCALE = 6.0f;
    static constexpr float MIN_SCALE = 0.6f;
    static constexpr float DRAG_FACTOR = 0.1f;  // world units per pixel of finger movement
    static constexpr double DOUBLE_TAP_SECONDS = 0.3;

    engine::GameObject* parentObject() const { return parentObject_.Get(); }
    engine::Vec3 originalPos() const { return originalPos_; }
    engine::Vec2 screenSize() const { return ScreenSize_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ResetPlacement();
    void TwoFingerCheck();
    void ClampPosition();
    engine::Vec2 ParentScale() const;

    engine::Ref<engine::GameObject> parentObject_;
    engine::Vec2 ScreenSize_;
    engine::Vec3 originalPos_;
    engine::Vec3 prevPos_;  // the last zoom pivot
    bool isMousePressed_ = false;
    double lastTapTime_ = -1;
};

}  // namespace game
