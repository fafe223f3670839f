/*
 * Finds the hooks through the current engine, not a global.
 */
#include "game/ui/navigation/LevelHooks.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

LevelHooks& LevelHooks::Current() { return CurrentModule<LevelHooks>(); }

}  // namespace game
