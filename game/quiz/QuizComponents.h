#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the quiz screen's, games', areas' and dialogs' component types.
void RegisterQuizComponents(engine::ComponentRegistry& registry);

}  // namespace game
