#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Opens one dialog of the out-of-time flow in a chosen wallet state, for screenshots and
// for looking at the layouts in the window.
class OutOfTimePreview : public engine::Component {
public:
    std::string dialogName = "TimeOutDialog";
    int hearts = 5;
    int coins = 300;
    // Opens an unlimited-lives window first.
    bool unlimitedWindow = false;

protected:
    void Start() override;
};

}  // namespace game
