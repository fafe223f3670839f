/*
 * Turns the engine's nullable current pointer into a reference, throwing when none is running.
 */
#include "game/foundation/CurrentEngine.h"

#include <stdexcept>

namespace game {

engine::Engine& CurrentEngine() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::logic_error("a game service was used with no engine running");
    return *engine;
}

}  // namespace game
