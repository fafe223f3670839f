#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "game/ui/navigation/GamePlayMode.h"

namespace game {

// The narrow link between navigation and the Christmas screens, which install these when
// they exist (until then, navigation records nothing for them). One per engine.
class LevelHooks final : public engine::EngineModule {
public:
    explicit LevelHooks(engine::Engine&) {}

    // The current engine's hooks.
    static LevelHooks& Current();

    // Records the Christmas level about to be played (ChristmasLevelManager.SetCurrentLevel).
    std::function<void(int chapter, int level)> setChristmasLevel;
    // Records how the Christmas screen is to be played (GameControllerParams.GamePlayMode).
    std::function<void(GamePlayMode mode)> setPlayMode;
    // The Christmas chapter title and level number the level card shows.
    std::function<std::pair<std::string, int>()> christmasCard;
    // The next level card is for a Christmas level (set by navigation, used up by the card).
    bool nextCardIsChristmas = false;
};

}  // namespace game
