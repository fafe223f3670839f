/*
 * Loads prefabs by a path built from the level id, padded to at least three digits: 7 gives
 * "Level_007" and 1234 gives "Level_1234".
 */
#include "game/levelplay/StoryAssetsManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/res/Resources.h"

namespace game {

engine::GameObject* StoryAssetsManager::GetNewModePictureAreaPrefab(int levelId) {
    return engine().Get<engine::Resources>().LoadPrefab(fmt::format("NewModeLevels/Level_{:03}", levelId));
}

engine::GameObject* StoryAssetsManager::GetAnswerPrefab(int levelId) {
    return engine().Get<engine::Resources>().LoadPrefab(fmt::format("NewModeAnswers/Answer_{:03}", levelId));
}

}  // namespace game
