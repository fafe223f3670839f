#include "game/ui/dialogs/DialogCloseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

void DialogCloseButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The button lives on this node, so the listener never outlives this component.
    button->onClick.AddListener([this] {
        if (Dialog* dialog = gameObject()->GetComponentInParent<Dialog>()) dialog->Close();
    });
}

}  // namespace game
