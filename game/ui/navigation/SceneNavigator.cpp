#include "game/ui/navigation/SceneNavigator.h"

#include "game/levelplay/LevelManager.h"
#include "game/ui/navigation/LevelHooks.h"
#include "game/ui/navigation/TransitionHelper.h"

namespace game {

void SceneNavigator::Go(const std::string& scene, bool withLevelCard) {
    if (withLevelCard) {
        TransitionHelper::TransitionForLevel(scene);
    } else {
        TransitionHelper::Transition(scene);
    }
}

void SceneNavigator::GoHome() { Go(HOME, false); }

void SceneNavigator::GotoLevelList() { Go(LEVEL_LIST, false); }

void SceneNavigator::GotoLevel(int chapter, int level) {
    LevelHooks::Current().nextCardIsChristmas = false;
    LevelManager::Instance().SetCurrentLevel(chapter, level);
    Go(GAME, true);
}

void SceneNavigator::GoChristmasHome() { Go(CHRISTMAS_HOME, false); }

void SceneNavigator::GotoChristmasGame(GamePlayMode playMode) {
    if (auto& set = LevelHooks::Current().setPlayMode) set(playMode);
    Go(CHRISTMAS_GAME, false);
}

void SceneNavigator::GotoChristmasLevel(int chapter, int level) {
    LevelHooks& hooks = LevelHooks::Current();
    if (auto& set = hooks.setChristmasLevel) set(chapter, level);
    hooks.nextCardIsChristmas = level != 1;
    Go(CHRISTMAS_GAME, level != 1);
}

bool SceneNavigator::GotoHiddenLevel() {
    Go(NEW_MODE_GAME, false);
    return true;
}

}  // namespace game
