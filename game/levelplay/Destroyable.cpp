/*
 * Removes the component's whole game object when Destroy() is called.
 */
#include "game/levelplay/Destroyable.h"

#include "engine/core/GameObject.h"

namespace game {

void Destroyable::Destroy() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
