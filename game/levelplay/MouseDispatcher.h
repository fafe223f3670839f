#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sprite/Physics2D.h"

namespace engine {
class Camera;
}

namespace game {

// Turns a press on a sprite scene into calls on the object drawn on top under the
// pointer: down on the press, drag while held, up on the release (even off the object).
// Presses over the user interface never reach the scene.
class MouseDispatcher : public engine::Component {
public:
    // A finger that travels further than this from its press is a drag, not a tap (screen pixels).
    static constexpr float TAP_SLOP = 10.0f;

    engine::Ref<engine::Camera> camera;  // none: the main camera

    // What a finished press on the scene was, for feedback that only taps get.
    struct Release {
        engine::Vec2 screenPoint;  // where the finger went down (pixels, y up)
        engine::Vec3 worldPoint;
        bool hitObject = false;  // the press landed on an object with a handler
        bool wasTap = false;     // neither dragged nor joined by a second finger
    };
    // Called on every press on the scene (after the object's down handler) and on its release.
    std::function<void(engine::Vec3 worldPoint, bool hitObject)> onScenePress;
    std::function<void(const Release&)> onSceneRelease;

    const std::vector<engine::RaycastHit2D>& hits() const { return hits_; }
    // The object whose handlers the current press reaches, or null.
    engine::GameObject* pressedObject() const { return pressed_.Get(); }

    // The hit that gets a press: the first of those with the highest sorting order.
    static const engine::RaycastHit2D* PickTop(const std::vector<engine::RaycastHit2D>& hits);

protected:
    void Update() override;

private:
    engine::Camera* ViewCamera() const;
    void Press(engine::Vec2 screen);

    std::vector<engine::RaycastHit2D> hits_;
    engine::Ref<engine::GameObject> pressed_;
    bool pressOnScene_ = false;
    bool moved_ = false;
    bool hitObject_ = false;
    engine::Vec2 pressPoint_;
    engine::Vec3 pressWorld_;
};

}  // namespace game
