#pragma once

namespace game {

// Registers every game component type with the global registry (once per process), so
// templates and copies can make them, and connects the game's layers (GameWiring.h) first.
// Each game folder adds its registration call here.
void RegisterGameComponents();

}  // namespace game
