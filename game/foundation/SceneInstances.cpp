/*
 * Looks up and drops entries in the per-engine table of live scene services.
 */
#include "game/foundation/SceneInstances.h"

namespace game {

void SceneInstances::Clear(std::type_index type, const engine::Component* instance) {
    auto it = instances_.find(type);
    // When a newer instance has already registered, the older one's destruction must leave its
    // entry alone; an empty reference is erased too.
    if (it != instances_.end() && (it->second.Get() == instance || !it->second)) instances_.erase(it);
}

engine::Component* SceneInstances::Get(std::type_index type) const {
    auto it = instances_.find(type);
    return it == instances_.end() ? nullptr : it->second.Get();
}

}  // namespace game
