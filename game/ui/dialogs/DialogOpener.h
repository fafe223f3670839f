#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Opens a dialog by name when its button is clicked.
class DialogOpener : public engine::Component {
public:
    std::string dialogName;

protected:
    void Awake() override;
};

}  // namespace game
