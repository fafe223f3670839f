/*
 * Wires up to three buttons to two outcomes when the dialog wakes, and writes the context's texts
 * just before the base class opens it. Confirm closes with the context's callback, while cancel
 * and close share a handler that passes none.
 */
#include "game/ui/dialogs/SampleDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void SampleDialog::Awake() {
    if (auto* b = confirmButton.Get()) b->onClick.AddListener([this] { OnConfirmClick(); });
    if (auto* b = cancelButton.Get()) b->onClick.AddListener([this] { OnCancelClick(); });
    if (auto* b = closeButton.Get()) b->onClick.AddListener([this] { OnCancelClick(); });
}

void SampleDialog::Show() {
    if (auto* t = titleText.Get(); t && !dialogContext.title.empty()) t->SetText(dialogContext.title);
    if (auto* t = messageText.Get(); t && !dialogContext.message.empty()) t->SetText(dialogContext.message);
    Dialog::Show();
}

void SampleDialog::OnConfirmClick() { Close(dialogContext.onConfirm); }

void SampleDialog::OnCancelClick() { Close(); }

}  // namespace game
