#pragma once

#include "game/ui/dialogs/DialogContext.h"

namespace game {

// What the level tells its pause dialog.
struct PauseDialogContext : DialogContext {
    // Leaving now costs a heart (at least 30 whole seconds of the level's time are used).
    bool ConsumesHeartIfQuit = false;
    // The hidden quiz level being paused (0: a story level): the dialog names it instead of
    // the story's level and its photo credit.
    int QuizLevel = 0;
};

}  // namespace game
