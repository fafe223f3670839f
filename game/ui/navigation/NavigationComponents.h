#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the scene navigation's component types (needs the dialog types first).
void RegisterNavigationComponents(engine::ComponentRegistry& registry);

}  // namespace game
