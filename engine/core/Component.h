#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;
class RectTransform;
class Routine;
struct RoutineHandle;
struct ComponentType;

// Base of behaviour attached to a game object. The engine calls the lifecycle hooks
// in its fixed frame order; a component only sees them while its object is live
// (in a scene) and active, and the component itself is enabled.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform& transform() const;
    // The engine that runs this component's scene (the current engine for templates).
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs up to its first wait now and
    // dies with the component or when the component's object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The registered type of this component, or null for unregistered types.
    const ComponentType* type() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentLifecycle;
    friend bool IsComponentAlive(const Component* component);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    int updateSlot_ = -1;  // index in the engine's update list while enabled
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline bool IsComponentAlive(const Component* component) { return component && !component->destroyed_; }

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
