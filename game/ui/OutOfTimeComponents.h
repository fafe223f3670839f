#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the dialogs of the out-of-time and failure flow.
void RegisterOutOfTimeComponents(engine::ComponentRegistry& registry);

}  // namespace game
