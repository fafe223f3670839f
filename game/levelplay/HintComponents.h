#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the hint visuals of the level screen that templates use.
void RegisterHintComponents(engine::ComponentRegistry& registry);

}  // namespace game
