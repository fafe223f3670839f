#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the economy's component types (fly-in overlays, counters) for templates.
void RegisterEconomyComponents(engine::ComponentRegistry& registry);

}  // namespace game
