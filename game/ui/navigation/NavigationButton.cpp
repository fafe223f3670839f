/*
 * Maps a scene name to the matching navigator call and runs that mapping when the button on the
 * same object is clicked. Navigate is static and needs no button, so other screens can use the
 * same mapping.
 */
#include "game/ui/navigation/NavigationButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/navigation/SceneNavigator.h"

namespace game {

bool NavigationButton::Navigate(const std::string& target, int chapter, int level) {
    if (target == SceneNavigator::HOME) {
        SceneNavigator::GoHome();
    } else if (target == SceneNavigator::LEVEL_LIST) {
        SceneNavigator::GotoLevelList();
    } else if (target == SceneNavigator::GAME) {
        SceneNavigator::GotoLevel(chapter, level);
    } else if (target == SceneNavigator::NEW_MODE_GAME) {
        SceneNavigator::GotoHiddenLevel();
    } else if (target == SceneNavigator::CHRISTMAS_HOME) {
        SceneNavigator::GoChristmasHome();
    } else if (target == SceneNavigator::CHRISTMAS_GAME) {
        // Levels count from 1 here, so 0 or less means no particular level and the Christmas
        // screen is started by mode.
        if (level > 0) {
            SceneNavigator::GotoChristmasLevel(chapter, level);
        } else {
            SceneNavigator::GotoChristmasGame(GamePlayMode::Normal);
        }
    } else {
        engine::log::Warning("no navigation to '{}'", target);
        return false;
    }
    return true;
}

void NavigationButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The fields are read at click time, so values changed after Awake still take effect.
    button->onClick.AddListener([this] {
        ClickSound::Play();
        Navigate(target, chapter, level);
    });
}

}  // namespace game
