#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the economy's component types (fly-in overlays, counters) for templates.
void RegisterEconomyComponents(engine::ComponentRegistry& registry);

// Registers the economy's dialogs (the gift reminder, the coin offer); call after the dialog framework's types.
void RegisterEconomyDialogComponents(engine::ComponentRegistry& registry);

}  // namespace game
