#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the story's component types (clue popup, fireworks, case file, verdict
// question, endings and their effects) with the registry.
void RegisterStoryComponents(engine::ComponentRegistry& registry);

}  // namespace game
