/*
 * Finds the links module that belongs to the current engine.
 */
#include "game/ui/screens/FrontEndLinks.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

FrontEndLinks& FrontEndLinks::Current() { return CurrentModule<FrontEndLinks>(); }

}  // namespace game
