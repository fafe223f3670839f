#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Sprite;
}

namespace game {

// One kind of object to find in a Christmas level; a kind may be present several times.
struct ChristmasClue {
    int Id = 0;  // number inside the level; names its picture
    std::string Key;
    std::string Text;  // the hint shown when the player presses the clue in the list
    int Count = 1;     // how many objects of this kind the level holds
    bool IsFound = false;
    std::string ResId;

    // "Christmas/Clues/level_NNN_clue_nnn" for a level id and a clue id.
    static std::string CluePicturePath(int levelId, int clueId);
    // The clue picture of the current Christmas level, or null when it is missing.
    static std::shared_ptr<engine::Sprite> GetClueSprite(int clueId);
};

// One Christmas level: the kinds of objects to find, in file order.
struct ChristmasLevelInfo {
    int Id = 0;
    int Order = 0;  // 1-based position in its chapter
    std::vector<ChristmasClue> Clues;
    int CluesCount = 0;  // clue kinds, not objects

    const ChristmasClue* FindClue(int clueId) const;
};

// A Christmas chapter: its title and its levels in play order.
struct ChristmasChapterInfo {
    int Id = 0;  // 1-based position in the file
    std::string Title;
    std::string Description;
    int StoryId = 0;
    std::vector<std::shared_ptr<ChristmasLevelInfo>> LevelList;
};

// A level ready to be shown: its id, its order and its scene template.
struct ChristmasGameLevel {
    int Id = 0;
    int LevelOrder = 0;
    engine::Ref<engine::GameObject> PicturePrefab;  // the cached template "Christmas/Levels/Level_NNN"

    // "Christmas/Levels/Level_NNN" for a level id.
    static std::string TemplatePath(int levelId);
};

// The level being played.
struct ChristmasGameSession {
    ChristmasGameLevel RawLevel;
};

}  // namespace game
