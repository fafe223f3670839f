/*
 * Finds the stack through the current engine, so static callers need no engine reference.
 */
#include "game/ui/dialogs/DialogStack.h"

#include "game/foundation/CurrentEngine.h"

namespace game {

DialogStack& DialogStack::Current() { return CurrentModule<DialogStack>(); }

}  // namespace game
