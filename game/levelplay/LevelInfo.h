#pragma once

#include <memory>
#include <vector>

#include "game/levelplay/AuthorInfo.h"
#include "game/levelplay/Clue.h"

namespace game {

// One story level of the catalogue; every resource of the level is keyed by its id.
struct LevelInfo {
    int Id = 0;
    int Order = 0;  // 1-based position in the chapter that lists it
    std::vector<Clue> Clues;
    std::shared_ptr<const AuthorInfo> Author;
};

}  // namespace game
