#pragma once

#include "engine/core/Component.h"

namespace game {

// Closes the dialog it belongs to when its button is clicked; for dialogs whose close
// needs nothing more than Close().
class DialogCloseButton : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
