#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// One level button of the level list; passed and next buttons open their level.
class LevelItem : public engine::Component {
public:
    int chapter = 0;
    // The level's order in its chapter, shown as "{0:00}" (0 on locked buttons).
    int level = 0;
    engine::Ref<engine::Text> count;

    // Puts the button's chapter and number in place.
    void Set(int chapterId, int levelOrder, bool showNumber);
    // Opens the level, or the lives dialog when no heart is left.
    void GoToThisLevel();

protected:
    void Awake() override;
};

}  // namespace game
