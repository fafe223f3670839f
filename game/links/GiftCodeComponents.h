#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the gift-code monitor service and its gift-box dialog.
void RegisterGiftCodeComponents(engine::ComponentRegistry& registry);

}  // namespace game
