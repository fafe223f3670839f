#pragma once

#include "game/ui/dialogs/DialogContext.h"

namespace game {

// What the out-of-time offer needs from the level screen.
struct TimeOutDialogContext : DialogContext {
    TimeOutDialogContext() = default;
    TimeOutDialogContext(int chapter, bool isStart) : Chapter(chapter), IsStart(isStart) {}
    TimeOutDialogContext(int chapter, bool isStart, float playDelay)
        : Chapter(chapter), IsStart(isStart), PlayDelay(playDelay) {}

    int Chapter = 0;
    bool IsStart = false;
    float PlayDelay = 0;
    // Play the owed hint video on the way to the failure dialog.
    bool PlayHintOnFail = false;
};

}  // namespace game
