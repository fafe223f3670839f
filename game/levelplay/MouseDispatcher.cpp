/*
 * Follows one pointer press from start to release and passes it to the handlers of the topmost
 * object under it. Press decides whether the scene gets the press and which object owns it; Update
 * then sends drags and the release to that same object, wherever the pointer has moved.
 * pressOnScene_ gates all of this until the next press.
 */
#include "game/levelplay/MouseDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/levelplay/ClickInterface.h"

namespace game {

const engine::RaycastHit2D* MouseDispatcher::PickTop(const std::vector<engine::RaycastHit2D>& hits) {
    const engine::RaycastHit2D* best = nullptr;
    // The strict comparison keeps the earlier of equal hits: orders 2, 5, 5 pick the second.
    for (const auto& hit : hits)
        if (!best || hit.sortingOrder > best->sortingOrder) best = &hit;
    return best;
}

engine::Camera* MouseDispatcher::ViewCamera() const {
    if (auto* c = camera.Get()) return c;
    return engine::Camera::main();
}

void MouseDispatcher::Press(engine::Vec2 screen) {
    pressed_ = {};
    hitObject_ = false;
    moved_ = false;
    pressPoint_ = screen;
    pressOnScene_ = !engine().Get<engine::EventSystem>().IsPointerOverGameObject();
    if (!pressOnScene_) return;
    engine::Camera* cam = ViewCamera();
    if (!cam) return;
    pressWorld_ = cam->ScreenToWorldPoint(screen);
    hits_ = engine::Physics2D::RaycastAllFromScreen(*cam, screen);
    if (const engine::RaycastHit2D* top = PickTop(hits_)) {
        if (engine::GameObject* object = top->gameObject.Get()) {
            // Stored before the down handler runs, so pressedObject() already answers inside it.
            pressed_ = engine::Ref<engine::GameObject>(object);
            if (auto* down = object->GetComponent<IMouseDownHandler>()) {
                hitObject_ = true;
                down->OnMouseDownHandler();
            }
            // An object that handles just drag or release counts as hit too.
            hitObject_ =
                hitObject_ || object->GetComponent<IMouseUpHandler>() || object->GetComponent<IMouseDragHandler>();
        }
    }
    if (onScenePress) onScenePress(pressWorld_, hitObject_);
}

void MouseDispatcher::Update() {
    const engine::Input& input = engine().input();
    if (input.GetMouseButtonDown(0)) Press(input.mousePosition());
    if (!pressOnScene_) return;
    if (input.touchCount() > 1) moved_ = true;
    // Once set, moved_ stays set until the next press, so returning to the start does not make a
    // tap again.
    if ((input.mousePosition() - pressPoint_).Length() > TAP_SLOP) moved_ = true;
    if (input.GetMouseButton(0) && !input.GetMouseButtonDown(0)) {
        if (auto* object = pressed_.Get())
            if (auto* drag = object->GetComponent<IMouseDragHandler>()) drag->OnMouseDragHandler();
    }
    if (input.GetMouseButtonUp(0)) {
        if (auto* object = pressed_.Get())
            if (auto* up = object->GetComponent<IMouseUpHandler>()) up->OnMouseUpHandler();
        // Cleared before the callback, which therefore sees no pressed object and gets the press
        // through its argument.
        pressed_ = {};
        pressOnScene_ = false;
        if (onSceneRelease) onSceneRelease({pressPoint_, pressWorld_, hitObject_, !moved_});
    }
}

}  // namespace game
