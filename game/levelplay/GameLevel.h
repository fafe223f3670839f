#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game {

struct ChapterInfo;
struct LevelInfo;

// A level ready to be shown: its id, its order in the chapter and its picture template.
struct GameLevel {
    int Id = 0;
    int LevelOrder = 0;
    engine::Ref<engine::GameObject> PicturePrefab;  // the cached template "Levels/Picture_NNN"

    // Loads the level's template and hides its answer rectangles; the template is null
    // (logged) when it is missing or invalid.
    static GameLevel LoadLevel(const ChapterInfo& chapterInfo, const LevelInfo& levelInfo);
    // "Levels/Picture_NNN" for a level id.
    static std::string TemplatePath(int levelId);
    // "Diffs/NNN_nnn" for a level id and a 1-based difference.
    static std::string PatchPath(int levelId, int order);
};

}  // namespace game
