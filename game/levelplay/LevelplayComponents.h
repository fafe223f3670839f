#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the level screen's component types (pictures, marks, bar, controller, sound).
void RegisterLevelplayComponents(engine::ComponentRegistry& registry);

}  // namespace game
