/*
 * Hooks the button on its node, if there is one; dialogName is read at click time.
 */
#include "game/ui/dialogs/DialogOpener.h"

#include "engine/ui/Button.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

void DialogOpener::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([this] { DialogUtil::ShowDialog(dialogName); });
}

}  // namespace game
