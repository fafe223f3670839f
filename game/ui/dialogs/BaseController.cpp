/*
 * Sends a back key press to the dialog stack first, and to the screen only if no dialog is open.
 */
#include "game/ui/dialogs/BaseController.h"

#include "engine/core/Engine.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

void BaseController::Update() {
    if (!engine().input().GetKeyDown(engine::Key::Back)) return;
    if (!Dialog::TryCloseDialog()) HandleBackEvent();
}

}  // namespace game
