#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the dialog framework's component types and the building blocks' components.
void RegisterDialogComponents(engine::ComponentRegistry& registry);

}  // namespace game
