#pragma once

#include <string>

#include "game/ui/navigation/GamePlayMode.h"

namespace game {

// The only way to change scene: each operation records what the next screen needs and
// hands the change to the transition helper.
class SceneNavigator {
public:
    static constexpr const char* HOME = "Home";
    static constexpr const char* LEVEL_LIST = "LevelList";
    static constexpr const char* GAME = "Game";
    static constexpr const char* NEW_MODE_GAME = "NewModeGame";
    static constexpr const char* CHRISTMAS_HOME = "ChristmasHome";
    static constexpr const char* CHRISTMAS_GAME = "ChristmasGame";

    static void GoHome();
    static void GotoLevelList();
    // Records the story level, then fades to the level screen with the level card.
    static void GotoLevel(int chapter, int level);
    static void GoChristmasHome();
    // Records the play mode, then fades to the Christmas level screen.
    static void GotoChristmasGame(GamePlayMode playMode);
    // Records the Christmas level; level 1 fades plainly, the others show the level card.
    static void GotoChristmasLevel(int chapter, int level);
    // Fades to the hidden quiz level; always true.
    static bool GotoHiddenLevel();

private:
    static void Go(const std::string& scene, bool withLevelCard);
};

}  // namespace game
