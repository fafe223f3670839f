#pragma once

#include "game/ui/dialogs/DialogContext.h"

namespace game {

// What the level tells its pause dialog.
struct PauseDialogContext : DialogContext {
    // Leaving now costs a heart (at least 30 whole seconds of the level's time are used).
    bool ConsumesHeartIfQuit = false;
};

}  // namespace game
