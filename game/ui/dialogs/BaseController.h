#pragma once

#include "engine/core/Component.h"

namespace game {

// Base of the screen controllers: each frame a back key press first goes to the open
// dialogs, and only when none took it to the screen's own HandleBackEvent. Subclasses
// that override Update call BaseController::Update too.
class BaseController : public engine::Component {
public:
    // The screen's own back handling (pause, go home, quit...); false when it has none.
    virtual bool HandleBackEvent() { return false; }

protected:
    void Update() override;
};

}  // namespace game
