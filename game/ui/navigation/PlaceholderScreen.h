#pragma once

#include <string>

#include "game/ui/dialogs/BaseController.h"

namespace game {

// The controller of a scene whose screen is still to be built: the back key closes
// dialogs first and then goes to `backTarget` (nowhere when empty).
class PlaceholderScreen : public BaseController {
public:
    std::string backTarget;

    bool HandleBackEvent() override;
};

}  // namespace game
