#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Goes to another scene when its button is clicked: `target` is a scene name; level
// scenes take `chapter` and `level` ("ChristmasGame" with level 0 plays by mode).
class NavigationButton : public engine::Component {
public:
    std::string target;
    int chapter = 1;
    int level = 1;

    // Runs the navigation for a target; false (and logged) for an unknown one.
    static bool Navigate(const std::string& target, int chapter, int level);

protected:
    void Awake() override;
};

}  // namespace game
