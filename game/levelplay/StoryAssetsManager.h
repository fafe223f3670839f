#pragma once

#include "game/foundation/SceneInstances.h"

namespace engine {
class GameObject;
}

namespace game {

// The named story and quiz resources that screens load by level id.
class StoryAssetsManager final : public SceneSingleton<StoryAssetsManager> {
public:
    // The quiz play-area template "NewModeLevels/Level_NNN"; null when it is missing.
    engine::GameObject* GetNewModePictureAreaPrefab(int levelId);
    // The quiz answer view "NewModeAnswers/Answer_NNN"; null when it is missing.
    engine::GameObject* GetAnswerPrefab(int levelId);
};

}  // namespace game
