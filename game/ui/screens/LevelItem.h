#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Tween;
}  // namespace engine

namespace game {

// One level button of the level list; passed and next buttons open their level, a locked
// one shakes and names the level to finish first.
class LevelItem : public engine::Component {
public:
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_DEGREES = 12.0f;

    int chapter = 0;
    // The level's order in its chapter, shown as "{0:00}" (0 on locked buttons).
    int level = 0;
    engine::Ref<engine::Text> count;

    // Puts the button's chapter and number in place.
    void Set(int chapterId, int levelOrder, bool showNumber);
    // Opens the level, or the lives dialog when no heart is left; on a locked button the
    // shake and the toast instead.
    void GoToThisLevel();
    // The toast of a locked button: the next level of the story to play.
    static std::string LockedMessage(int nextChapter, int nextLevel);
    bool locked() const { return locked_; }

protected:
    void Awake() override;

private:
    void RefuseLocked();

    bool locked_ = false;
    engine::Ref<engine::Tween> shake_;
};

}  // namespace game
