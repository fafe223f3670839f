/*
 * Resolves the typed event set of the engine currently running.
 */
#include "game/foundation/GameEvents.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

GameEvents& GameEvents::Instance() { return CurrentModule<GameEvents>(); }

}  // namespace game
