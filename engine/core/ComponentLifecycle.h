#pragma once

namespace engine {

class Component;
class GameObject;

// The lifecycle transitions shared by nodes, components and the engine: awake,
// enable, disable, teardown. Kept in one place so every path follows the same order.
class ComponentLifecycle {
public:
    // Awake (once) and, when enabled and active, OnEnable and a queued Start.
    static void Enable(Component& component);
    // OnDisable when OnEnable ran; stops the component's routines.
    static void Disable(Component& component);
    // Disables and calls OnDestroy on every component of the subtree, depth first.
    static void TearDown(GameObject& root);
    // Tears down and frees a live node now.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
};

}  // namespace engine
