#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the Christmas event's component types (clue kinds, list, screens and dialogs)
// and the sprite-scene pointer pieces they play on.
void RegisterChristmasComponents(engine::ComponentRegistry& registry);

}  // namespace game
