#pragma once

#include "game/levelplay/GamePlayMode.h"

namespace game {

// Where a level stands: playing, paused, or over (won or out of time).
enum class GameState { Ready = 0, Pause = 1, GameOver = 2 };

// Settings the scene navigation hands to the next level screen.
struct GameControllerParams {
    static inline GamePlayMode gamePlayMode = GamePlayMode::Normal;
};

}  // namespace game
