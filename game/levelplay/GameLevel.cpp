/*
 * Builds resource paths from level ids and loads a level's picture template, hiding the answer
 * rectangles on the template itself.
 */
#include "game/levelplay/GameLevel.h"

#include <fmt/format.h>

#include "engine/res/Resources.h"
#include "game/foundation/CurrentEngine.h"
#include "game/levelplay/LevelInfo.h"
#include "game/levelplay/PictureArea.h"

namespace game {

// Pads to at least three digits: 7 gives "Levels/Picture_007", while 1234 stays whole.
std::string GameLevel::TemplatePath(int levelId) { return fmt::format("Levels/Picture_{:03}", levelId); }

std::string GameLevel::PatchPath(int levelId, int order) { return fmt::format("Diffs/{:03}_{:03}", levelId, order); }

GameLevel GameLevel::LoadLevel(const ChapterInfo&, const LevelInfo& levelInfo) {
    GameLevel level;
    level.Id = levelInfo.Id;
    level.LevelOrder = levelInfo.Order;
    engine::GameObject* prefab = CurrentModule<engine::Resources>().LoadPrefab(TemplatePath(levelInfo.Id));
    // A failed load still returns a level with its id and order, so users must check this for
    // null.
    level.PicturePrefab = prefab;
    if (prefab) {
        // Copies start with their rectangles hidden; the pair shows them once patched.
        if (auto* area = prefab->GetComponent<PictureArea>())
            for (auto& rect : area->answerTransforms)
                if (rect) rect->SetActive(false);
    }
    return level;
}

}  // namespace game
