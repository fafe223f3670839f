#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the home screen, the level list and the pause, settings, quit, rating and
// feedback dialogs (after the dialog framework's types, whose fields they inherit).
void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace game
