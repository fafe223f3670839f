/*
 * Keeps one wait overlay per engine in the stack's loadingPanel and turns its spinner. Calls are
 * not counted: one EndLoading ends several StartLoading calls.
 */
#include "game/ui/dialogs/LoadingDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/dialogs/DialogStack.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void LoadingDialog::StartLoading() {
    DialogStack& stack = DialogStack::Current();
    // An overlay that went with its scene no longer counts as up.
    if (stack.loadingPanel) return;
    stack.loadingPanel = DialogUtil::ShowDialog(NAME);
}

void LoadingDialog::EndLoading() {
    DialogStack& stack = DialogStack::Current();
    Dialog* panel = stack.loadingPanel.Get();
    // Cleared before the slide-out, so a StartLoading during it opens a fresh overlay.
    stack.loadingPanel.Reset();
    if (panel) panel->Close();
}

Dialog* LoadingDialog::Current() { return DialogStack::Current().loadingPanel.Get(); }

void LoadingDialog::Update() {
    // Unscaled time keeps the spinner turning while game time is stopped.
    if (engine::GameObject* node = spinner.Get())
        node->transform().localRotation -= SPIN_SPEED * engine().time().unscaledDeltaTime();
}

}  // namespace game
