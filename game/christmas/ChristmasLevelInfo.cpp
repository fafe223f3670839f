/*
 * Builds the resource paths of level templates and clue pictures, and finds clues within a level.
 * Ids are padded to three digits: level 7 and clue 12 give "Christmas/Clues/level_007_clue_012".
 */
#include "game/christmas/ChristmasLevelInfo.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/res/Resources.h"
#include "game/christmas/ChristmasLevelManager.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

std::string ChristmasClue::CluePicturePath(int levelId, int clueId) {
    return fmt::format("Christmas/Clues/level_{:03}_clue_{:03}", levelId, clueId);
}

std::shared_ptr<engine::Sprite> ChristmasClue::GetClueSprite(int clueId) {
    // The level comes from the stored progress, so once Win has moved on, the same clue id names a
    // picture of the next level.
    auto level = ChristmasLevelManager::Instance().GetCurrentLevelInfo();
    if (!level) return nullptr;
    // Named by the level's id: level orders repeat in every chapter, their clues do not.
    return CurrentModule<engine::Resources>().LoadSprite(CluePicturePath(level->Id, clueId));
}

// The first match wins if ids repeat. The pointer leads into Clues and is valid only while that
// vector lives unchanged.
const ChristmasClue* ChristmasLevelInfo::FindClue(int clueId) const {
    for (const ChristmasClue& clue : Clues)
        if (clue.Id == clueId) return &clue;
    return nullptr;
}

std::string ChristmasGameLevel::TemplatePath(int levelId) {
    return fmt::format("Christmas/Levels/Level_{:03}", levelId);
}

}  // namespace game
