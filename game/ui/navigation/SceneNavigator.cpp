#include "game/ui/navigation/SceneNavigator.h"

#include "engine/core/Engine.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/LevelManager.h"
#include "game/levelplay/LevelPictureLoader.h"
#include "game/ui/navigation/LevelHooks.h"
#include "game/ui/navigation/TransitionHelper.h"

namespace game {

void SceneNavigator::Go(const std::string& scene, bool withLevelCard) {
    // Pictures decoded ahead for a level screen that is not coming are let go.
    if (scene != GAME)
        if (engine::Engine* engine = engine::Engine::Current()) LevelPictureLoader::DropPrefetch(*engine);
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
    LevelManager& levels = LevelManager::Instance();
    levels.SetCurrentLevel(chapter, level);
    // The level's pictures decode while the transition plays and its screen is built; not
    // from a level screen (the next level, a replay), whose own pictures stay up until the
    // swap, so that one level's pictures at a time are decoded and memory stays flat.
    if (auto info = levels.GetCurrentLevelInfo(); info && !GameController::Current())
        if (engine::Engine* engine = engine::Engine::Current()) LevelPictureLoader::Prefetch(*engine, info->Id);
    Go(GAME, true);
}

void SceneNavigator::GoChristmasHome() { Go(CHRISTMAS_HOME, false); }

void SceneNavigator::GotoChristmasGame(GamePlayMode playMode) {
    // An empty hook is skipped, and the scene still changes.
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
