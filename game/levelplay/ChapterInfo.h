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
    std::string Mission;  // the case's brief, shown when the case file opens
    std::string Culprit;  // who did it, named when the case file closes
    std::vector<std::shared_ptr<LevelInfo>> LevelList;
};

}  // namespace game
