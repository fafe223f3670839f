#pragma once

namespace engine {
class Engine;
}

namespace game {

// Makes an engine ready to run the game: the game's component types are registered and
// the scenes load from their templates. The program and the flow tests call it once
// per engine, before the first scene.
void SetupGame(engine::Engine& engine);

}  // namespace game
