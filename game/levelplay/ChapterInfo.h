#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/levelplay/LevelInfo.h"

namespace game {

// One chapter of the story catalogue: its number, title, verdict question and levels.
struct ChapterInfo {
    int Id = 0;  // 1-based number in the current catalogue
    std::string Title;
    std::string EndChoice;
    std::string Keyword;  // only keyword chapters carry one
    std::vector<std::shared_ptr<LevelInfo>> LevelList;
};

}  // namespace game
