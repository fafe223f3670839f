#pragma once

#include "game/ui/dialogs/DialogContext.h"

namespace game {

// How the shop was opened: over a paused level whose timer resumes when it closes, or not.
class ShopDialogContext : public DialogContext {
public:
    ShopDialogContext() = default;
    explicit ShopDialogContext(bool resumeTimer) : ResumeTimer(resumeTimer) {}

    bool ResumeTimer = false;
};

}  // namespace game
