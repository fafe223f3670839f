/*
 * Joins a component to its node: most calls go through gameObject_ to the node's transform, engine
 * or routine scheduler. SetEnabled stores the flag and hands the hooks to ComponentLifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace engine {

RectTransform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->engine(); }

// On an inactive or missing node only the flag changes; ComponentLifecycle::Enable reads it once
// the node becomes active.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        ComponentLifecycle::Enable(*this);
    } else {
        ComponentLifecycle::Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Like the platform, a routine cannot start on an inactive host.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return {};
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    // A dormant node has no scene, so engine() would fall back to the current engine and throw if
    // there is none.
    if (gameObject_ && gameObject_->isLive()) engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (gameObject_ && gameObject_->isLive()) engine().routines().StopAll(*this);
}

const ComponentType* Component::type() const {
    return ComponentRegistry::Global().Find(std::type_index(typeid(*this)));
}

}  // namespace engine
