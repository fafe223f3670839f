#pragma once

namespace game {

// How a level screen plays; the Christmas screen reads it when it starts.
enum class GamePlayMode { Normal = 0 };

}  // namespace game
