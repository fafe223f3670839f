#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the win dialog and its preview.
void RegisterWinDialogComponents(engine::ComponentRegistry& registry);

}  // namespace game
