#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns touches into pointer events on user-interface nodes, before any component
// updates in the frame. Each finger is its own pointer (the mouse is finger 0). A press
// hits the topmost raycast-target graphic in drawing order (respecting masks, groups that
// let the pointer through and inactive nodes) and bubbles up to the first handler. A
// drag starts once the finger is more than DRAG_THRESHOLD pixels from its press; a click
// is sent on release over the pressed node unless another node took the drag.
class EventSystem final : public EngineModule, public EngineSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;  // screen pixels
    static constexpr double DOUBLE_CLICK_SECONDS = 0.3;

    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    // Whether the pointer is over a user-interface graphic this frame.
    bool IsPointerOverGameObject(int pointerId) const;
    // Finger 0 or the mouse.
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(0); }
    // The pointer's state while it is down (and in the frame it is released), else null.
    const PointerEventData* GetPointer(int pointerId) const;

    // The topmost hit under a screen point (invalid when none).
    RaycastResult Raycast(Vec2 screenPoint);
    // Every hit under a screen point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);

    // The node that receives keyboard text (an input field), or null.
    GameObject* currentSelected() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* node);

    // Turns pointer handling off and on (for example while a scene changes).
    bool enabled = true;

    void OnFramePhase(FramePhase phase) override;

    // Calls `fn` on every enabled handler of kind H on `node`; true when there was one.
    template <class H, class Fn>
    static bool Execute(GameObject* node, Fn&& fn);
    // The first node from `node` upwards that has an enabled handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* node);
    // Execute on the first node upwards that has a handler; returns that node.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* node, Fn&& fn);

private:
    struct Pointer {
        PointerEventData data;
        bool released = false;  // kept for the release frame only
    };
    Pointer& GetOrAdd(int id);
    void Process();
    void ProcessPress(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfNeeded(GameObject* pressed);

    Engine& engine_;
    std::vector<Pointer> pointers_;
    std::vector<RaycastResult> hits_;
    Ref<GameObject> selected_;
};

template <class H, class Fn>
bool EventSystem::Execute(GameObject* node, Fn&& fn) {
    if (!node) return false;
    Ref<GameObject> alive(node);
    bool found = false;
    size_t count = node->componentCount();
    for (size_t i = 0; i < count && alive && i < node->componentCount(); ++i) {
        Component* c = node->GetComponentAt(i);
        auto* h = dynamic_cast<H*>(c);
        if (!h || !c->isActiveAndEnabled()) continue;
        found = true;
        fn(*h);
    }
    return found;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* node) {
    for (GameObject* g = node; g; g = g->parent()) {
        for (size_t i = 0; i < g->componentCount(); ++i) {
            Component* c = g->GetComponentAt(i);
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return g;
        }
    }
    return nullptr;
}

template <class H, class Fn>
GameObject* EventSystem::ExecuteHierarchy(GameObject* node, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(node);
    if (target) Execute<H>(target, std::forward<Fn>(fn));
    return target;
}

}  // namespace engine
