#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Opens a dialog by name when its button is clicked, or as soon as its screen starts
// (a preview scene for screenshots).
class DialogOpener : public engine::Component {
public:
    std::string dialogName;
    bool openOnStart = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
