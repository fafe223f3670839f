#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the shop's dialog and the purchase controller.
void RegisterShopComponents(engine::ComponentRegistry& registry);

}  // namespace game
